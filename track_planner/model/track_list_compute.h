#pragma once

#include <QStringList>

class TCircuit;
class TTrackList;

// Sets the counts of `required` to the catalogue pieces and border pieces
// the circuit needs. Wide curves stand for one catalogue curve per lane
// pair; Adaptation Chicanes and single-racing curves count as NINCO.
void Compute(TTrackList& required, const TCircuit& circuit);

// The Track List's lines, NINCO first, then SCX; piece types, then border
// categories; one line for every count needed: the brand and name padded to
// 42 characters, then the count needed, the stock ("-" for none) and what
// is missing ("-" when the stock covers it), each right-aligned in three
// characters and four spaces apart. Names are in `language`.
QStringList TrackListLines(const TTrackList& required, const TTrackList& stock, int language);

// Text slots of the piece type and border category names.
int PieceTypeNameText(int type);
int BorderCategoryNameText(int category);

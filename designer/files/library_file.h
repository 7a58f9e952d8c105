#pragma once

#include <QString>

class L_BRAND;
class L_DEFINITIONS;
class ValueLineReader;
class ValueLineWriter;

// The definition library's line format, apart from where the file lies.
// Reading replaces the library's brands; it returns an error text naming
// what had to be dropped beyond the capacities, or that the file ends early
// (what it holds whole is kept), empty otherwise.
[[nodiscard]] QString ReadDefinitions(L_DEFINITIONS& library, ValueLineReader& file);
void WriteDefinitions(const L_DEFINITIONS& library, ValueLineWriter& file);

// The stock table's line format; a table cut short or damaged sets the
// stock of the pairs it holds whole and says so.
[[nodiscard]] QString ReadStock(L_DEFINITIONS& library, ValueLineReader& file);
void WriteStock(const L_DEFINITIONS& library, ValueLineWriter& file);

// The older part list's format, read into a brand as ImportDefFile does; a
// record cut short by the file's end is left out with a message.
[[nodiscard]] QString ReadDefList(ValueLineReader& file, L_BRAND& brand);

// Library files in the given folder ("Plandor.df3", "Stock.df3"). The
// loaders return an error text, empty when all went well; a missing or empty
// library, or a missing stock table, is no error (the library stays empty,
// or the stock as it is), a file that cannot be opened otherwise (a folder,
// too large) says why. The savers return an error text when the file cannot
// be written; the old file is then left as it was.
[[nodiscard]] QString LoadDefinitions(L_DEFINITIONS& library, const QString& programDir);
[[nodiscard]] QString SaveDefinitions(const L_DEFINITIONS& library, const QString& programDir);
[[nodiscard]] QString LoadStock(L_DEFINITIONS& library, const QString& programDir);
[[nodiscard]] QString SaveStock(const L_DEFINITIONS& library, const QString& programDir);

// Replaces the brand's parts with those of an older ".def" part list.
// Returns an error text: empty when all went well or when the file names no
// unit (the brand is then left with no parts, as the format asks).
[[nodiscard]] QString ImportDefFile(const QString& path, L_BRAND& brand);

inline constexpr char DefinitionsFileName[] = "Plandor.df3";
inline constexpr char StockFileName[] = "Stock.df3";

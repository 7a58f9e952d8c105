#pragma once

#include <QString>

class L_BRAND;
class L_DEFINITIONS;
class ValueLineReader;
class ValueLineWriter;

// The definition library's line format, apart from where the file lies.
// Reading replaces the library's brands; it returns an error text naming
// what had to be dropped beyond the capacities, empty otherwise.
QString ReadDefinitions(L_DEFINITIONS& library, ValueLineReader& file);
void WriteDefinitions(const L_DEFINITIONS& library, ValueLineWriter& file);

// The stock table's line format.
QString ReadStock(L_DEFINITIONS& library, ValueLineReader& file);
void WriteStock(const L_DEFINITIONS& library, ValueLineWriter& file);

// The older part list's format, read into a brand as ImportDefFile does.
QString ReadDefList(ValueLineReader& file, L_BRAND& brand);

extern const char* const DefinitionsFileName; // "Plandor.df3"
extern const char* const StockFileName;       // "Stock.df3"

#pragma once

#include <memory>

class QPrinter;

// A printer with the settings of `old`: which printer or file, the page,
// copies and document names. A printer whose start failed stays marked as
// printing and refuses every later change; a fresh one takes its place.
std::unique_ptr<QPrinter> FreshPrinterLike(const QPrinter& old);

// Whether `printer` only writes files and has no file to write yet.
bool NeedsOutputFile(const QPrinter& printer);

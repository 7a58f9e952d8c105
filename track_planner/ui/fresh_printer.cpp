/*
 * Copies a printer's settings into a new QPrinter that the caller owns, and tells when PDF output
 * still lacks a file name.
 */
#include "ui/fresh_printer.h"

#include <QPrinter>

std::unique_ptr<QPrinter> FreshPrinterLike(const QPrinter& old) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The name is carried over for native output alone. It is set before the format because
    // setPrinterName can itself change the output format.
    if (old.outputFormat() == QPrinter::NativeFormat)
        printer->setPrinterName(old.printerName());
    printer->setOutputFormat(old.outputFormat());
    // An empty name would switch the printer to the system's own format.
    if (!old.outputFileName().isEmpty())
        printer->setOutputFileName(old.outputFileName());
    printer->setPageLayout(old.pageLayout());
    printer->setColorMode(old.colorMode());
    printer->setDuplex(old.duplex());
    printer->setCopyCount(old.copyCount());
    printer->setCollateCopies(old.collateCopies());
    printer->setPageOrder(old.pageOrder());
    printer->setFullPage(old.fullPage());
    printer->setDocName(old.docName());
    printer->setCreator(old.creator());
    return printer;
}

bool NeedsOutputFile(const QPrinter& printer) {
    // Native output needs no file, so an empty name counts just for PDF.
    return printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
}

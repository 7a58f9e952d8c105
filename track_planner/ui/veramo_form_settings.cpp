#include "ui/veramo_form.h"

#include <QPrintDialog>
#include <QPrinter>

#include "common/pdf_printout.h"
#include "model/circuit_dimensions.h"
#include "model/lanes.h"
#include "model/track_list_compute.h"
#include "model/work_settings.h"
#include "paint/circuit_print.h"
#include "texts/own_texts.h"
#include "texts/text_table.h"
#include "ui/apply_texts.h"
#include "ui/dimensions_form.h"
#include "ui/fresh_printer.h"
#include "ui/info_form.h"
#include "ui/lap_times_form.h"
#include "ui/print_form.h"
#include "ui/settings_form.h"

// The settings, dimensions, lap-time and print dialogs with the menu items
// and tool buttons that open them.
void TVeramoForm::buildSettingsCommands() {
    Form2 = new TForm2(this);
    Form2->onInvalidField = [this] { ShowOwnText(OwnText::SettingsFieldInvalid); };
    Form4 = new TForm4(this);
    Form10 = new TForm10(this);
    Form14 = new TForm14(this);
    Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The printer setup: which printer (or a PDF file), its paper and
    // orientation; printing itself starts from the print dialog's OK.
    Form10->runPrinterSetup = [this] {
        QPrintDialog setup(Printer.get(), this);
        setup.setOptions(QAbstractPrintDialog::PrintToFile);
        setup.exec();
    };
    dialogs.execDialog = [](QDialog& dialog) { return dialog.exec(); };
}

void TVeramoForm::ShowOwnText(OwnText text) {
    Form7->ShowText(OwnTextIn(Document.Language, text));
}

void TVeramoForm::WorkingArea1Click() {
    const WorkSettings before = ReadWorkSettings(Document);
    Form2->setSettings(before, Document.WorkWidth, Document.WorkHeight);
    if (dialogs.execDialog(*Form2) != QDialog::Accepted)
        return;
    const WorkSettings chosen = Form2->settings();
    if (!WorkSettingsValid(chosen))
        return;
    if (StoreWorkSettings(Document, chosen))
        ApplyTexts(Document.Language);
    // Hints, titles and pop-up items follow the language in every case.
    ApplyWindowTexts();
    FormActualize();
}

void TVeramoForm::CircuitDimensions1Click() {
    const TCircuit& c = Document.Circuit;
    Form4->showDimensions(c, MeasureCircuit(c, LaneLengths(c)), Document.Language);
    dialogs.execDialog(*Form4);
}

void TVeramoForm::ToolButton61Click() {
    Form14->setCircuit(&Document.Circuit, Document.Language);
    dialogs.execDialog(*Form14);
}

void TVeramoForm::Print1Click() {
    ToolButton53Click();
}

void TVeramoForm::ToolButton53Click() {
    if (dialogs.execDialog(*Form10) != QDialog::Accepted)
        return;
    // A printer that only writes files asks for its file first; without
    // one nothing is printed.
    if (NeedsOutputFile(*Printer)) {
        Form10->runPrinterSetup();
        if (NeedsOutputFile(*Printer))
            return;
    }
    Printer->setCopyCount(1);
    Printer->setDocName(Document.Circuit.CircuitName);
    const int language = Document.Language;
    auto print = [&](QPagedPaintDevice& device) {
        if (Form10->choice() == TForm10::Drawing) {
            m_pictures.templateBitmap = Document.TemplateBitmap;
            return PrintCircuitDrawing(Document.Circuit, device, Document.WorkWidth,
                                       Document.WorkHeight, m_pictures);
        }
        TTrackList required;
        Compute(required, Document.Circuit);
        return PrintTrackList(device, Document.Circuit.CircuitName, Text(language, 152),
                              TrackListLines(required, Document.StockList, language));
    };
    // A printout to a PDF file is drawn in memory first: a file that cannot
    // be written keeps the old one and is reported with the system's reason.
    const QString file =
        Printer->outputFormat() == QPrinter::PdfFormat ? Printer->outputFileName() : QString();
    if (file.isEmpty()) {
        if (!print(*Printer)) {
            ShowOwnText(OwnText::CannotPrint);
            Printer = FreshPrinterLike(*Printer);
        }
    } else {
        PdfPrintout pdf(
            Printer->pageLayout(), Printer->resolution(), Printer->docName(), Printer->creator(),
            Printer->colorMode() == QPrinter::GrayScale ? PdfPrintout::ColourMode::Grayscale
                                                        : PdfPrintout::ColourMode::Colour);
        if (!print(pdf.device())) {
            ShowOwnText(OwnText::CannotPrint);
        } else if (const QString reason = pdf.saveTo(file); !reason.isEmpty()) {
            Form7->ShowText(OwnTextIn(language, OwnText::CannotWriteFile).arg(file, reason));
        }
    }
    FormActualize();
}

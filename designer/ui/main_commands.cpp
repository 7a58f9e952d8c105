#include "ui/main_form.h"

#include "common/pdf_printout.h"
#include "files/design/design_file.h"
#include "files/file_save.h"
#include "model/app/a_appl.h"
#include "model/edit/edit_controller.h"
#include "model/edit/freehand_tools.h"
#include "model/new_design.h"
#include "model/placeholder_part.h"
#include "model/views/untitled_names.h"
#include "ui/about_box.h"
#include "ui/canvas_panel.h"
#include "ui/info_page.h"
#include "ui/new_design_wizard.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

namespace {

const char* const kDesignFilter = "Plandor designs (*.tr3 *.TR3);;All files (*.*)";
const char* const kTr2Filter = "Plandor V2 designs (*.tr2 *.TR2);;All files (*.*)";

// The folder part of a path with its trailing separator; empty for a bare
// file name.
QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QString() : path.left(slash + 1);
}

// Prints the design view on the printer. A printer set to write a PDF file
// gets the page drawn in memory first, so that a file that cannot be written
// keeps the old one and is reported with the system's reason.
QString printDesign(C_PLANDOR& view, QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return view.Print(&printer);
    PdfPrintout pdf(printer.pageLayout(), printer.resolution(), printer.docName(),
                    printer.creator(),
                    printer.colorMode() == QPrinter::GrayScale ? PdfPrintout::ColourMode::Grayscale
                                                               : PdfPrintout::ColourMode::Colour);
    const QString error = view.Print(&pdf.device());
    if (!error.isEmpty())
        return error;
    const QString reason = pdf.saveTo(printer.outputFileName());
    return reason.isEmpty() ? QString() : CannotCreateFileText(printer.outputFileName(), reason);
}

} // namespace

bool TMainForm::AskDesignChanged(const QString& text) {
    if (!App.DesignView.IsChanged())
        return true;
    return Dialogs.AskSure && Dialogs.AskSure(this, text);
}

void TMainForm::ActivateBrand(L_BRAND* brand) {
    App.DesignView.Design.ActiveBrand = brand;
    InfoPage->ShowBrand(brand);
    if (brand)
        SetPlaceholderForBrand(App.DesignView.Design.Placeholder, *brand);
    PaintPartSelector(brand);
}

void TMainForm::RefreshAfterNewDesign(bool withRecentFiles) {
    SetEditMode(EditMode::emSelect);
    FillStockGrid();
    FillTrackLengthGrid();
    FillSectionListGrid();
    C_PLANDOR& view = App.DesignView;
    view.SelectedTrack = nullptr;
    view.SelectedShape = nullptr;
    view.SelectedPoint = 0;
    UpdateToolButtons();
    if (withRecentFiles)
        UpdateRecentFilesMenu();
    App.RedrawActivePanel();
    if (view.OutOfStock)
        PaintPartSelector(view.Design.ActiveBrand);
    view.ResetUndo();
}

void TMainForm::OpenDesign(const QString& given) {
    if (!AskDesignChanged("Design changed - Are you sure you want to open a new design?"))
        return;
    QString name = given;
    if (name.isEmpty()) {
        name = Dialogs.OpenFile ? Dialogs.OpenFile(this, "Open Plandor Design", App.LastUsedPath,
                                                   kDesignFilter, "tr3")
                                : QString();
        if (name.isEmpty())
            return;
        PushRecentFile(App.LastFiles, name);
    }
    UpdateCaption(name);
    const QString error = LoadDesign(App.DesignView, App.Library);
    if (!error.isEmpty())
        ShowError(error);
    ActivateBrand(App.DesignView.Design.ActiveBrand);
    // The reader names a design it could not read as the file holds it
    // untitled, so that a plain Save asks for a name.
    UpdateCaption(App.DesignView.Design.FileName);
    App.LastUsedPath = folderOf(name);
    RefreshAfterNewDesign(true);
}

void TMainForm::NewMenuClick() {
    if (!AskDesignChanged("Design changed - Are you sure you want to start a new design?"))
        return;
    TNewDesignWizard& wizard = *NewDesignWizard;
    wizard.BrandBox->clear();
    int selected = 0;
    const L_BRAND* active = App.DesignView.Design.ActiveBrand;
    for (int i = 0; i < App.Library.BrandCount; ++i) {
        const L_BRAND& brand = App.Library.Brands[i];
        wizard.BrandBox->addItem(brand.Description);
        if (active && brand.Code == active->Code)
            selected = i;
    }
    wizard.BrandBox->setCurrentRow(selected);
    wizard.TwoLane->setChecked(true);
    wizard.StartupCheckBox->setChecked(App.WizardStartup);
    wizard.OkButton->setDefault(true);

    const int result = Dialogs.Exec ? Dialogs.Exec(wizard) : 0;
    if (result == 1) {
        C_PLANDOR& view = App.DesignView;
        view.Design.Clear();
        view.Sketch.Clear();
        const int row = wizard.BrandBox->currentRow();
        if (row >= 0 && row < App.Library.BrandCount)
            ActivateBrand(&App.Library.Brands[row]);
        view.SelectedTrack = MakeNewDesignTracks(view.Design, wizard.TrackCount());
        SetEditMode(EditMode::emSelect);
        UpdateCaption(UntitledDesignName);
        view.ClearChanged();
        view.SelectedShape = nullptr;
        view.SelectedPoint = 0;
        App.RedrawActivePanel();
        view.ResetUndo();
        UpdateToolButtons();
        // The Info page shows the new design too, as after opening one.
        FillStockGrid();
        FillTrackLengthGrid();
        FillSectionListGrid();
    }
    App.WizardStartup = wizard.StartupCheckBox->isChecked();
}

void TMainForm::OpenButtonClick() {
    OpenDesign(QString());
}

void TMainForm::LastFileMenuClick(int k) {
    const QString name = PromoteRecentFile(App.LastFiles, k);
    OpenDesign(name);
}

void TMainForm::ImportTr2MenuClick() {
    if (!AskDesignChanged("Design changed - Are you sure you want to import .tr2 file?"))
        return;
    const QString path = Dialogs.OpenFile ? Dialogs.OpenFile(this, "Import Plandor V2 designs",
                                                             App.LastUsedPath, kTr2Filter, "tr2")
                                          : QString();
    if (path.isEmpty())
        return;
    const QString error = ImportTr2(App.DesignView, App.Library, path);
    if (!error.isEmpty())
        ShowError(error);
    UpdateCaption(UntitledDesignName);
    RefreshAfterNewDesign(false);
}

bool TMainForm::askSaveName() {
    const QString name = Dialogs.SaveFile ? Dialogs.SaveFile(this, "Save Track design",
                                                             App.LastUsedPath, kDesignFilter, "tr3")
                                          : QString();
    if (name.isEmpty())
        return false;
    UpdateCaption(name);
    App.LastUsedPath = folderOf(name);
    return true;
}

void TMainForm::saveDesign() {
    const QString error = SaveDesign(App.DesignView);
    if (!error.isEmpty())
        ShowError(error);
}

void TMainForm::SaveButtonClick() {
    if (App.DesignView.Design.FileName == UntitledDesignName && !askSaveName())
        return;
    saveDesign();
}

void TMainForm::SaveAsMenuClick() {
    if (!askSaveName())
        return;
    saveDesign();
}

void TMainForm::PageSetupMenuClick() {
    if (Dialogs.PageSetup)
        Dialogs.PageSetup(this, Printer);
}

void TMainForm::PrintMenuClick() {
    if (!Dialogs.Print || !Dialogs.Print(this, Printer))
        return;
    Printer.setDocName(windowTitle());
    Printer.setCreator("Plandor 2000");
    const QString error = printDesign(App.DesignView, Printer);
    if (!error.isEmpty())
        ShowError(error);
    // The display list now holds page positions: rebuild it for the screen.
    App.RedrawActivePanel();
}

void TMainForm::PrintMonochromeMenuClick() {
    App.PrintMono = PrintMonochromeMenu->isChecked();
}

// An undo or redo while a shape is being drawn or dragged ends that: the
// Select mode, no shape selected.
void TMainForm::endFreehandDrawing() {
    switch (App.EditMode) {
    case EditMode::emMovePoint:
    case EditMode::emDragShape:
    case EditMode::emNextPoint:
    case EditMode::emRectangle:
    case EditMode::emRectangleFill:
        Freehand->ClearSelection();
        SetEditMode(EditMode::emSelect);
        UpdateToolButtons();
        break;
    default:
        break;
    }
}

void TMainForm::UndoButtonClick() {
    endFreehandDrawing();
    Edit->State.PreviewShown = false;
    App.DesignView.Undo();
    App.RedrawActivePanel();
    UpdateTrackButtons();
    // The tracks brought back use other parts: recount the stock colours.
    Edit->RefreshSelector();
}

void TMainForm::RedoButtonClick() {
    endFreehandDrawing();
    Edit->State.PreviewShown = false;
    App.DesignView.Redo();
    App.RedrawActivePanel();
    UpdateTrackButtons();
    // The tracks brought back use other parts: recount the stock colours.
    Edit->RefreshSelector();
}

void TMainForm::MetricMenuClick() {
    App.Metric = MetricMenu->isChecked();
    UpdateUnitLabels();
    FillTrackLengthGrid();
    App.RedrawActivePanel();
    // The pointer's position in the new unit, without waiting for a move.
    RefreshCursorPosition();
}

void TMainForm::toggleDesignSwitch(QAction* item, bool& field) {
    field = item->isChecked();
    App.RedrawActivePanel();
}

void TMainForm::FilledMenuClick() {
    toggleDesignSwitch(FilledMenu, App.DesignView.Filled);
}
void TMainForm::RulerMenuClick() {
    toggleDesignSwitch(RulerMenu, App.DesignView.Ruler);
}
void TMainForm::ShowPointsMenuClick() {
    toggleDesignSwitch(ShowPointsMenu, App.DesignView.ShowPoints);
}
void TMainForm::ShowPartCodesMenuClick() {
    toggleDesignSwitch(ShowPartCodesMenu, App.DesignView.ShowPartCodes);
}
void TMainForm::DesignGridMenuClick() {
    toggleDesignSwitch(DesignGridMenu, App.DesignView.Grid);
}
void TMainForm::RoomGridMenuClick() {
    toggleDesignSwitch(RoomGridMenu, App.RoomView.Grid);
}
void TMainForm::DefineGridMenuClick() {
    toggleDesignSwitch(DefineGridMenu, App.DefineView.Grid);
}

void TMainForm::OutOfStockMenuClick() {
    App.DesignView.OutOfStock = OutOfStockMenu->isChecked();
    PaintPartSelector(App.DesignView.Design.ActiveBrand);
}

void TMainForm::borderClick(unsigned char bit) {
    C_PLANDOR& view = App.DesignView;
    PaintPartSelector(view.Design.ActiveBrand);
    T_TRACK* track = view.SelectedTrack;
    if (!track)
        return;
    if (view.SelectFirst != -1 && view.SelectLast != -1) {
        const int first = std::max(view.SelectFirst, 0);
        const int last = std::min(view.SelectLast, track->SectionCount - 1);
        for (int i = first; i <= last; ++i) {
            T_SECTION& s = track->Sections[i];
            if (BorderSet->isChecked())
                s.Status |= bit;
            else
                s.Status &= static_cast<unsigned char>(~bit);
        }
        // Border edits count as changes, so that quitting asks first.
        if (first <= last)
            track->Changed = true;
    }
    App.RedrawActivePanel();
    view.PushUndo();
}

void TMainForm::InnerBorderClick() {
    borderClick(SECTION_INNERBORDER);
}
void TMainForm::OuterBorderClick() {
    borderClick(SECTION_OUTERBORDER);
}

void TMainForm::ShowPage(const QString& path) {
    if (Dialogs.OpenUrl && !Dialogs.OpenUrl(QUrl::fromLocalFile(path)))
        ShowError("Cannot start a browser to show the page! Open " + path + " yourself.");
}

void TMainForm::HelpTopicsMenuClick() {
    ShowPage(App.ProgramDir + "Manual/index.html");
}

void TMainForm::TutorialMenuClick() {
    ShowPage(App.ProgramDir + "Manual/tutorial/index.html");
}

void TMainForm::AboutMenuClick() {
    if (Dialogs.Exec)
        Dialogs.Exec(*AboutBox);
}

bool TMainForm::FormCloseQuery() {
    if (!AskDesignChanged("Design changed - Are you sure you want to quit?"))
        return false;
    if (!AskRoomChanged("Room changed - Are you sure you want to quit?"))
        return false;
    if (App.DefineView.DefinitionsChanged &&
        !(Dialogs.AskSure &&
          Dialogs.AskSure(this, "Definitions changed - Are you sure you want to quit?")))
        return false;
    return true;
}

void TMainForm::ExitMenuClick() {
    if (!FormCloseQuery())
        return;
    // Close normally so that the settings are written, without asking again.
    m_closeAgreed = true;
    close();
}

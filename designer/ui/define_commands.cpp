/*
 * Carries out the buttons and the Define menu of the part editor. Commands that change brands or
 * parts hand the work to Editor, which mostly answers with an error text, empty on success; a
 * refusal is shown and the page left as it is, a success is followed by refreshBrand or, if only
 * parts changed, refreshParts. Edited fields are stored through StoreBrandFields or
 * StorePartFields and then shown again from the model. The flags View.Updating and m_filling keep
 * the page's own changes to its controls from being taken for the user's.
 */
#include "ui/define_page.h"

#include "files/part_editor_files.h"
#include "model/app/a_appl.h"
#include "model/capacity_messages.h"
#include "ui/define_new_brand.h"
#include "ui/main_form.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTableWidget>

// The buttons and the Define menu of the part editor.

void TDefinePage::buildMenu() {
    DefineMenu = new QMenu("De&fine", &Form);
    DefineMenu->setObjectName("DefineMenu");
    // Goes in front of the Help menu; with a null action insertMenu appends at the end.
    Form.menuBar()->insertMenu(Form.HelpMenu ? Form.HelpMenu->menuAction() : nullptr, DefineMenu);
    auto item = [this](const char* caption, const char* shortcut, void (TDefinePage::*handler)()) {
        QAction* a = DefineMenu->addAction(caption);
        if (shortcut)
            a->setShortcut(QKeySequence(shortcut));
        // The handler is captured by value, since the parameter is gone once item returns. The
        // lambda also drops the checked flag that triggered sends.
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    item("&Save All Definitions", nullptr, &TDefinePage::DefineSaveDefinitionsClick);
    item("&Import Plandor V2.x .def file into current", nullptr,
         &TDefinePage::DefineImportdefDefinitionsClick);
    DefineMenu->addSeparator();
    item("Set All Borders like current part", nullptr, &TDefinePage::DefineSetAllBordersClick);
    item("Set All Lane Distances like current part", nullptr,
         &TDefinePage::DefineSetAllLaneDistancesClick);
    item("Calculate travel distance", "Ctrl+Q", &TDefinePage::Calculatetraveldistance1Click);
    DefineMenu->addSeparator();
    item("&Copy Part", "Ctrl+E", &TDefinePage::DefineCopyPartClick);
    item("&Paste Part", "Ctrl+P", &TDefinePage::DefinePastePartClick);
    item("Mirror X silkscreen", nullptr, &TDefinePage::MirrorXsilkscreen1Click);
    DefineMenu->addSeparator();
    item("Copy current Definition type to...", nullptr, &TDefinePage::DefineCopyDefiniitionClick);
    item("Merge current Definition type with...", nullptr,
         &TDefinePage::DefineMergeDefinitionClick);
}

// The grid is filled first, because selectRow needs the rows to exist; the row comes from Editor,
// not from the grid's former selection.
void TDefinePage::refreshParts() {
    FillPartsGrid();
    selectRow(Editor.CurrentPartIndex());
    ShowPartFields();
    redraw();
}

void TDefinePage::refreshBrand() {
    FillBrandBox();
    ShowBrandFields();
    refreshParts();
}

// Returns false and leaves code untouched when no Exec is set or the dialog ends with anything but
// 1, the value of QDialog::Accepted. The code is passed on as typed; judging it is left to the
// Editor call that follows.
bool TDefinePage::askBrandCode(QString& code) {
    if (!Form.Dialogs.Exec || Form.Dialogs.Exec(*DefineNewBrand) != 1)
        return false;
    code = DefineNewBrand->Code->text();
    return true;
}

void TDefinePage::DBrandBoxChange() {
    Editor.SelectBrand(DBrandBox->currentIndex());
    // The brand box itself is not refilled, as the change came from it.
    ShowBrandFields();
    refreshParts();
}

void TDefinePage::DNewBrandButtonClick() {
    QString code;
    if (!askBrandCode(code))
        return;
    const QString error = Editor.NewBrand(code);
    if (!error.isEmpty())
        return showError(error);
    refreshBrand();
}

void TDefinePage::DDeleteBrandButtonClick() {
    const QString error = Editor.DeleteBrand();
    if (!error.isEmpty())
        return showError(error);
    refreshBrand();
}

void TDefinePage::DBrandDescriptionChange() {
    if (View.Updating)
        return;
    // Set before storing, so it stays set even if the input is refused.
    View.DefinitionsChanged = true;
    QStringList refusedNumbers;
    const QString refusal = StoreBrandFields(&refusedNumbers);
    // Shows what the model holds now, which replaces any refused input on the page.
    ShowBrandFields();
    // With no refused numbers this passes an empty text, which takes the place of an earlier
    // message.
    Form.ShowStatusText(refusedNumbers.join(' '));
    showError(refusal);
}

void TDefinePage::DPartsGridSelectCell(int, int row) {
    // The row is -1 when the table has no current cell, for example after it was emptied.
    if (m_filling || row < 0)
        return;
    Editor.SelectPart(row);
    ShowPartFields();
    redraw();
}

void TDefinePage::DPartsGridSetEditText(int column, int row, const QString& text) {
    const QString error =
        column == 0 ? Editor.SetPartCode(row, text) : Editor.SetPartDescription(row, text);
    if (error.isEmpty())
        return;
    // The refused text goes back to the stored one.
    const L_BRAND* brand = View.CurrentBrand;
    QTableWidgetItem* item = DPartsGrid->item(row, column);
    // The row can lie past the parts and the cell can have no item yet; then there is nothing to
    // restore.
    if (brand && item && row < brand->PartCount) {
        // setText makes the table signal a change; the flag marks it as the page's own and must be
        // cleared straight after.
        m_filling = true;
        item->setText(column == 0 ? brand->Parts[row].Code : brand->Parts[row].Description);
        m_filling = false;
    }
    showError(error);
}

void TDefinePage::DNewPartButtonClick() {
    const QString error = Editor.NewPart(PartFieldTexts());
    if (!error.isEmpty())
        return showError(error);
    refreshParts();
}

void TDefinePage::DDeletePartButtonClick() {
    const int row = DPartsGrid->currentRow();
    const L_BRAND* brand = View.CurrentBrand;
    // The grid's current row decides; without a valid one, such as -1 or row 3 of 3 parts, the
    // view's current part is taken, which can be null.
    const L_PARTDEF* part =
        brand && row >= 0 && row < brand->PartCount ? &brand->Parts[row] : View.CurrentPart;
    const QString error = Editor.DeletePart(part);
    if (!error.isEmpty())
        return showError(error);
    refreshParts();
}

void TDefinePage::DUpButtonClick() {
    (void)Editor.MovePartUp(View.CurrentPart); // the first part stays where it is
    refreshParts();
}

void TDefinePage::DDownButtonClick() {
    (void)Editor.MovePartDown(View.CurrentPart); // the last part stays where it is
    refreshParts();
}

void TDefinePage::DCurveClick() {
    // Without a current part there is nothing to store the fields in, and the definitions must not
    // be marked as changed.
    if (View.Updating || !View.CurrentPart)
        return;
    View.DefinitionsChanged = true;
    QStringList refusedNumbers;
    StorePartFields(&refusedNumbers);
    // Shown again after storing, so that a refused number gives way to the stored one; the status
    // text then names what was refused.
    ShowPartFields();
    Form.ShowStatusText(refusedNumbers.join(' '));
    redraw();
}

void TDefinePage::DefineZoomBarChange() {
    // Half steps from 1: slider 0 gives zoom 1, slider 4 gives zoom 3.
    View.Zoom = DefineZoomBar->value() * 0.5f + 1.0f;
    redraw();
}

void TDefinePage::DefineSaveDefinitionsClick() {
    // SaveAll is given a folder, so the file name only serves to find the place to write: a path
    // ending in data/Plandor.df3 yields the one ending in data.
    showError(SaveAll(Editor, QFileInfo(Form.Folders.writePath("Plandor.df3")).path()));
}

void TDefinePage::DefineImportdefDefinitionsClick() {
    if (!Form.Dialogs.OpenFile)
        return;
    const QString path =
        Form.Dialogs.OpenFile(&Form, "Import Plandor V2 definition files", App.LastUsedPath,
                              "V2 Def files (*.def *.DEF);;All Files (*.*)", "def");
    // An empty path means the choice was cancelled.
    if (path.isEmpty())
        return;
    const QString error = Import(Editor, path);
    // Refreshes before the error is looked at, so the page shows what the library holds after a
    // failed import too.
    refreshBrand();
    showError(error);
}

void TDefinePage::DefineSetAllBordersClick() {
    Editor.SetAllBorders();
}

void TDefinePage::DefineSetAllLaneDistancesClick() {
    Editor.SetAllLaneDistances();
}

void TDefinePage::Calculatetraveldistance1Click() {
    // Works from the texts in the fields, and the fields are then shown again to bring in the
    // result.
    Editor.CalculateTravelDistance(PartFieldTexts());
    ShowPartFields();
}

void TDefinePage::DefineCopyPartClick() {
    Editor.CopyPart(View.CurrentPart);
}

void TDefinePage::DefinePastePartClick() {
    const QString error = Editor.PastePart(PartFieldTexts());
    if (!error.isEmpty())
        return showError(error);
    refreshParts();
}

void TDefinePage::MirrorXsilkscreen1Click() {
    Editor.MirrorSilkscreen(View.CurrentPart);
    redraw();
}

void TDefinePage::DefineCopyDefiniitionClick() {
    QString code;
    if (!askBrandCode(code))
        return;
    const QString error = Editor.CopyBrand(code);
    if (!error.isEmpty())
        return showError(error);
    refreshBrand();
    // Comes after the refresh, so the copy is already on the page when the message appears.
    if (Form.Dialogs.ShowMessage)
        Form.Dialogs.ShowMessage(&Form, "Copied!");
}

void TDefinePage::DefineMergeDefinitionClick() {
    QString code;
    if (!askBrandCode(code))
        return;
    const PartEditor::MergeResult result = Editor.MergeBrand(code);
    // An error ends the command without a refresh. Dropped parts do not: with Dropped at 2 the
    // page is refreshed, the parts-full message is shown, and "Merged!" still follows.
    if (!result.Error.isEmpty())
        return showError(result.Error);
    refreshBrand();
    if (result.Dropped > 0)
        showError(PartsFullMessage());
    if (Form.Dialogs.ShowMessage)
        Form.Dialogs.ShowMessage(&Form, "Merged!");
}

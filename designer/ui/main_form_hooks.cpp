#include "ui/main_form.h"

#include "model/app/a_appl.h"

// Calls into the pages that are filled in by their own parts of the
// program: the edit modes, the part selector and the Info tab. Until then
// they do only what the main window itself needs.

void TMainForm::SetEditMode(int mode) {
    App.EditMode = mode;
}

void TMainForm::PaintPartSelector(L_BRAND*) {}

void TMainForm::FillStockGrid() {}

void TMainForm::FillTrackLengthGrid() {}

void TMainForm::FillSectionListGrid() {}

void TMainForm::UpdateUnitLabels() {}

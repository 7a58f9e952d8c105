#include "ui/main_form.h"

#include "model/app/a_appl.h"
#include "model/edit/edit_controller.h"
#include "ui/info_page.h"

// Calls into the pages that are filled in by their own parts of the
// program: the edit modes, the part selector and the Info tab.

void TMainForm::SetEditMode(EditMode mode) {
    Edit->SetEditMode(mode);
}

void TMainForm::FillStockGrid() {
    InfoPage->FillStockGrid();
}

void TMainForm::FillTrackLengthGrid() {
    InfoPage->FillTrackLengthGrid();
}

void TMainForm::FillSectionListGrid() {
    InfoPage->FillSectionListGrid();
}

void TMainForm::UpdateUnitLabels() {
    InfoPage->UpdateUnitLabels();
}

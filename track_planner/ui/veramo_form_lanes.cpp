/*
 * Closes the circuit by appending pieces that a search finds, and changes its lanes. Close1Click
 * keeps a copy of the circuit, then either closes a single racing circuit directly or takes the
 * options from Form5 and hands them to runClosingSearches, which searches, appends and refreshes.
 * The lane tools likewise call KeepCircuit before they change the circuit, because a copy taken
 * later would already hold the change.
 */
#include "ui/veramo_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QProgressBar>
#include <QSlider>

#include "model/auto_borders.h"
#include "model/closing.h"
#include "model/lane_conversion.h"
#include "model/lanes.h"
#include "model/reversing.h"
#include "texts/own_texts.h"
#include "ui/close_forms.h"
#include "ui/convert_form.h"

// The Close Circuit command with its dialogs, and the lane tools.
void TVeramoForm::buildLaneCommands() {
    Form5 = new TForm5(this);
    Form6 = new TForm6(this);
    // Non-modal, so the progress window can stay open while runClosingSearches goes on working
    // behind it.
    Form6->setModal(false);
    Form12 = new TForm12(this);
    Form15 = new TForm15(this);
    dialogs.askAnotherSolution = [this] {
        Form15->applyTexts(Document.Language);
        return Form15->exec();
    };
}

void TVeramoForm::Close1Click() {
    TCircuit& c = Document.Circuit;
    if (c.Count() == 0)
        return;
    Document.KeepCircuit();
    if (c.SingleRacing) {
        // A last piece that is already of a single racing type means nothing is added; the refresh
        // below still runs.
        if (!isSingleRacingType(c.LastPiece().TrackType)) {
            const EditResult result = c.CloseSingleRacing();
            if (result.Message)
                ShowMessage(*result.Message);
            c.Relayout(0);
        }
        FormActualize();
        return;
    }
    // Remembered before the dialog opens, since the slider itself is moved there; a cancelled
    // dialog puts this value back.
    const int tolerance = Form5->TrackBar1->value();
    Form5->applyTexts(Document.Language);
    Form5->presetForLaneFactor(c.LaneFactor);
    if (dialogs.execDialog(*Form5) != 1) {
        Form5->TrackBar1->setValue(tolerance);
        return;
    }
    const bool random = Form5->CheckBox9->isChecked();
    // Asked before any search starts, so a refusal leaves the pieces as they are and needs no
    // refresh.
    if (const auto refusal = ClosingRefusal(c, random)) {
        ShowMessage(*refusal);
        return;
    }
    runClosingSearches(Form5->excluded(), Form5->TrackBar1->value(), Form5->CheckBox8->isChecked(),
                       random);
}

void TVeramoForm::runClosingSearches(ExcludedCodes excluded, double tolerance, bool useStock,
                                     bool random) {
    TCircuit& c = Document.Circuit;
    // Only a random closing can go round again; a simple or stock search leaves after one pass.
    for (;;) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ClosingAnswer answer;
        bool beep = false;
        if (random) {
            answer = CloseRandom(c, excluded, tolerance, ClosingGenerator, &beep);
        } else {
            Form6->applyTexts(Document.Language);
            Form6->ProgressBar1->setValue(0);
            Form6->show();
            Form6->repaint();
            // Ticks above 132 are held there, so 140 shows as 132. The bar is painted with repaint
            // because that draws at once instead of waiting for the event loop.
            const ClosingProgress progress = [this](int ticks) {
                Form6->ProgressBar1->setValue(std::min(ticks, 132));
                Form6->ProgressBar1->repaint();
            };
            answer = useStock ? CloseWithStock(c, AvailableStock(c, Document.StockList), excluded,
                                               tolerance, progress)
                              : CloseSimple(c, excluded, tolerance, progress);
            Form6->hide();
        }
        // Restored before the messages and the question below, so they do not appear under the
        // wait cursor.
        QApplication::restoreOverrideCursor();
        if (beep)
            QApplication::beep();
        if (answer.message)
            ShowMessage(*answer.message);
        if (answer.notFound)
            ShowOwnText(OwnText::NoClosingFound);
        // The count is needed to take exactly these pieces off again if another solution is
        // wanted.
        const int appended = AppendClosingPieces(c, answer.codes);
        FormActualize();
        // The question comes after the refresh, so the user judges a solution that is already
        // drawn. A search that found nothing ends the loop without asking.
        if (!random || answer.notFound || !dialogs.askAnotherSolution ||
            dialogs.askAnotherSolution() != TForm15::Yes)
            return;
        RemoveClosingPieces(c, appended);
        FormActualize();
    }
}

void TVeramoForm::ToolButton54Click() {
    Document.KeepCircuit();
    EquilibrateLanes(Document.Circuit);
    Document.Circuit.Relayout(0);
    FormActualize();
}

void TVeramoForm::ToolButton58Click() {
    TCircuit& c = Document.Circuit;
    Document.KeepCircuit();
    if (c.SingleRacing) {
        // In single racing no choice is offered: converting means switching that mode, so Form12
        // stays closed.
        ToolButton59Click();
        return;
    }
    Form12->applyTexts(Document.Language);
    Form12->setItems(ConvertChoices(c.LaneFactor), Document.Language);
    if (dialogs.execDialog(*Form12) != 1)
        return;
    // The index refers to the list ConvertChoices made for the current LaneFactor, so the factor
    // must not change between filling the form and this call.
    if (const auto refusal = ConvertLanes(c, Form12->itemIndex()))
        ShowMessage(*refusal);
    FormActualize();
}

void TVeramoForm::ToolButton59Click() {
    Document.KeepCircuit();
    if (const auto refusal = SwitchSingleRacing(Document.Circuit))
        ShowMessage(*refusal);
    FormActualize();
}

void TVeramoForm::ToolButton52Click() {
    // Adding borders changes a range like removing them: both can be undone.
    if (Document.Circuit.FirstSelected() != 0)
        Document.KeepCircuit();
    const AutoBordersOutcome outcome = ToggleAutoBorders(Document.Circuit);
    if (outcome.message)
        ShowMessage(*outcome.message);
    if (outcome.changed)
        FormActualize();
}

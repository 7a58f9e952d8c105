/*
 * Drives the close and convert commands of the main form without opening a modal dialog. Each test
 * lays a short chain, puts a function in form->dialogs.execDialog that returns 1 to accept or 2 to
 * cancel, and calls the click handler. The handler runs that function where the dialog would open,
 * so the dialog's presets are checked and its options set inside it, and the circuit is checked
 * after the call.
 */
#include "form_fixture.h"

#include <QCheckBox>
#include <QSlider>

#include "model/closing.h"
#include "ui/close_forms.h"
#include "ui/convert_form.h"

namespace {

// The pieces go after those already in the circuit, all in NINCO, and the layout is recomputed
// once at the end, with piece 1 marked fixed.
void appendChain(TCircuit& c, std::initializer_list<std::pair<int, int>> pieces) {
    for (auto [type, mirror] : pieces)
        c.AppendPiece(std::uint8_t(type), std::uint8_t(mirror), BrandNinco);
    c.Piece(1).Fixed = 1;
    c.Relayout(0);
}

// An oval with one Standard Curve missing.
void openOval(TCircuit& c) {
    // A full turn takes eight of these 45 degree curves and the chain has seven, so a single curve
    // closes it.
    appendChain(c, {{StandardStraight, 0},
                    {StandardCurve, 0},
                    {StandardCurve, 0},
                    {StandardCurve, 0},
                    {StandardCurve, 0},
                    {StandardStraight, 0},
                    {StandardCurve, 0},
                    {StandardCurve, 0},
                    {StandardCurve, 0}});
}

} // namespace

TEST_F(FormTest, CloseCircuitAppendsAndSelectsTheClosingPiece) {
    openOval(doc().Circuit);
    int shown = 0;
    form->dialogs.execDialog = [&](QDialog& d) {
        ++shown;
        EXPECT_EQ(&d, static_cast<QDialog*>(form->Form5));
        return 1;
    };
    form->Close1Click();
    EXPECT_EQ(shown, 1);
    const TCircuit& c = doc().Circuit;
    ASSERT_EQ(c.Count(), 10);
    EXPECT_EQ(c.LastPiece().TrackType, StandardCurve);
    EXPECT_EQ(c.Closed, 1);
    EXPECT_EQ(c.SelFirst, 10);
    EXPECT_EQ(c.Modified, 1);
    EXPECT_EQ(doc().UndoCircuit.Count(), 9); // undo brings the open circuit back
}

TEST_F(FormTest, CloseDialogPresetsAndCancelRestoresTheTolerance) {
    openOval(doc().Circuit);
    doc().Circuit.LaneFactor = 2;
    form->dialogs.execDialog = [&](QDialog&) {
        EXPECT_FALSE(form->Form5->CheckBox7->isChecked());
        EXPECT_FALSE(form->Form5->CheckBox7->isEnabled());
        EXPECT_TRUE(form->Form5->CheckBox6->isEnabled());
        // Moved away from 1 before cancelling, so the check after the call can see the old value
        // put back.
        form->Form5->TrackBar1->setValue(4);
        return 2;
    };
    form->Close1Click();
    EXPECT_EQ(form->Form5->TrackBar1->value(), 1);
    EXPECT_EQ(doc().Circuit.Count(), 9);

    // Use Stock and Random Search exclude each other.
    form->Form5->CheckBox8->setChecked(true);
    // setChecked doesn't emit clicked, so the handler is called by hand.
    form->Form5->CheckBox8Click();
    EXPECT_FALSE(form->Form5->CheckBox9->isEnabled());
    form->Form5->CheckBox8->setChecked(false);
    form->Form5->CheckBox8Click();
    EXPECT_TRUE(form->Form5->CheckBox9->isEnabled());
}

TEST_F(FormTest, RandomSearchAnotherSolutionTakesBackOnlyItsPieces) {
    TCircuit& c = doc().Circuit;
    // The chain starts in SCX and ends in NINCO after three pieces, so the closing has to add a
    // chicane back to SCX, which becomes piece 4.
    c.AppendPiece(StandardStraight, 0, BrandScx);
    appendChain(c, {{AdaptationChicane, 1}, {StandardCurve, 0}}); // to NINCO
    form->dialogs.execDialog = [&](QDialog&) {
        form->Form5->CheckBox9->setChecked(true);
        form->Form5->TrackBar1->setValue(5);
        return 1;
    };
    std::vector<int> counts;
    int asked = 0;
    form->dialogs.askAnotherSolution = [&] {
        counts.push_back(c.Count());
        // Two Yes answers and a No make three searches; the No keeps the last result.
        return ++asked < 3 ? TForm15::Yes : TForm15::No;
    };
    form->Close1Click();
    EXPECT_EQ(asked, 3);
    // Each search starts from the circuit with its chicane: what a search
    // appended is gone before the next one.
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(c.Piece(4).TrackType, AdaptationChicane);
    // A chicane here would mean that a repeated search had added one of its own.
    for (int i = 5; i <= c.Count(); ++i)
        EXPECT_NE(c.Piece(i).TrackType, AdaptationChicane);
    EXPECT_EQ(c.Count(), counts.back());
    form->Form5->CheckBox9->setChecked(false);
}

TEST_F(FormTest, ConvertRefusalIsShownAndChangesNothing) {
    appendChain(doc().Circuit, {{InnerCurve, 0}, {StandardStraight, 0}});
    form->dialogs.execDialog = [&](QDialog& d) {
        EXPECT_EQ(&d, static_cast<QDialog*>(form->Form12));
        form->Form12->setItemIndex(1); // add inner lanes
        return 1;
    };
    form->ToolButton58Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], Text(LangEnglish, 163));
    EXPECT_EQ(doc().Circuit.LaneFactor, 1);
}

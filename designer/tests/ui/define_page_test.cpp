/*
 * Drives the track definition page through its widgets, menu entries and handlers, and checks both
 * what the fields show and what the brand and part records hold. The fixture creates the main
 * form, opens tab 3 and keeps a pointer to the page; edits then travel from a widget through the
 * page into the current brand or part, where the tests read them back. Dialogs are answered by a
 * callback and a result value, so an answer has to be in place before the action that opens the
 * dialog.
 */
#include "main_form_fixture.h"
#include "window_input.h"

#include "ui/define_new_brand.h"
#include "ui/define_page.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>

namespace {

class DefinePageTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        // A fatal failure in SetUp makes the test body be skipped, so the tests can use form and
        // page without checking them.
        ASSERT_TRUE(create());
        form->MainTab->setCurrentIndex(3);
        page = form->DefinePage;
    }
    // The event goes straight to the widget and is handled before sendEvent returns, so neither
    // focus nor a shown window is needed. Only the press is sent, no release.
    static void key(QWidget* w, Qt::Key k, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &press);
    }
    // Types into an edit and leaves it, as a person would.
    static void type(QLineEdit* edit, const QString& text) {
        // setText alone does not emit editingFinished, so the signal is raised by hand below.
        // Tests that call setText without it leave the text pending on purpose.
        edit->setText(text);
        emit edit->editingFinished();
    }
    void answerBrandCode(const QString& code) {
        // The code is captured by value because the callback runs later, once the dialog opens.
        // The failed assertion would leave only the callback, not the test.
        onExec = [code](QDialog& d) {
            auto* dialog = dynamic_cast<TDefineNewBrand*>(&d);
            ASSERT_NE(dialog, nullptr);
            dialog->Code->setText(code);
        };
    }
    // Matches the whole caption, including any "&" mnemonic. A caption that is not found gives
    // null, which the callers dereference without a check.
    QAction* menuItem(const QString& caption) {
        for (QAction* a : page->DefineMenu->actions())
            if (a->text() == caption)
                return a;
        return nullptr;
    }
    C_DEFINE& define() { return app->DefineView; }
    TDefinePage* page = nullptr;
};

} // namespace

TEST_F(DefinePageTest, ShowsTheFirstBrandAndItsFirstPart) {
    EXPECT_EQ(page->DBrandBox->count(), 2);
    EXPECT_EQ(page->DBrandBox->currentText(), "TST");
    EXPECT_EQ(page->DBrandDescription->text(), "Test brand");
    EXPECT_EQ(page->DDefaultWidth->text(), "10.0000");
    EXPECT_TRUE(page->DTwoLane->isChecked());
    ASSERT_EQ(page->DPartsGrid->rowCount(), 2);
    EXPECT_EQ(page->DPartsGrid->item(1, 0)->text(), "C90");
    EXPECT_EQ(page->DS_Length->text(), "30.0000");
    EXPECT_TRUE(page->DStraight->isChecked());
    // isHidden reads the widget's own hidden flag, so it works here although the test never shows
    // the window; isVisible would also depend on the parents.
    EXPECT_FALSE(page->DStraightGroup->isHidden());
    EXPECT_TRUE(page->DCurveGroup->isHidden());
    // Showing a part leaves it as it is: no silkscreen is made for it.
    EXPECT_EQ(define().CurrentPart->Silkscreen, nullptr);
    EXPECT_EQ(define().Shapes, nullptr);
    EXPECT_FALSE(define().DefinitionsChanged);

    page->DPartsGrid->setCurrentCell(1, 0);
    EXPECT_EQ(define().CurrentPart->Code, "C90");
    EXPECT_EQ(page->DC_Angle->text(), "22.50");
    EXPECT_TRUE(page->DStraightGroup->isHidden());
    EXPECT_EQ(define().CurrentPart->Silkscreen, nullptr);

    page->DefineZoomBar->setValue(24);
    EXPECT_EQ(define().Zoom, 13.0f);
}

TEST_F(DefinePageTest, PartFieldsStoreOnLeavingAndRefuseBadNumbers) {
    page->DPartsGrid->setCurrentCell(1, 0);
    L_PARTDEF* c90 = define().CurrentPart;
    type(page->DC_OuterRadius, "50");
    EXPECT_EQ(c90->CurveOuterRadius, 50.0f);
    // Only the outer radius was typed. The inner one follows it, here 10 below the new 50.
    EXPECT_EQ(page->DC_InnerRadius->text(), "40.0000");
    EXPECT_TRUE(define().DefinitionsChanged);
    type(page->DC_Angle, "400");
    // The angle is stored in quarter degrees: 90 / 4 = 22.5, which the field shows as "22.50". The
    // refused 400 leaves both as they were.
    EXPECT_EQ(c90->CurveAngle, 90);
    EXPECT_EQ(page->DC_Angle->text(), "22.50");
    type(page->DTravelLane1, "nan");
    EXPECT_EQ(page->DTravelLane1->text(), "12.7627");

    // Ctrl+Q: the travel distances of the curve, pending texts first.
    page->DC_OuterRadius->setText("40");
    // The trigger must store the pending 40 before it calculates. The lanes then run at radii 32.5
    // and 37.5, and 22.5 degrees is 0.3927 rad, so the arcs are 12.7627 and 14.7262. With the
    // earlier 50 still in use they would come out longer.
    menuItem("Calculate travel distance")->trigger();
    EXPECT_EQ(page->DTravelLane1->text(), "12.7627");
    EXPECT_EQ(page->DTravelLane2->text(), "14.7262");
    EXPECT_EQ(menuItem("Calculate travel distance")->shortcut(), QKeySequence("Ctrl+Q"));

    // Switching the type shows the other box; the "10" lanes radio stores nothing.
    page->DInterface->click();
    EXPECT_EQ(c90->Type, PART_INTERFACE);
    EXPECT_FALSE(page->DInterfaceGroup->isHidden());
    page->DTenLane->click();
    // Besides keeping the stored 2, the page has to put the radio mark back, or the buttons would
    // disagree with the brand.
    EXPECT_EQ(define().CurrentBrand->Lanes, 2);
    EXPECT_TRUE(page->DTwoLane->isChecked());
    page->DFourLane->click();
    EXPECT_EQ(define().CurrentBrand->Lanes, 4);
}

TEST_F(DefinePageTest, ReturnMakesAPartAndEscapeMovesItDown) {
    L_BRAND* brand = define().CurrentBrand;
    page->DLaneDistance->setText("6"); // pending: goes to the old part
    key(page->DLaneDistance, Qt::Key_Return);
    ASSERT_EQ(brand->PartCount, 3);
    EXPECT_EQ(brand->Parts[0].LaneDistance, 6.0f);
    // The new part is appended at the end, not put after the part that was current, and it becomes
    // the current one in both the model and the grid.
    EXPECT_EQ(define().CurrentPart, &brand->Parts[2]);
    EXPECT_EQ(page->DPartsGrid->currentRow(), 2);

    page->DPartsGrid->setCurrentCell(0, 0);
    L_PARTDEF* s30 = define().CurrentPart;
    key(page->DPartsGrid, Qt::Key_Escape);
    // Addresses are compared, not contents: moving a part changes its index while the object stays
    // where it is, so pointers such as CurrentPart remain valid.
    EXPECT_EQ(&brand->Parts[1], s30);
    EXPECT_EQ(define().CurrentPart, s30);
    EXPECT_EQ(page->DPartsGrid->currentRow(), 1);
    page->DUpButtonClick();
    EXPECT_EQ(&brand->Parts[0], s30);

    page->DPartsGrid->setCurrentCell(2, 0);
    // Three deletions in a row: the first two take the count from 3 to 2 and then to 1, and the
    // third is refused because a brand keeps at least one part.
    page->DDeletePartButtonClick();
    EXPECT_EQ(brand->PartCount, 2);
    page->DDeletePartButtonClick();
    page->DDeletePartButtonClick();
    EXPECT_EQ(errors.last(), "You must have a minimum of 1 part!");
    EXPECT_EQ(brand->PartCount, 1);
}

TEST_F(DefinePageTest, CodesAreRefusedWithAMessage) {
    page->DPartsGrid->item(0, 0)->setText("#S30");
    // Exactly one message: writing the old code back into the cell changes the item again, and
    // that must not raise a second error.
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(page->DPartsGrid->item(0, 0)->text(), "S30");
    EXPECT_EQ(define().CurrentBrand->Parts[0].Code, "S30");
    page->DPartsGrid->item(0, 1)->setText("Straight thirty");
    EXPECT_EQ(define().CurrentBrand->Parts[0].Description, "Straight thirty");

    page->DBrandDescription->setText("#x");
    // Qt emits textEdited only for edits by the user, not for setText, so the test raises it
    // itself.
    emit page->DBrandDescription->textEdited("#x");
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(page->DBrandDescription->text(), "Test brand");
}

TEST_F(DefinePageTest, BrandsNewCopyMergeAndDelete) {
    answerBrandCode("NEW");
    page->DNewBrandButtonClick();
    ASSERT_EQ(app->Library.BrandCount, 3);
    EXPECT_EQ(page->DBrandBox->currentText(), "NEW");
    EXPECT_EQ(page->DPartsGrid->rowCount(), 1);
    EXPECT_EQ(page->DPartsGrid->item(0, 0)->text(), "PART");
    EXPECT_TRUE(define().DefinitionsChanged);

    page->DBrandBox->setCurrentIndex(0);
    // Selecting an index from code does not emit the combo box's activated signal, so the handler
    // is called directly.
    page->DBrandBoxChange();
    page->DDeleteBrandButtonClick();
    EXPECT_EQ(errors.last(), "Cannot delete current ACTIVE track brand!");

    answerBrandCode("COPY");
    menuItem("Copy current Definition type to...")->trigger();
    EXPECT_EQ(messages.last(), "Copied!");
    EXPECT_EQ(page->DBrandBox->currentText(), "COPY");
    EXPECT_EQ(page->DPartsGrid->rowCount(), 2);
    // The callback still answers "COPY", which is now the current brand. It is merged with itself,
    // so its 2 parts become 4.
    menuItem("Merge current Definition type with...")->trigger();
    EXPECT_EQ(messages.last(), "Merged!");
    EXPECT_EQ(page->DPartsGrid->rowCount(), 4);
    answerBrandCode("NONE");
    menuItem("Merge current Definition type with...")->trigger();
    EXPECT_EQ(errors.last(), "Unknown brand code");

    execResult = 0; // cancelled: nothing
    menuItem("Copy current Definition type to...")->trigger();
    // The four are the two brands present at the start plus NEW and COPY. Deleting the current
    // COPY leaves three and goes back to the first brand.
    EXPECT_EQ(app->Library.BrandCount, 4);
    page->DDeleteBrandButtonClick();
    EXPECT_EQ(app->Library.BrandCount, 3);
    EXPECT_EQ(page->DBrandBox->currentText(), "TST");
}

TEST_F(DefinePageTest, SavedLibraryIsFoundAfterARestartAndQuitAsksBeforeThat) {
    answerBrandCode("ABC");
    page->DNewBrandButtonClick();
    page->DCurve->click();
    type(page->DC_Angle, "45");
    type(page->DC_OuterRadius, "30");
    page->DPartsGrid->item(0, 0)->setText("C45");

    answer = false;
    EXPECT_FALSE(form->FormCloseQuery());
    EXPECT_EQ(questions.last(), "Definitions changed - Are you sure you want to quit?");
    menuItem("&Save All Definitions")->trigger();
    EXPECT_FALSE(define().DefinitionsChanged);
    // The answer is still "no", so closing can only be allowed here because saving cleared the
    // changed flag and no question is needed.
    EXPECT_TRUE(form->FormCloseQuery());

    // The old form is destroyed before a new one is created. The part is then looked up afresh by
    // its codes, since pointers into the earlier library must not be used any more.
    form.reset();
    ASSERT_TRUE(create());
    const L_PARTDEF* part = app->Library.FindPart("ABC", "C45");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Type, PART_CURVE);
    // 45 degrees in quarter degrees is 45 * 4 = 180.
    EXPECT_EQ(part->CurveAngle, 180);
    EXPECT_EQ(part->CurveOuterRadius, 30.0f);
}

TEST_F(DefinePageTest, ImportThroughTheDefineMenuReplacesTheGridsParts) {
    form->OpenDesign(file("design.tr3"));
    const L_PARTDEF* shown = design().Tracks[0].Sections[0].Part;
    QFile def(file("old.def"));
    ASSERT_TRUE(def.open(QIODevice::WriteOnly));
    def.write("METRIC\nC1\nCurve\n6\n100\n0\n45\n300\n100\n120\n");
    // Closing flushes the buffered text to disk, so the import can read the complete file.
    def.close();
    // An empty file name stands for a cancelled file dialog.
    chosenFile.clear();
    menuItem("&Import Plandor V2.x .def file into current")->trigger();
    EXPECT_EQ(dialogTitles.last(), "Import Plandor V2 definition files");
    EXPECT_EQ(define().CurrentBrand->PartCount, 2); // cancelled: nothing

    chosenFile = file("old.def");
    menuItem("&Import Plandor V2.x .def file into current")->trigger();
    ASSERT_EQ(page->DPartsGrid->rowCount(), 1);
    EXPECT_EQ(page->DPartsGrid->item(0, 0)->text(), "C1");
    EXPECT_EQ(page->DC_Angle->text(), "45.00");
    EXPECT_EQ(page->DDefaultWidth->text(), "1.0000");
    EXPECT_TRUE(define().DefinitionsChanged);
    // The design still shows the definitions it showed.
    EXPECT_EQ(design().Tracks[0].Sections[0].Part, shown);
    EXPECT_EQ(shown->Code, "S30");
}

TEST_F(DefinePageTest, FieldsShowWhatIsStoredAndRefusalsSayWhy) {
    form->resize(1024, 720);
    form->activateWindow();
    // Keys are sent to the window here, not to a field, so the window must be active and the
    // clicked field must have the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    window_input::showPage(form->MainTab, 3);
    L_BRAND* brand = define().CurrentBrand;
    L_PARTDEF* part = define().CurrentPart;
    // Taken before any entry, as the baseline that the status panel must return to after an
    // accepted value.
    const QString help = form->StatusPanels[3]->text();
    ASSERT_FALSE(help.isEmpty());
    // Ctrl+A selects the old text so that typing replaces it instead of adding to it, and Tab
    // leaves the field, which is when the value is stored.
    auto enter = [this](QLineEdit* edit, const char* text) {
        window_input::click(edit);
        window_input::key(form.get(), Qt::Key_A, Qt::ControlModifier);
        window_input::type(form.get(), text);
        window_input::key(form.get(), Qt::Key_Tab);
    };
    // The order matters, since each entry starts from what the earlier ones stored: "inf" keeps
    // 0.0000 only because "abc" has just stored 0. 1e39 is refused because a float ends near
    // 3.4e38.
    const struct {
        QLineEdit* edit;
        const char* typed;
        QString shown;  // the stored value, as the field shows it
        QString status; // status panel 3 afterwards; empty: the mode's help
    } entries[] = {
        {page->DS_Length, "1e39", "30.0000",
         "Straight length: \"1e39\" is not a number this field can hold! The old value is kept."},
        {page->DS_Length, "45", "45.0000", ""},
        {page->DDefaultWidth, "abc", "0.0000", ""}, // no number is 0
        {page->DDefaultWidth, "inf", "0.0000",
         "Default width: \"inf\" is not a number this field can hold! The old value is kept."},
        {page->DPartZoom, "2", "2.0000", ""},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.typed);
        enter(e.edit, e.typed);
        EXPECT_EQ(e.edit->text(), e.shown);
        EXPECT_EQ(form->StatusPanels[3]->text(), e.status.isEmpty() ? help : e.status);
    }
    EXPECT_EQ(part->StraightLength, 45.0f);
    EXPECT_EQ(brand->DefaultWidth, 0.0f);
    EXPECT_EQ(brand->PartSelectorZoom, 2.0f);
}

namespace {

// Whether no parent cuts off any of the widget (as a scrolled area would).
bool wholeInSight(const QWidget* w) {
    const QWidget* window = w->window();
    // Both rectangles are in window coordinates, so parents at different depths can be intersected
    // directly.
    const QRect whole(w->mapTo(window, QPoint(0, 0)), w->size());
    QRect shown = whole;
    // Each parent below the window trims the rectangle. A widget spanning x 750 to 850 in a parent
    // that ends at 800 keeps only half its width, so it no longer equals the whole.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return shown == whole;
}

} // namespace

// At the window's default size every control of the page is in sight
// whole, and the parts grid shows both its columns, with no scrolling.
TEST_F(DefinePageTest, EverythingIsInSightAtTheDefaultWindowSize) {
    showAtDefaultSize();
    int controls = 0;
    for (QWidget* w : form->DefTab->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QTableWidget*>(w);
        // Controls in hidden groups are not visible and are passed over, as are buttons that sit
        // inside a line edit.
        if (!control || !w->isVisible() || qobject_cast<QLineEdit*>(w->parentWidget()))
            continue;
        ++controls;
        EXPECT_TRUE(wholeInSight(w))
            << w->metaObject()->className() << " " << w->objectName().toStdString() << " "
            << w->property("text").toString().toStdString();
    }
    // Guards against an empty pass: if the search found few or no controls, the loop would have
    // checked next to nothing.
    EXPECT_GT(controls, 30);
    const QHeaderView* header = page->DPartsGrid->horizontalHeader();
    // length() is the sum of all column widths, so a value within the viewport means no horizontal
    // scrolling.
    EXPECT_LE(header->length(), page->DPartsGrid->viewport()->width());
    const QFontMetrics metrics(header->font());
    for (int c = 0; c < 2; ++c)
        EXPECT_GE(header->sectionSize(c),
                  metrics.horizontalAdvance(page->DPartsGrid->horizontalHeaderItem(c)->text()));
}

/*
 * Checks the information page of the main window against the small test library and design.tr3:
 * its grids, the editable Stock column and the grid spacing fields. The fixture opens the design,
 * switches to tab 1 and keeps a pointer to the page. The tests then work through key presses,
 * window clicks or direct calls of the page's handlers. Results are compared at up to three places
 * that have to agree: the cell text, the part in app->Library and the bytes of Stock.df3.
 */
#include "main_form_fixture.h"
#include "window_input.h"

#include "ui/info_page.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

class InfoPageTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        ASSERT_TRUE(create());
        form->OpenDesign(file("design.tr3"));
        form->MainTab->setCurrentIndex(1);
        page = form->InfoPage;
    }
    // A cell without an item reads as an empty string, so the list has one entry per column and
    // can be compared as a whole.
    static QStringList row(QTableWidget* grid, int r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        return cells;
    }
    // Reads the file from disk on each call. If it cannot be opened the result is empty, so a
    // check with contains() fails instead of passing on old data.
    QByteArray stockFile() {
        QFile f(file("Stock.df3"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // sendEvent delivers the press before it returns, so the caller can check the outcome on the
    // next line. No key release is sent.
    static void key(QWidget* w, Qt::Key k, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &press);
    }
    // Owned by the form, so it must not be used after form.reset().
    TInfoPage* page = nullptr;
};

} // namespace

TEST_F(InfoPageTest, GridsShowTheDesign) {
    EXPECT_EQ(page->InfoBrand->text(), "TST");
    EXPECT_EQ(page->InfoBrandDesc->text(), "Test brand");
    QTableWidget* stock = page->InfoTrackSectionsGrid;
    ASSERT_EQ(stock->rowCount(), 2);
    // The last column is the stock less the number used: 1 in stock and 2 in the design give -1.
    EXPECT_EQ(row(stock, 0), QStringList({"S30", "Straight 30", "1", "2", "-1"}));
    EXPECT_EQ(row(stock, 1), QStringList({"C90", "Curve 22.5", "1", "1", "0"}));
    // Only the Stock column can be edited.
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(bool(stock->item(0, c)->flags() & Qt::ItemIsEditable), c == 2) << c;
    EXPECT_FALSE(page->InfoTrackLengthGrid->item(0, 1)->flags() & Qt::ItemIsEditable);

    QTableWidget* lengths = page->InfoTrackLengthGrid;
    ASSERT_EQ(lengths->rowCount(), 2);
    EXPECT_EQ(row(lengths, 0), QStringList({"Track 1", "0.73 m", "0.75 m"}));
    EXPECT_EQ(row(lengths, 1), QStringList({"Track 2", "0.00 m", "0.00 m"}));
    form->MetricMenu->trigger();
    // Feet come from the unrounded length, not from the metres shown. A length of 0.747 m, for
    // example, prints as 0.75 m but as 2.45 ft, while 0.75 m itself would give 2.46 ft.
    EXPECT_EQ(row(lengths, 0), QStringList({"Track 1", "2.39 ft", "2.45 ft"}));
    EXPECT_EQ(page->InfoMetricLabels[5]->text(), "inch");

    QTableWidget* list = page->InfoSectionsListGrid;
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(row(list, 0), QStringList({"1", "S30", "Straight 30", "", "0", "", ""}));
    EXPECT_EQ(row(list, 1), QStringList({"1", "S30", "Straight 30", "  L", "0", "", ""}));
    EXPECT_EQ(row(list, 2), QStringList({"1", "C90", "Curve 22.5", "  R", "0", " x", ""}));

    // A new design with only the placeholder: one empty row in the list.
    onExec = [](QDialog&) {};
    // A confirmed question and the default execResult of 1 let the command run through, while the
    // empty onExec leaves any dialog it runs as it was.
    answer = true;
    form->NewMenuClick();
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_EQ(row(list, 0), QStringList(7, QString()));
    // Still in feet, because the unit switched above belongs to the program and not to the design.
    EXPECT_EQ(row(lengths, 0), QStringList({"Track 1", "0.00 ft", "0.00 ft"}));
}

TEST_F(InfoPageTest, EveryKeystrokeInTheStockColumnWritesTheStockTable) {
    QTableWidget* stock = page->InfoTrackSectionsGrid;
    stock->setFocus();
    // Making the cell current is enough to open its editor, which findChild then finds among the
    // children of the grid.
    stock->setCurrentCell(0, 2);
    auto* editor = stock->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // With the old number selected, the first key replaces it instead of adding a digit to it.
    editor->selectAll();
    key(editor, Qt::Key_1, "1");
    EXPECT_EQ(app->Library.FindPart("TST", "S30")->Stock, 1);
    // The stock table holds the part code and its stock on lines of their own, and it is already
    // on disk after a single key.
    EXPECT_TRUE(stockFile().contains("S30\r\n1\r\n"));
    key(editor, Qt::Key_2, "2");
    EXPECT_EQ(app->Library.FindPart("TST", "S30")->Stock, 12);
    EXPECT_TRUE(stockFile().contains("S30\r\n12\r\n"));
    // 12 in stock less 2 used.
    EXPECT_EQ(stock->item(0, 4)->text(), "10");
    key(editor, Qt::Key_Backspace);
    // The first Backspace leaves "1" and the second an empty field, which counts as 0, so the last
    // column falls to 0 - 2.
    key(editor, Qt::Key_Backspace);
    EXPECT_EQ(app->Library.FindPart("TST", "S30")->Stock, 0); // no number: 0
    EXPECT_EQ(stock->item(0, 4)->text(), "-2");
}

TEST_F(InfoPageTest, SpacingEditsKeepTheirLimits) {
    EXPECT_EQ(page->InfoDesignGridX->text(), QString::number(view().GridX, 'f', 4));
    EXPECT_EQ(page->InfoMetricLabels[0]->text(), app->Metric ? "cm" : "inch");
    const float before = view().GridX;
    page->InfoDesignGridX->setText("0.5");
    // setText does not move the focus, so the handler for leaving the field is called by hand.
    page->InfoDesignGridXExit();
    // The design view refuses 0.5: the spacing stays and the field goes back to the old value with
    // four decimals. The define view below takes 0.5 and refuses 0.05, so the lower limit depends
    // on the view.
    EXPECT_EQ(view().GridX, before);
    EXPECT_EQ(page->InfoDesignGridX->text(), QString::number(before, 'f', 4));
    page->InfoRoomGridY->setText("2.5");
    page->InfoRoomGridYExit();
    EXPECT_EQ(app->RoomView.GridY, 2.5f);
    page->InfoDefineGridX->setText("0.5");
    page->InfoDefineGridXExit();
    EXPECT_EQ(app->DefineView.GridX, 0.5f);
    EXPECT_EQ(page->InfoDefineGridX->text(), "0.5000");
    page->InfoDefineGridX->setText("0.05");
    page->InfoDefineGridXExit();
    EXPECT_EQ(page->InfoDefineGridX->text(), "0.5000");
    page->InfoDefineGridY->setText("inf");
    page->InfoDefineGridYExit();
    // Infinity parses as a number but is no usable spacing, so the value stays at 1.
    EXPECT_EQ(app->DefineView.GridY, 1.0f);
}

TEST_F(InfoPageTest, StockRowsKeepTheirPartsWhenTheLibraryChangesMeanwhile) {
    // Library edits from the Define menu do not refill this page.
    L_PARTDEF* s30 = app->Library.FindPart("TST", "S30");
    L_PARTDEF* c90 = app->Library.FindPart("TST", "C90");
    ASSERT_TRUE(app->DefineView.CurrentBrand->MovePartDown(s30));
    // The arguments are column, text and row. Row 0 still shows S30 although C90 now comes first
    // in the brand, so the row has to lead to its part and not to a position in the library.
    page->InfoTrackSectionsGridSetEditText(2, "7", 0);
    EXPECT_EQ(s30->Stock, 7);
    EXPECT_EQ(c90->Stock, 1);
    ASSERT_TRUE(app->DefineView.CurrentBrand->DeletePart(c90));
    page->InfoTrackSectionsGridSetEditText(2, "9", 1); // no longer in the brand
    EXPECT_EQ(c90->Stock, 1);
    page->InfoTrackSectionsGridSetEditText(1, "9", 0); // not the Stock column
    EXPECT_EQ(s30->Stock, 7);
}

TEST_F(InfoPageTest, StockCellShowsTheStoredStockOnceTheEditEnds) {
    form->resize(1024, 720);
    form->activateWindow();
    // Keys sent to the window reach the widget with the focus, and that needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTableWidget* stock = page->InfoTrackSectionsGrid;
    L_PARTDEF* s30 = app->Library.FindPart("TST", "S30");
    const struct {
        const char* typed;
        Qt::Key end;
        int stored;
    } entries[] = {
        {"abc", Qt::Key_Return, 0},                 // no number
        {"99999999999", Qt::Key_Return, 999999999}, // the keys beyond an int are refused
        {"12", Qt::Key_Escape, 12},                 // cancelled, but stored as typed
        {"7x", Qt::Key_Tab, 7},
    };
    // The entries run on the same cell one after the other, so each starts from the stock the one
    // before it stored.
    for (const auto& e : entries) {
        SCOPED_TRACE(e.typed);
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // grid.
        window_input::click(stock->viewport(),
                            stock->visualRect(stock->model()->index(0, 2)).center());
        QLineEdit* editor = stock->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->hasFocus());
        window_input::key(form.get(), Qt::Key_A, Qt::ControlModifier);
        window_input::type(form.get(), e.typed);
        window_input::key(form.get(), e.end);
        EXPECT_EQ(s30->Stock, e.stored);
        EXPECT_EQ(stock->item(0, 2)->text(), QString::number(e.stored));
        EXPECT_EQ(stock->item(0, 4)->text(), QString::number(e.stored - s30->Used));
        // Another cell, so that the next click starts a new edit.
        window_input::click(stock->viewport(),
                            stock->visualRect(stock->model()->index(1, 0)).center());
    }
}

TEST_F(InfoPageTest, EveryColumnIsInSightAtTheDefaultWindowSize) {
    // The sizes below come from the layout, so the window needs its final size first.
    showAtDefaultSize();
    for (QTableWidget* grid :
         {page->InfoTrackSectionsGrid, page->InfoTrackLengthGrid, page->InfoSectionsListGrid}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        const QHeaderView* header = grid->horizontalHeader();
        const QFontMetrics metrics(header->font());
        // A header no longer than the viewport means that no column has to be scrolled into sight;
        // the loop then checks that this was not won by cutting off titles.
        EXPECT_LE(header->length(), grid->viewport()->width());
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QString title = grid->horizontalHeaderItem(c)->text();
            EXPECT_GE(header->sectionSize(c), metrics.horizontalAdvance(title)) << c;
        }
    }
}

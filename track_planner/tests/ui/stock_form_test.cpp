/*
 * Drives the track list, the stock dialog and the stock control window through the main window's
 * commands, with a scripted execDialog standing in for the user. Tests put counts straight into
 * the document, run a command, and read the widgets either inside the callback or after the
 * command returns. Where the stock dialog stores its fields, the stock file is read back as well
 * and compared with the list in memory.
 */
#include "form_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>

#include "files/stock/stock_file.h"
#include "ui/stock_forms.h"

namespace {

// Appends four straights and four curves in turn, all of one brand. The tests below rely on a need
// of exactly 4 of each kind, so changing the loop changes their expected numbers.
void fourAndFour(TCircuit& c) {
    for (int i = 0; i < 4; ++i) {
        c.AppendPiece(StandardStraight, 0, BrandNinco);
        c.AppendPiece(StandardCurve, 0, BrandNinco);
    }
    c.Relayout(0);
}

} // namespace

TEST_F(FormTest, TrackListShowsTheNeedAgainstTheStock) {
    fourAndFour(doc().Circuit);
    doc().StockList.Counts[BrandNINCO][StandardStraight] = 10;
    QStringList shown;
    QString header;
    // The rows are copied while the dialog counts as open; the checks follow once the command has
    // returned.
    form->dialogs.execDialog = [&](QDialog&) {
        header = form->Form3->Header->text();
        for (int i = 0; i < form->Form3->ListBox1->count(); ++i)
            shown << form->Form3->ListBox1->item(i)->text();
        return 1;
    };
    form->TracksList1Click();
    ASSERT_EQ(shown.size(), 2);
    // 10 in stock cover the 4 required, so the last column shows a dash. The curve has no stock,
    // which also shows as a dash, and lacks 4 - 0 = 4.
    EXPECT_EQ(shown[0],
              QStringLiteral("NINCO Standard Straight                     4     10      -"));
    EXPECT_EQ(shown[1],
              QStringLiteral("NINCO Standard Curve                        4      -      4"));
    // The headings end over their numbers, a space apart where they are wider.
    EXPECT_EQ(header,
              QStringLiteral("Track Type                           Required In Stock Default"));
}

TEST_F(FormTest, StockDialogStoresOnlyWhenEveryFieldIsANumber) {
    doc().StockList.Counts[BrandNINCO][StandardStraight] = 3;
    int round = 0;
    // Runs once for each time the dialog is put up. The refused field in round 1 brings it back,
    // and the counter lets round 2 give a different answer.
    form->dialogs.execDialog = [&](QDialog&) {
        ++round;
        std::vector<TForm1::Field>& fields = form->Form1->fields;
        if (round == 1) {
            EXPECT_EQ(fields[0].edit->text(), QStringLiteral("3")); // NINCO Standard Straight
            fields[0].edit->setText(QStringLiteral("12"));
            fields[1].edit->setText(QString());           // empty: 0
            fields[2].edit->setText(QStringLiteral("x")); // refused: asked again
            return 1;
        }
        // Field 0 already reads 12 here, yet the list still holds 3: one bad field holds back the
        // good ones too.
        EXPECT_EQ(doc().StockList.Counts[BrandNINCO][StandardStraight], 3); // nothing stored
        fields[2].edit->setText(QStringLiteral("5"));
        return 1;
    };
    form->Stock1Click();
    EXPECT_EQ(round, 2);
    EXPECT_EQ(messages.size(), 1);
    // 12 and the empty field's 0 were typed in round 1 and survive the second showing; only the 5
    // comes from round 2. The three fields also show the order: both brands of one piece, then the
    // next piece.
    EXPECT_EQ(doc().StockList.Counts[BrandNINCO][StandardStraight], 12);
    EXPECT_EQ(doc().StockList.Counts[BrandSCX][StandardStraight], 0);
    EXPECT_EQ(doc().StockList.Counts[BrandNINCO][HalfStraight], 5);
    // Written at once.
    TTrackList back;
    int language = 1;
    // An empty result means the file was read. Comparing the whole list, not just the three edited
    // counts, also catches a count that was lost or moved on the way to disk.
    EXPECT_TRUE(LoadStock(inFolder("Veramo Stock.VMs"), back, language).isEmpty());
    EXPECT_EQ(back, doc().StockList);
}

// Border index 1 has a field for each brand that exists but stays hidden. Since storing reads the
// fields, a hidden one must still be filled on opening, or its count would be lost on OK.
TEST_F(FormTest, StockDialogCarriesTheUnshownCountsThrough) {
    doc().StockList.BorderCounts[BrandNINCO][1] = 7;
    doc().StockList.BorderCounts[BrandSCX][1] = 9;
    doc().StockList.BorderCounts[BrandSCX][2] = 4;
    form->dialogs.execDialog = [&](QDialog& dialog) {
        std::vector<QLineEdit*> straightBorder;
        for (const TForm1::Field& f : form->Form1->fields) {
            if (f.border && f.index == 1) {
                straightBorder.push_back(f.edit);
                // isHidden is asked instead of isVisible because the scripted dialog never appears
                // on screen: isVisible would be false for every field, while isHidden is true just
                // for those hidden on purpose.
                EXPECT_TRUE(f.edit->isHidden());
                EXPECT_EQ(f.edit->text(),
                          f.brand == BrandNINCO ? QStringLiteral("7") : QStringLiteral("9"));
                if (f.brand == BrandNINCO)
                    f.edit->setText(QStringLiteral("11")); // read back like any field
            } else {
                EXPECT_FALSE(f.edit->isHidden()) << f.brand << " " << f.index;
            }
        }
        // One hidden field for each of the two brands; without this count the checks in the loop
        // could pass by matching nothing.
        EXPECT_EQ(straightBorder.size(), 2u);
        // The barrier row is there but never shown.
        int barriers = 0;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == Text(LangEnglish, 126)) {
                ++barriers;
                EXPECT_TRUE(label->isHidden());
            }
        EXPECT_EQ(barriers, 1);
        return 1;
    };
    form->Stock1Click();
    // 7 became 11 through the hidden field, 9 came back untouched, and the 4 at index 2 passed
    // through a field that is shown.
    EXPECT_EQ(doc().StockList.BorderCounts[BrandNINCO][1], 11);
    EXPECT_EQ(doc().StockList.BorderCounts[BrandSCX][1], 9);
    EXPECT_EQ(doc().StockList.BorderCounts[BrandSCX][2], 4);
    TTrackList back;
    int language = 1;
    EXPECT_TRUE(LoadStock(inFolder("Veramo Stock.VMs"), back, language).isEmpty());
    EXPECT_EQ(back, doc().StockList);
}

TEST_F(FormTest, StockDialogShowsEveryPageNameAndItsRowsAtTheTop) {
    TForm1& dialog = *form->Form1;
    dialog.applyTexts(LangSpanish); // the longer page names
    dialog.show();
    QTabBar* tabs = dialog.PageControl1->tabBar();
    // A tab reaching past the bar's own rectangle would have its name cut off or scrolled out of
    // view.
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << tabs->tabText(i).toStdString();
    // The first row sits right under the brand headings.
    const QWidget* page = dialog.PageControl1->widget(0);
    const auto* layout = qobject_cast<QGridLayout*>(page->layout());
    const QRect heading = layout->itemAtPosition(0, 1)->widget()->geometry();
    const QRect firstRow = dialog.fields[0].edit->geometry();
    // The gap must stay below one heading plus one field: with heights of 16 and 24, less than 40
    // pixels. Rows spread over the full page height would exceed it.
    EXPECT_LT(firstRow.top() - heading.bottom(), heading.height() + firstRow.height());
    dialog.hide();
}

TEST_F(FormTest, StockControlOpensCentredOnTheMainWindow) {
    form->resize(900, 700);
    form->show();
    form->ToolButton51Click();
    QCoreApplication::sendPostedEvents(); // the layout settles its size
    const QPoint offset = form->Form8->frameGeometry().center() - form->frameGeometry().center();
    // Allows 4 pixels in both directions together: an offset of (2, -2) passes, (3, 2) does not.
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << ", " << offset.y();
    form->Form8->hide();
}

TEST_F(FormTest, StockControlFollowsTheCircuit) {
    fourAndFour(doc().Circuit);
    doc().StockList.Counts[BrandNINCO][StandardCurve] = 3;
    doc().StockList.Counts[BrandNINCO][StandardStraight] = 9;
    form->ToolButton51Click();
    // Each cell shows stock less need: 3 - 4 = -1 for the curves in one colour, 9 - 4 = 5 for the
    // straights in another.
    EXPECT_EQ(form->Form8->cell(6, 0)->text(), QStringLiteral("-1"));
    EXPECT_TRUE(form->Form8->cell(6, 0)->styleSheet().contains("#800000"));
    EXPECT_EQ(form->Form8->cell(1, 0)->text(), QStringLiteral("5"));
    EXPECT_TRUE(form->Form8->cell(1, 0)->styleSheet().contains("#008000"));
    EXPECT_EQ(form->Form8->cell(9, 1)->text(), QStringLiteral("-"));
    // Refreshed with the circuit.
    doc().Circuit.AppendPiece(StandardStraight, 0, BrandNinco);
    // The piece was added to the circuit directly, so the window is told to refresh; a fifth
    // straight leaves 9 - 5 = 4.
    form->FormActualize();
    EXPECT_EQ(form->Form8->cell(1, 0)->text(), QStringLiteral("4"));
    form->Form8->hide();
}

TEST_F(FormTest, StockControlRowsShowTheirPiecesAsOnTheToolbar) {
    // The button that inserts each row's piece, top to bottom.
    const char* const buttons[] = {"ToolButton22", "ToolButton24", "ToolButton25", "ToolButton26",
                                   "ToolButton27", "ToolButton29", "ToolButton30", "ToolButton31",
                                   "ToolButton32", "ToolButton34", "ToolButton28", "ToolButton46",
                                   "ToolButton45"};
    form->ToolButton51Click();
    std::vector<QImage> shown;
    for (int row = 0; row < int(std::size(buttons)); ++row) {
        SCOPED_TRACE(buttons[row]);
        ASSERT_NE(form->Form8->picture(row), nullptr);
        // Both images are brought to the same format, so that the comparison depends on their
        // pixels alone.
        const QImage picture =
            form->Form8->picture(row)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage face =
            form->control(QLatin1String(buttons[row]))->icon().pixmap(QSize(16, 16)).toImage();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture, face.convertToFormat(QImage::Format_ARGB32));
        // Without this, rows and buttons that all shared one picture would pass the comparison
        // above.
        for (const QImage& other : shown)
            EXPECT_NE(picture, other);
        shown.push_back(picture);
    }
    // Asking for the row after the last gives null, which proves that the list of buttons covers
    // every row.
    EXPECT_EQ(form->Form8->picture(int(std::size(buttons))), nullptr);
    // A second refresh keeps one picture per row.
    form->FormActualize();
    // 13 rows make 2 + 4 * 13 = 54 labels; a refresh that added new pictures instead of reusing
    // the old ones would raise the number.
    EXPECT_EQ(form->Form8->findChildren<QLabel*>().size(), 2 + 4 * std::size(buttons));
    form->Form8->hide();
}

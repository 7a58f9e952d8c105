#include "form_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>

#include "files/stock/stock_file.h"
#include "ui/stock_forms.h"

namespace {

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
    form->dialogs.execDialog = [&](QDialog&) {
        for (int i = 0; i < form->Form3->ListBox1->count(); ++i)
            shown << form->Form3->ListBox1->item(i)->text();
        return 1;
    };
    form->TracksList1Click();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0],
              QStringLiteral("NINCO Standard Straight                     4     10      -"));
    EXPECT_EQ(shown[1],
              QStringLiteral("NINCO Standard Curve                        4      -      4"));
}

TEST_F(FormTest, StockDialogStoresOnlyWhenEveryFieldIsANumber) {
    doc().StockList.Counts[BrandNINCO][StandardStraight] = 3;
    int round = 0;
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
        EXPECT_EQ(doc().StockList.Counts[BrandNINCO][StandardStraight], 3); // nothing stored
        fields[2].edit->setText(QStringLiteral("5"));
        return 1;
    };
    form->Stock1Click();
    EXPECT_EQ(round, 2);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(doc().StockList.Counts[BrandNINCO][StandardStraight], 12);
    EXPECT_EQ(doc().StockList.Counts[BrandSCX][StandardStraight], 0);
    EXPECT_EQ(doc().StockList.Counts[BrandNINCO][HalfStraight], 5);
    // Written at once.
    TTrackList back;
    int language = 1;
    EXPECT_TRUE(LoadStock(inFolder("Veramo Stock.VMs"), back, language).isEmpty());
    EXPECT_EQ(back, doc().StockList);
}

TEST_F(FormTest, StockControlFollowsTheCircuit) {
    fourAndFour(doc().Circuit);
    doc().StockList.Counts[BrandNINCO][StandardCurve] = 3;
    doc().StockList.Counts[BrandNINCO][StandardStraight] = 9;
    form->ToolButton51Click();
    EXPECT_EQ(form->Form8->cell(6, 0)->text(), QStringLiteral("-1"));
    EXPECT_TRUE(form->Form8->cell(6, 0)->styleSheet().contains("#800000"));
    EXPECT_EQ(form->Form8->cell(1, 0)->text(), QStringLiteral("5"));
    EXPECT_TRUE(form->Form8->cell(1, 0)->styleSheet().contains("#008000"));
    EXPECT_EQ(form->Form8->cell(9, 1)->text(), QStringLiteral("-"));
    // Refreshed with the circuit.
    doc().Circuit.AppendPiece(StandardStraight, 0, BrandNinco);
    form->FormActualize();
    EXPECT_EQ(form->Form8->cell(1, 0)->text(), QStringLiteral("4"));
    form->Form8->hide();
}

#include "form_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>

#include "common/testing/file_size_limit.h"
#include "common/testing/pdf_colours.h"
#include "ui/about_box.h"
#include "ui/dimensions_form.h"
#include "ui/fresh_printer.h"
#include "ui/lap_times_form.h"
#include "ui/print_form.h"
#include "ui/settings_form.h"

namespace {

// Renders the first page of a PDF at a low resolution (poppler's pdftoppm),
// so that a test can look at what was printed; a null image when it cannot.
QImage renderPdf(const QString& pdf) {
    const QString base = pdf + QStringLiteral(".page");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, base});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return {};
    return QImage(base + QStringLiteral(".png"));
}

// Share of the pixels in a region that are darker than light grey.
double inkIn(const QImage& page, const QRect& region) {
    int dark = 0;
    const QRect r = region.intersected(page.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qGray(page.pixel(x, y)) < 160 ? 1 : 0;
    return r.isEmpty() ? 0 : double(dark) / (r.width() * r.height());
}

class SettingsCommands : public FormTest {
protected:
    // Answers the next modal dialog: lets `change` fill it, then presses OK
    // or Cancel the way a user would.
    template <typename Change> void answerNext(Change change, bool ok = true) {
        form->dialogs.execDialog = [this, change, ok](QDialog& dialog) {
            ++dialogsShown;
            change(dialog);
            if (!ok)
                return int(QDialog::Rejected);
            dialog.accept();
            return dialog.result();
        };
    }
    int dialogsShown = 0;
};

} // namespace

TEST_F(SettingsCommands, OkStoresTheFieldsWithTheirLimits) {
    answerNext([](QDialog& d) {
        auto& f = static_cast<TForm2&>(d);
        f.Edit1->setText("50");
        f.Edit2->setText("1500");
        f.Edit3->setText("0");
        f.TrackBar1->setValue(5);
        f.CheckBox1->setChecked(true);
        f.RadioGroup1->findChildren<QRadioButton*>().at(2)->setChecked(true);
        f.ComboBox2->setCurrentIndex(1);
    });
    form->WorkingArea1Click();
    EXPECT_EQ(doc().WorkWidth, 1000);
    EXPECT_EQ(doc().WorkHeight, 12000);
    EXPECT_EQ(doc().Circuit.GridSize, 200);
    EXPECT_EQ(doc().Circuit.LaneFactor, 3);
    EXPECT_EQ(doc().Circuit.DetailLevel, 5);
    EXPECT_EQ(doc().Circuit.ShowColourCode, 1);
    EXPECT_EQ(doc().Circuit.BoardColour, BoardGrey);
    EXPECT_EQ(doc().Circuit.Modified, 0);
    EXPECT_EQ(form->Form2->Edit2->text(), "1200"); // rewritten on leaving the field
}

TEST_F(SettingsCommands, LanesCannotChangeOnceThereArePieces) {
    doc().Circuit.AppendPiece(StandardStraight, 0, BrandNinco);
    answerNext([](QDialog& d) { EXPECT_FALSE(static_cast<TForm2&>(d).RadioGroup1->isEnabled()); });
    form->WorkingArea1Click();
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(doc().Circuit.LaneFactor, 1);
}

TEST_F(SettingsCommands, CancelAndInvalidFieldsChangeNothing) {
    const int width = doc().WorkWidth;
    answerNext([](QDialog& d) { static_cast<TForm2&>(d).Edit1->setText("700"); }, false);
    form->WorkingArea1Click();
    EXPECT_EQ(doc().WorkWidth, width);

    // OK with an empty field keeps the dialog open and says why.
    answerNext([](QDialog& d) {
        auto& f = static_cast<TForm2&>(d);
        f.Edit1->setText("700");
        f.Edit3->clear();
    });
    form->WorkingArea1Click();
    EXPECT_EQ(doc().WorkWidth, width);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.constFirst(), "Every field needs a number within its limits.");
}

TEST_F(SettingsCommands, LanguageSwitchRelabelsMenusAndRenamesUntitled) {
    doc().Language = LangSpanish;
    form->ApplyWindowTexts();
    doc().Circuit.CircuitName = Text(LangSpanish, 73);
    answerNext([](QDialog& d) { static_cast<TForm2&>(d).ComboBox1->setCurrentIndex(1); });
    form->WorkingArea1Click();
    EXPECT_EQ(doc().Language, LangEnglish);
    EXPECT_EQ(doc().Circuit.CircuitName, "Untitled");
    EXPECT_EQ(form->control("WorkingArea1")->text(), Text(LangEnglish, 36));
    EXPECT_EQ(form->Form2->windowTitle(), "Options");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Open");

    // Back to Spanish: Qt's own dialogs follow.
    answerNext([](QDialog& d) { static_cast<TForm2&>(d).ComboBox1->setCurrentIndex(0); });
    form->WorkingArea1Click();
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "&Abrir");
}

TEST_F(SettingsCommands, DimensionsOfAnEmptyCircuit) {
    answerNext([](QDialog&) {});
    form->CircuitDimensions1Click();
    const auto& labels = form->Form4->Labels;
    EXPECT_EQ(labels[1]->text(), "Lenght: 0 cm");
    EXPECT_EQ(labels[3]->text(), "Lane 1: 0 cm");
    EXPECT_EQ(labels[5]->text(), "Lane 3: ");
    EXPECT_FALSE(labels[5]->isEnabled());
    EXPECT_EQ(labels[11]->text(), "Mean Lane Length: 0 cm");
    EXPECT_EQ(labels[12]->text(), "Distance: -");
    EXPECT_EQ(labels[13]->text(), "Angle: -");
    EXPECT_EQ(labels[14]->text(), "Compactness: 0 %");
}

TEST_F(SettingsCommands, LapTimesFollowTheSliders) {
    doc().Circuit.AppendPiece(StandardCurve, 0, BrandNinco);
    doc().Circuit.Relayout(0);
    QString slow, fast;
    answerNext([&](QDialog& d) {
        auto& f = static_cast<TForm14&>(d);
        f.CheckBox1->setChecked(true);
        f.TrackBar1->setValue(0);
        slow = f.LaneLabels[0]->text();
        f.TrackBar1->setValue(4);
        fast = f.LaneLabels[0]->text();
        EXPECT_EQ(f.LaneLabels[2]->text(), "Lane 3: ");
    });
    form->ToolButton61Click();
    EXPECT_EQ(slow, "Lane 1: 0.15 s"); // sqrt(286.5) x pi/4 / sqrt(8000) = 0.1486
    EXPECT_EQ(fast, "Lane 1: 0.11 s"); // ... / sqrt(16000) = 0.1051
}

TEST_F(SettingsCommands, PrintedDrawingGoesToThePrinterAndTheZoomComesBack) {
    doc().Circuit.AppendPiece(StandardStraight, 0, BrandNinco);
    doc().Circuit.Relayout(0);
    const double zoom = doc().Circuit.Zoom;
    const QString pdf = inFolder("drawing.pdf");
    form->Printer->setOutputFormat(QPrinter::PdfFormat);
    form->Printer->setOutputFileName(pdf);
    answerNext([](QDialog&) {});
    form->ToolButton53Click();
    EXPECT_EQ(doc().Circuit.Zoom, zoom);
    EXPECT_TRUE(messages.isEmpty());
    // The work area fills the page's width: the grid reaches both sides and
    // stops two thirds of the width down; below it only the caption.
    const QImage page = renderPdf(pdf);
    ASSERT_FALSE(page.isNull());
    const int w = page.width();
    EXPECT_GT(inkIn(page, QRect(w / 10, 0, w * 8 / 10, w * 6 / 10)), 0.02);
    EXPECT_EQ(inkIn(page, QRect(0, w * 3 / 4, w, page.height() - w * 3 / 4)), 0);

    // A file that cannot be written is reported; the zoom is still restored.
    const QString nowhere = inFolder("no/such/folder/x.pdf");
    form->Printer->setOutputFileName(nowhere);
    form->ToolButton53Click();
    EXPECT_EQ(doc().Circuit.Zoom, zoom);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.constFirst(), "Cannot write \"" + nowhere + "\": No such file or directory");
}

// The printer setup's colour mode holds for a printout to a PDF file: in
// grayscale every colour and picture (the emblem) comes out gray.
TEST_F(SettingsCommands, APrintoutFollowsThePrintersColourMode) {
    doc().Circuit.AppendPiece(StandardCurve, 0, BrandNinco);
    doc().Circuit.Relayout(0);
    form->Printer->setOutputFormat(QPrinter::PdfFormat);
    for (const auto mode : {QPrinter::Color, QPrinter::GrayScale}) {
        SCOPED_TRACE(mode == QPrinter::Color ? "colour" : "grayscale");
        const QString pdf = inFolder(mode == QPrinter::Color ? "colour.pdf" : "gray.pdf");
        form->Printer->setOutputFileName(pdf);
        form->Printer->setColorMode(mode);
        answerNext([](QDialog&) {});
        form->ToolButton53Click();
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(pdfColourModeFault(pdf, mode == QPrinter::GrayScale), "");
    }
}

// Qt keeps a printer whose start failed marked as printing: it refuses a
// new output file. The fresh printer that replaces it keeps its settings
// and takes one.
TEST(FreshPrinter, ReplacesAPrinterThatCouldNotStart) {
    QPrinter stuck(QPrinter::HighResolution);
    stuck.setOutputFormat(QPrinter::PdfFormat);
    stuck.setPageOrientation(QPageLayout::Landscape);
    stuck.setDocName(QStringLiteral("Oval"));
    QPainter painter;
    ASSERT_FALSE(painter.begin(&stuck));

    const std::unique_ptr<QPrinter> fresh = FreshPrinterLike(stuck);
    EXPECT_TRUE(NeedsOutputFile(*fresh));
    EXPECT_EQ(fresh->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(fresh->docName(), QStringLiteral("Oval"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("x.pdf"));
    fresh->setOutputFileName(pdf);
    EXPECT_FALSE(NeedsOutputFile(*fresh));
    ASSERT_TRUE(painter.begin(fresh.get()));
    painter.end();
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(SettingsCommands, CancelledPrintPrintsNothing) {
    const QString pdf = inFolder("none.pdf");
    form->Printer->setOutputFormat(QPrinter::PdfFormat);
    form->Printer->setOutputFileName(pdf);
    answerNext([](QDialog&) {}, false);
    form->ToolButton53Click();
    EXPECT_FALSE(QFile::exists(pdf));
}

// Qt's PDF writer does not report a failed write: both printouts are drawn
// in memory and written whole or not at all.
TEST_F(SettingsCommands, PrintoutToAFileOnAFullDiskKeepsTheOldFileAndSaysWhy) {
    doc().Circuit.AppendPiece(StandardStraight, 0, BrandNinco);
    doc().Circuit.Relayout(0);
    const QString pdf = inFolder("kept.pdf");
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old printout");
    }
    form->Printer->setOutputFormat(QPrinter::PdfFormat);
    form->Printer->setOutputFileName(pdf);
    for (const int item : {0, 1}) { // the drawing, the track list
        answerNext([item](QDialog& d) {
            static_cast<TForm10&>(d)
                .RadioGroup1->findChildren<QRadioButton*>()
                .at(item)
                ->setChecked(true);
        });
        const QString shown = underFileSizeLimit(100, [&] {
            form->control(QStringLiteral("Print1"))->trigger();
            return messages.join('|');
        });
        EXPECT_EQ(shown, "Cannot write \"" + pdf + "\": File too large") << item;
        QFile kept(pdf);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "old printout") << item;
    }
}

TEST_F(SettingsCommands, OwnMessagesAndTheAboutTextFollowTheLanguage) {
    InfoMessage full;
    SetOwnText(full, OwnText::CircuitFull);
    form->ShowMessage(full);
    doc().Language = LangSpanish;
    form->ApplyWindowTexts();
    form->ShowMessage(full);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], "A circuit holds at most 300 pieces.");
    EXPECT_EQ(messages[1], QString::fromUtf8("Un circuito admite como máximo 300 tramos."));
    EXPECT_EQ(form->AboutBox->Tagline->text(),
              QString::fromUtf8("Veramo, planificador de circuitos de slot"));
}

TEST_F(SettingsCommands, TrackListPrintout) {
    doc().Circuit.AppendPiece(StandardStraight, 0, BrandNinco);
    doc().Circuit.AppendPiece(StandardCurve, 0, BrandNinco);
    const QString pdf = inFolder("list.pdf");
    form->Printer->setOutputFormat(QPrinter::PdfFormat);
    form->Printer->setOutputFileName(pdf);
    answerNext([](QDialog& d) {
        static_cast<TForm10&>(d).RadioGroup1->findChildren<QRadioButton*>().at(1)->setChecked(true);
    });
    form->ToolButton53Click();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(form->Form10->choice(), TForm10::TrackList);
    // Lines of text in the page's top left, nothing in its lower half.
    const QImage page = renderPdf(pdf);
    ASSERT_FALSE(page.isNull());
    const int w = page.width();
    const int h = page.height();
    EXPECT_GT(inkIn(page, QRect(0, 0, w / 2, h / 8)), 0.002);
    EXPECT_EQ(inkIn(page, QRect(0, h / 2, w, h / 2)), 0); // kept for the next printout
}

#include "form_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusTipEvent>

#include "common/testing/fifo_file.h"
#include "files/stock/stock_file.h"
#include "model/rounding.h"
#include "ui/image_view.h"
#include "ui/notes_form.h"
#include "ui/start_up.h"

namespace {

QString fixture(const char* name) {
    return QStringLiteral(FIXTURES_DIR "/ui/") + name;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A change to the circuit, as an insert command would make it.
void addPiece(PlannerDocument& doc) {
    doc.Circuit.AppendPiece(StandardStraight, 0, BrandNinco);
    doc.Circuit.Relayout(0);
    doc.Circuit.Modified = 1;
}

} // namespace

TEST_F(FormTest, StartsWithTheDefaultWorkArea) {
    EXPECT_EQ(doc().WorkWidth, 3000);
    EXPECT_EQ(doc().WorkHeight, 2000);
    EXPECT_EQ(doc().Circuit.Zoom, 5);
    EXPECT_EQ(doc().Circuit.Count(), 0);
    form->FormActualize();
    EXPECT_EQ(doc().MinZoom, 3);
    EXPECT_EQ(form->Image1->size(), QSize(600, 400));
    EXPECT_EQ(form->Image4->geometry(), QRect(595, 395, 5, 5));
    // The corner handle is a black square, not a hole in the drawing.
    form->show();
    const QImage handle = form->Image4->grab().toImage();
    EXPECT_EQ(handle.pixelColor(2, 2), QColor(Qt::black));
}

TEST_F(FormTest, CaptionAndStatusOfEmptyAndOnePieceCircuits) {
    form->FormActualize();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Veramo - Untitled"));
    EXPECT_EQ(form->panel(2)->text(), QStringLiteral("0 x 0 cm"));
    EXPECT_EQ(form->panel(3)->text(), QStringLiteral("0 + 0 cm"));

    openPath = fixture("one_piece.VMC");
    form->FileOpen1Execute();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Veramo - Test"));
    EXPECT_EQ(form->panel(2)->text(), QStringLiteral("40 x 18 cm"));
    EXPECT_EQ(form->panel(3)->text(), QStringLiteral("40 + 40 cm"));
    EXPECT_EQ(form->Form11->notesText(),
              QStringLiteral("Bring the lap counter\nand two controllers"));
    EXPECT_EQ(doc().UndoCircuit.Count(), 1);
}

TEST_F(FormTest, ZoomBelowTheMinimumIsRaisedAtTheRefresh) {
    doc().Circuit.Zoom = 2;
    form->FormActualize();
    EXPECT_EQ(doc().Circuit.Zoom, 3);
    doc().Circuit.Zoom = 25;
    form->FormActualize();
    EXPECT_EQ(doc().Circuit.Zoom, 25);
    doc().WorkWidth = doc().WorkHeight = 12000;
    form->FormActualize();
    EXPECT_EQ(doc().MinZoom, 7);
    EXPECT_EQ(form->Image1->size(), QSize(480, 480));
}

// A circuit read with a zoom below the minimum is drawn at the raised zoom:
// its outlines in pixels follow the new scale.
TEST_F(FormTest, RaisedZoomRescalesThePieces) {
    doc().Circuit.Zoom = 1;
    addPiece(doc());
    addPiece(doc());
    ASSERT_EQ(doc().Circuit.Piece(2).ScreenPoints[9],
              QPoint(800, 0) + QPoint(rnd(doc().Circuit.StartX), rnd(doc().Circuit.StartY)));
    form->FormActualize();
    ASSERT_EQ(doc().Circuit.Zoom, 3);
    for (int i = 1; i <= doc().Circuit.Count(); ++i) {
        const TTrack& p = doc().Circuit.Piece(i);
        for (int k = 1; k <= OutlinePointCount; ++k) {
            EXPECT_EQ(p.ScreenPoints[k].x(), rnd(p.WorldPoints[k].x() / 3)) << i << " " << k;
            EXPECT_EQ(p.ScreenPoints[k].y(), rnd(p.WorldPoints[k].y() / 3)) << i << " " << k;
        }
    }
}

TEST_F(FormTest, NewCircuitsAreNumbered) {
    // The tool button and the menu item both run File New.
    form->control(QStringLiteral("ToolButton9"))->trigger();
    EXPECT_EQ(doc().Circuit.CircuitName, QStringLiteral("Untitled 1"));
    form->control(QStringLiteral("FileNewItem"))->trigger();
    EXPECT_EQ(doc().Circuit.CircuitName, QStringLiteral("Untitled 2"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Veramo - Untitled 2"));
    EXPECT_EQ(questions, 0);

    // An abandoned New still uses up its number.
    addPiece(doc());
    answer = TForm9::Cancel;
    form->FileNew1Execute();
    EXPECT_EQ(doc().Circuit.Count(), 1);
    EXPECT_EQ(doc().Circuit.CircuitName, QStringLiteral("Untitled 2"));
    answer = TForm9::No;
    form->FileNew1Execute();
    EXPECT_EQ(doc().Circuit.Count(), 0);
    EXPECT_EQ(doc().Circuit.CircuitName, QStringLiteral("Untitled 4"));
}

TEST_F(FormTest, NewStartsAFreshCircuitAndClearsTheNotes) {
    form->Form11->setNotesText(QStringLiteral("old notes"));
    doc().WorkWidth = 12000;
    doc().WorkHeight = 12000;
    doc().TemplateBitmap = QImage(10, 10, QImage::Format_RGB32);
    form->FileNew1Execute();
    EXPECT_EQ(doc().WorkWidth, 3000);
    EXPECT_EQ(doc().WorkHeight, 2000);
    // The zoom allowed for the previous area still counts.
    EXPECT_EQ(doc().Circuit.Zoom, 7);
    EXPECT_TRUE(doc().TemplateBitmap.isNull());
    EXPECT_TRUE(form->Form11->notesText().isEmpty());
}

TEST_F(FormTest, NewWithYesSavesFirst) {
    addPiece(doc());
    answer = TForm9::Yes;
    savePath = inFolder("first.VMC");
    form->FileNew1Execute();
    EXPECT_TRUE(QFile::exists(savePath));
    EXPECT_EQ(doc().Circuit.Count(), 0);

    // Yes and then a cancelled save dialog: nothing happens.
    addPiece(doc());
    savePath.clear();
    form->FileNew1Execute();
    EXPECT_EQ(doc().Circuit.Count(), 1);
}

TEST_F(FormTest, SaveProposesTheCircuitName) {
    addPiece(doc());
    doc().Circuit.CircuitName = QStringLiteral("Monza");
    savePath = inFolder("Monza.VMC");
    EXPECT_TRUE(form->FileSave1Execute());
    ASSERT_EQ(proposals.size(), 1);
    EXPECT_TRUE(proposals[0].endsWith(QStringLiteral("/Monza")));
    EXPECT_EQ(doc().Circuit.Modified, 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Veramo - Monza"));
    EXPECT_TRUE(readAll(savePath).startsWith("Monza\r5\r1\r"));

    // A cancelled dialog changes nothing.
    savePath.clear();
    addPiece(doc());
    EXPECT_FALSE(form->FileSave1Execute());
    EXPECT_EQ(doc().Circuit.Modified, 1);
}

TEST_F(FormTest, OpenOnAModifiedCircuit) {
    addPiece(doc());
    openPath = fixture("one_piece.VMC");
    answer = TForm9::Cancel;
    form->FileOpen1Execute();
    EXPECT_EQ(openDialogs, 0);

    // Yes and a cancelled save dialog keep the changes: no Open.
    answer = TForm9::Yes;
    savePath.clear();
    form->FileOpen1Execute();
    EXPECT_EQ(openDialogs, 0);
    EXPECT_EQ(doc().Circuit.CircuitName, QStringLiteral("Untitled"));

    answer = TForm9::No;
    form->FileOpen1Execute();
    EXPECT_EQ(openDialogs, 1);
    EXPECT_EQ(doc().Circuit.CircuitName, QStringLiteral("Test"));
    EXPECT_EQ(doc().Circuit.Modified, 0);
}

TEST_F(FormTest, ABrokenFileIsReportedAndTheCircuitKept) {
    addPiece(doc());
    addPiece(doc());
    doc().Circuit.Modified = 0;
    const QString broken = inFolder("broken.VMC");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Broken\r5\r1\rabc\r");
    f.close();
    openPath = broken;
    form->FileOpen1Execute();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(doc().Circuit.Count(), 2);
    EXPECT_EQ(doc().Circuit.CircuitName, QStringLiteral("Untitled"));
}

// A template that is there but is no picture (a file of something else, a
// folder, a pipe) cannot be read, which is what the message says, rather
// than that it cannot be found.
TEST_F(FormTest, ATemplateThatCannotBeReadIsReported) {
    const QString picture = inFolder("plan.bmp");
    QFile bad(picture);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    const QString folderName = inFolder("folder.bmp");
    ASSERT_TRUE(QDir().mkdir(folderName));
    const FifoFile pipe(inFolder("fifo.BMP"), readAll(fixture("one_piece.VMC")));
    ASSERT_TRUE(pipe.made());

    for (const QString& name : {picture, folderName, pipe.path()}) {
        SCOPED_TRACE(name.toStdString());
        // The fixture with this picture as its template, shown.
        QByteArray bytes = readAll(fixture("one_piece.VMC"));
        const int templateLine = bytes.indexOf("2000\r") + 5;
        bytes.replace(templateLine, 5, name.toUtf8() + "\r\n1\r\n");
        const QString path = inFolder("with_template.VMC");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();

        messages.clear();
        openPath = path;
        form->FileOpen1Execute();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QStringLiteral("The template picture \"%1\" could not be read; the "
                                              "circuit is shown without it.")
                                   .arg(name));
        EXPECT_TRUE(doc().TemplateBitmap.isNull());
        EXPECT_EQ(doc().Circuit.Count(), 1);
        EXPECT_EQ(form->Image1->size(), QSize(600, 400));
        // Nothing is shown, and Show Template does not say otherwise.
        EXPECT_EQ(doc().Circuit.ShowTemplate, 0);
        EXPECT_FALSE(form->control(QStringLiteral("ToolButton42"))->isChecked());
    }
}

// Open Template with a picture that cannot be read keeps the template shown
// before, as its message says.
TEST_F(FormTest, AFailedOpenTemplateKeepsTheTemplateShownBefore) {
    const QString good = inFolder("good.png");
    QImage before(30, 20, QImage::Format_RGB32);
    before.fill(Qt::red);
    ASSERT_TRUE(before.save(good));
    const QString bad = inFolder("bad.png");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();

    QString chosen = good;
    form->dialogs.chooseTemplateFile = [&] { return chosen; };
    form->control(QStringLiteral("OpenTemplate1"))->trigger();
    ASSERT_EQ(doc().TemplateBitmap.size(), QSize(30, 20));
    chosen = bad;
    doc().Language = LangSpanish;
    form->control(QStringLiteral("OpenTemplate1"))->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QString::fromUtf8("No se pudo leer la plantilla \"%1\"; se sigue "
                                             "mostrando la plantilla anterior.")
                               .arg(bad));
    EXPECT_EQ(doc().TemplateBitmap.size(), QSize(30, 20));
    EXPECT_EQ(doc().Circuit.TemplateFile, good);
    EXPECT_EQ(doc().Circuit.ShowTemplate, 1);
}

// A bitmap whose header promises more than can be shown is refused as too
// large, in the language of the interface, before it is decoded: also one
// so large that the image reader will not read its header.
TEST_F(FormTest, ATemplateTooLargeToShowIsRefusedInTheProgramsLanguage) {
    struct Case {
        int language, width, height;
        const char* words;
    };
    const Case cases[] = {{LangSpanish, 16000, 16000, "es demasiado grande"},
                          {LangEnglish, 16000, 16000, "is too large to show"},
                          {LangSpanish, 40000, 30000, "es demasiado grande"},
                          {LangEnglish, -40000, -30000, "could not be read"}};
    const QString picture = inFolder("huge.BMP");
    form->dialogs.chooseTemplateFile = [&] { return picture; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        {
            QFile f(picture);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            QDataStream out(&f);
            out.setByteOrder(QDataStream::LittleEndian);
            out.writeRawData("BM", 2);
            out << quint32(54) << quint32(0) << quint32(54); // file header, then 24 bits a pixel
            out << quint32(40) << qint32(c.width) << qint32(c.height) << quint16(1) << quint16(24);
            out << quint32(0) << quint32(0) << qint32(2835) << qint32(2835) << quint32(0)
                << quint32(0);
        }
        messages.clear();
        doc().Language = c.language;
        form->control(QStringLiteral("OpenTemplate1"))->trigger();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QLatin1String(c.words))) << messages[0].toStdString();
        if (c.width > 0) {
            EXPECT_TRUE(messages[0].contains(QStringLiteral("%1 x %2").arg(c.width).arg(c.height)));
        }
        EXPECT_TRUE(doc().TemplateBitmap.isNull());
        EXPECT_TRUE(doc().Circuit.TemplateFile.isEmpty());
    }
}

TEST_F(FormTest, CloseQueryAnswers) {
    const QString stock = inFolder("Veramo Stock.VMs");
    doc().StockList.Counts[BrandNINCO][0] = 10;
    addPiece(doc());

    // Cancel: the program goes on and nothing is written.
    answer = TForm9::Cancel;
    EXPECT_FALSE(form->FormCloseQuery());
    EXPECT_FALSE(QFile::exists(stock));

    // Yes and a cancelled save dialog: the program stays open.
    answer = TForm9::Yes;
    savePath.clear();
    EXPECT_FALSE(form->FormCloseQuery());
    EXPECT_FALSE(QFile::exists(stock));
    EXPECT_EQ(doc().Circuit.Count(), 1);

    // No: the stock file with the language, then close.
    answer = TForm9::No;
    EXPECT_TRUE(form->FormCloseQuery());
    TTrackList back;
    int language = 1;
    EXPECT_TRUE(LoadStock(stock, back, language).isEmpty());
    EXPECT_EQ(language, LangEnglish);
    EXPECT_EQ(back.Counts[BrandNINCO][0], 10);
    EXPECT_EQ(questions, 3);
}

TEST_F(FormTest, CloseQueryYesSavesCircuitAndStock) {
    addPiece(doc());
    answer = TForm9::Yes;
    savePath = inFolder("last.VMC");
    EXPECT_TRUE(form->FormCloseQuery());
    EXPECT_TRUE(QFile::exists(savePath));
    EXPECT_TRUE(QFile::exists(inFolder("Veramo Stock.VMs")));
}

// A save that fails is reported and the program stays open with the circuit.
TEST_F(FormTest, CloseQueryYesWithAFailedSaveStaysOpen) {
    addPiece(doc());
    answer = TForm9::Yes;
    savePath = inFolder("no-such-folder/last.VMC");
    EXPECT_FALSE(form->FormCloseQuery());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("last.VMC")));
    EXPECT_EQ(doc().Circuit.Count(), 1);
    EXPECT_EQ(doc().Circuit.Modified, 1);
}

TEST_F(FormTest, UnchangedCircuitClosesWithoutAQuestion) {
    EXPECT_TRUE(form->FormCloseQuery());
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(readAll(inFolder("Veramo Stock.VMs")).startsWith("2\r\n"));
}

// The file's code page lacks some characters: a save that writes '?' for
// them says so, once; one that does not says nothing.
TEST_F(FormTest, ASaveThatReplacesCharactersSaysSoOnce) {
    addPiece(doc());
    savePath = inFolder("notes.VMC");
    const std::pair<QString, int> cases[] = {
        {QString::fromUtf8("Curva € y chicane, ¿sí?"), 0},
        {QString::fromUtf8("Lap → 12 s, Ω ≈ 漢字"), 1},
    };
    for (const auto& [notes, said] : cases) {
        SCOPED_TRACE(notes.toStdString());
        messages.clear();
        form->Form11->setNotesText(notes);
        ASSERT_TRUE(form->FileSave1Execute());
        ASSERT_EQ(messages.size(), said);
        if (said) {
            EXPECT_EQ(messages[0], "\"notes.VMC\" is written in the Windows code page, which "
                                   "lacks some of the characters of the circuit's notes, name or "
                                   "template path: each of them was written as \"?\".");
        }
    }
    EXPECT_TRUE(readAll(savePath).endsWith("Lap ? 12 s, ? ? ??\r\n"));
}

// Notes typed by the user are a change: closing asks before they are lost.
// Notes put in by New or Open are not.
TEST_F(FormTest, TypedNotesAreAChangeToSave) {
    form->Form11->setNotesText(QStringLiteral("from a file"));
    EXPECT_EQ(doc().Circuit.Modified, 0);
    form->Form11->Memo1->insertPlainText(QStringLiteral(" and typed"));
    EXPECT_EQ(doc().Circuit.Modified, 1);
    answer = TForm9::Cancel;
    EXPECT_FALSE(form->FormCloseQuery());
    EXPECT_EQ(questions, 1);

    answer = TForm9::No;
    form->FileNew1Execute();
    EXPECT_EQ(form->Form11->notesText(), QString());
    EXPECT_EQ(doc().Circuit.Modified, 0);
}

TEST_F(FormTest, StockThatCannotBeWrittenIsReportedAndTheProgramCloses) {
    // A folder where the stock file goes: nothing can replace it.
    QFile::remove(inFolder(QStringLiteral("Veramo Stock.VMs")));
    ASSERT_TRUE(QDir().mkpath(inFolder(QStringLiteral("Veramo Stock.VMs"))));
    EXPECT_TRUE(form->FormCloseQuery());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Veramo Stock.VMs")));
}

TEST_F(FormTest, MenuAndToolTextsFollowTheLanguage) {
    QAction* open = form->control(QStringLiteral("ToolButton1"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->toolTip(), QStringLiteral("Open"));
    EXPECT_EQ(open->statusTip(), QStringLiteral("Opens a circuit from disk"));
    QAction* openItem = form->control(QStringLiteral("FileOpenItem"));
    EXPECT_EQ(openItem->text(), QStringLiteral("Open"));
    EXPECT_EQ(openItem->statusTip(), QStringLiteral("Loads a circuit from disk"));
    EXPECT_EQ(openItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(form->menu(QStringLiteral("Tracks1"))->title(), QStringLiteral("Tools"));

    doc().Language = LangSpanish;
    form->ApplyWindowTexts();
    EXPECT_EQ(open->toolTip(), QStringLiteral("Abrir"));
    EXPECT_EQ(open->statusTip(), QStringLiteral("Abre un circuito desde disco"));
    EXPECT_EQ(form->menu(QStringLiteral("File1"))->title(), QStringLiteral("Archivo"));
    EXPECT_EQ(form->control(QStringLiteral("Notes1"))->text(), QStringLiteral("Notas..."));
}

TEST_F(FormTest, LongHintsGoToTheFirstPanel) {
    form->FormActualize();
    QStatusTipEvent tip(QStringLiteral("Creates a new circuit"));
    QCoreApplication::sendEvent(form.get(), &tip);
    EXPECT_EQ(form->panel(0)->text(), QStringLiteral("Creates a new circuit"));
    EXPECT_EQ(form->panel(2)->text(), QStringLiteral("0 x 0 cm"));
}

TEST_F(FormTest, NotesWindowShowsAndHides) {
    form->show();
    form->ToolButton55Click();
    EXPECT_TRUE(form->Form11->isVisible());
    // Typing stops at the limit; what was typed last is taken back.
    QPlainTextEdit* memo = form->Form11->Memo1;
    memo->insertPlainText(QString(TForm11::MaxLength - 1, u'x'));
    memo->insertPlainText(QStringLiteral("abc"));
    EXPECT_EQ(form->Form11->notesText(), QString(TForm11::MaxLength - 1, u'x') + u'a');
    form->Form11->Button1Click();
    EXPECT_FALSE(form->Form11->isVisible());
    EXPECT_EQ(form->Form11->notesText().size(), TForm11::MaxLength);
}

// Longer notes from a file are kept whole; typing cannot make them longer.
TEST_F(FormTest, LongNotesFromAFileAreKept) {
    const QString notes = QString(600, u'x');
    form->Form11->setNotesText(notes);
    EXPECT_EQ(form->Form11->notesText(), notes);
    QPlainTextEdit* memo = form->Form11->Memo1;
    memo->moveCursor(QTextCursor::Start);
    memo->insertPlainText(QStringLiteral("y"));
    EXPECT_EQ(form->Form11->notesText(), notes);
    memo->moveCursor(QTextCursor::End);
    memo->textCursor().deletePreviousChar();
    memo->insertPlainText(QStringLiteral("yz"));
    // What was deleted cannot be typed back while the notes are too long.
    EXPECT_EQ(form->Form11->notesText(), QString(599, u'x'));
}

TEST_F(FormTest, RefreshAppliesTheEnablingTableToTheControlsPresent) {
    QAction* insert = form->control(QStringLiteral("ToolButton24"));
    QAction* grid = form->control(QStringLiteral("ToolButton18"));
    ASSERT_TRUE(insert && grid);
    form->FormActualize();
    EXPECT_TRUE(insert->isEnabled());
    EXPECT_TRUE(grid->isChecked());

    for (int i = 0; i < MaxPieces; ++i)
        doc().Circuit.AppendPiece(StandardStraight, 0, BrandNinco);
    doc().Circuit.Relayout(0);
    doc().Circuit.ShowGrid = 0;
    form->FormActualize();
    EXPECT_FALSE(insert->isEnabled());
    EXPECT_FALSE(grid->isChecked());
    EXPECT_TRUE(grid->isEnabled());
}

// A stock file that could not be read at start is not written over at exit
// unless the user says so.
TEST_F(FormTest, UnreadStockIsWrittenOnlyWhenTheUserAgrees) {
    const QString stock = inFolder("Veramo Stock.VMs");
    const QByteArray broken = writeUnreadStock();
    int asked = 0;
    bool agree = false;
    form->dialogs.askOverwriteStock = [&] {
        ++asked;
        return agree;
    };
    EXPECT_TRUE(form->FormCloseQuery());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(readAll(stock), broken);

    agree = true;
    doc().StockList.Counts[BrandSCX][0] = 4;
    EXPECT_TRUE(form->FormCloseQuery());
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(readAll(stock).startsWith("2\r\n4\r\n0\r\n"));
    EXPECT_FALSE(doc().StockUnread);
    // Once written, no more questions.
    EXPECT_TRUE(form->FormCloseQuery());
    EXPECT_EQ(asked, 2);
}

TEST_F(FormTest, StartUpKeepsTheCountsReadBeforeABadLine) {
    QFile f(inFolder("Veramo Stock.VMs"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("2\r\n4\r\nfour\r\n");
    f.close();
    std::unique_ptr<TVeramoForm> started(StartVeramo(false));
    EXPECT_TRUE(started->Document.StockUnread);
    EXPECT_EQ(started->Document.Language, LangEnglish);
    EXPECT_EQ(started->Document.StockList.Counts[BrandSCX][0], 4);
}

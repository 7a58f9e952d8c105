// The windows' captions from a language file named on the command line.
#include "common/form_row_label.h"
#include "common/program_folder.h"
#include "common/recorded_prompts.h"
#include "common/testing/fifo_file.h"
#include "race/driver_roster.h"
#include "race/race_texts.h"
#include "race/session/race_session.h"
#include "ui/dialogs/frm_drivers.h"
#include "ui/dialogs/frm_edit_driver.h"
#include "ui/dialogs/frm_finish.h"
#include "ui/dialogs/frm_results.h"
#include "ui/dialogs/frm_start.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_pause.h"
#include "ui/main/lane_rows.h"
#include "ui/main/modal_script.h"
#include "ui/main/xlq_windows.h"
#include "ui/real_input.h"
#include "ui/settings/frm_settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Line n of the test files reads "Ln", so every caption tells its line.
QByteArray numberedLines(int count, const std::map<int, QString>& own = {}) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += (own.count(i) ? own.at(i) : QString("L%1").arg(i)).toLatin1() + "\r\n";
    return bytes;
}

class LanguageWindows : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override { windows.reset(); }
    void write(const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Creates the windows and shows the main window once (its captions
    // come at the first showing).
    XlqWindows& start(const QStringList& arguments) {
        windows = createXlqWindows(arguments);
        windows->main->setQuietStart(true);
        windows->main->show();
        return *windows;
    }
    ProgramFolder dir;
    std::unique_ptr<XlqWindows> windows;
};

} // namespace

TEST_F(LanguageWindows, EveryWindowTakesItsLines) {
    write("full.lng", numberedLines(101));
    XlqWindows& w = start({"full.lng"});
    TFrmSettings& s = *w.settings;
    TFrmMain& m = *w.main;
    struct Case {
        QString shown;
        QString expected;
    };
    const std::vector<Case> cases{
        // Settings dialog.
        {s.windowTitle(), "L4"},
        {s.Tabs->tabText(0), "L31"},
        {s.Tabs->tabText(3), "L96"},
        {s.Tabs->tabText(4), "L86"},
        {formRowLabel(s.RaceLen), "L34"},
        {s.LapMode->text(), "L35"},
        {formRowLabel(s.FalseDelay), "L74"},
        {s.ShowSettings->text(), "L39"},
        {formRowLabel(s.InvInput), "L42"},
        {s.PortSel->itemText(1), "L60"},
        {formRowLabel(s.chkIndPwr), "L84"},
        {s.QtyLanes->itemText(0), "L50"},
        {s.QtyLanes->itemText(7), "L57"},
        {s.lblCol->text(), "L46"},
        {formRowLabel(s.ColourL[2]), "L47"},
        {formRowLabel(s.ColourL[7]), "L48"},
        {formRowLabel(s.ChkFullScreen), "L95"},
        {formRowLabel(s.Sound[0]), "L100"},
        {formRowLabel(s.Sound[1]), "L76"},
        {formRowLabel(s.Sound[2]), "L71"},
        {formRowLabel(s.Sound[6]), "L80"},
        {formRowLabel(s.Sound[7]), "L75"},
        {formRowLabel(s.Posn[7]), "L68"},
        {formRowLabel(s.ChkRotation), "L69"},
        {s.OKBtn->text(), "L20"},
        {s.CancelBtn->text(), "L21"},
        // Driver list and the driver edit dialog.
        {w.drivers->windowTitle(), "L23"},
        {w.drivers->CarPanelHead->text(), "L22"},
        {w.drivers->cmdSaveAs->text(), "L92"},
        {w.drivers->cmdLoad->text(), "L82"},
        {w.drivers->cmdAdd->text(), "L17"},
        {w.drivers->CmdDelete->text(), "L19"},
        {w.drivers->cmdCancel->text(), "L21"},
        {w.drivers->editDriver()->windowTitle(), "L24"},
        {w.drivers->editDriver()->Label1->text(), "L22"},
        {w.drivers->editDriver()->cmdOK->text(), "L20"},
        // Finish and start dialogs.
        {w.finish->windowTitle(), "L90"},
        {w.finish->CmdOK->text(), "L20"},
        {w.start->selHeatLabel->text(), "L94"},
        {w.start->cmdCancel->text(), "L21"},
        {w.session->texts.NoneText, "L58"},
        {startCaption(w.session->texts, false, false, 0, 0), "L98"},
        {startCaption(w.session->texts, true, false, 1, 1), "L99"},
        {startCaption(w.session->texts, true, true, 2, 6), "L97 2 L83 6"},
        // Results window.
        {w.results->windowTitle(), "L25"},
        {w.results->PageControl->tabText(0), "L85"},
        {w.results->PageControl->tabText(1), "L73"},
        {w.results->PageControl->tabText(2), "L81"},
        {w.results->ResultsView->headerItem()->text(0), "L26"},
        {w.results->ResultsView->headerItem()->text(4), "L13"},
        {w.results->ResultsView->headerItem()->text(6), "L30"},
        {w.results->EventView->headerItem()->text(0), "L72"},
        {w.results->EventView->headerItem()->text(7), "L86"},
        {w.results->LapView->headerItem()->text(0), "L12"},
        {w.results->LapView->headerItem()->text(1), "1"},
        {w.results->LaneSel->itemText(0), "L10 1"},
        {w.results->LaneSel->itemText(7), "L10 8"},
        {w.results->CmdClose->text(), "L70"},
        {w.results->CmdSaveAs->text(), "L92"},
        {w.results->CmdPrint->text(), "L87"},
        // Pause dialog.
        {w.pause->windowTitle(), "L89"},
        {w.pause->CmdResume->text(), "L91"},
        {w.pause->CmdFinish->text(), "L88"},
        // Main window.
        {m.windowTitle(), "XLQ Lite v1.03 L16"},
        {m.Practice1->text(), "L1"},
        {m.Reset1->title(), "L5"},
        {m.Results1->text(), "L6"},
        {m.Exit1->text(), "L7"},
        {m.CurrentHeat1->text(), "L8"},
        {m.AllResults1->text(), "L9"},
        {m.cmdSettings->text(), "L4"},
        {m.cmdReset->text(), "L5"},
        {m.cmdExit->text(), "L7"},
        {m.lanes()->HP[1]->text(), "L10"},
        {m.lanes()->HP[2]->text(), " L11"},
        {m.lanes()->HP[6]->text(), "L15"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, c.expected) << "expected " << c.expected.toStdString();
}

TEST_F(LanguageWindows, WordsOfTheTitlesAndEmptyLines) {
    write("es.lng", numberedLines(101, {{16, "Carrera"},
                                        {10, "Carril"},
                                        {11, "Nombre"},
                                        {97, "Manga"},
                                        {83, "de"},
                                        {98, ""},
                                        {31, ""}}));
    XlqWindows& w = start({"es.lng"});
    EXPECT_EQ(w.main->windowTitle(), "XLQ Lite v1.03 Carrera");
    EXPECT_EQ(w.main->lanes()->HP[2]->text(), " Nombre");
    EXPECT_EQ(w.results->LaneSel->itemText(3), "Carril 4");
    EXPECT_EQ(startCaption(w.session->texts, true, true, 2, 6), "Manga 2 de 6");
    EXPECT_EQ(startCaption(w.session->texts, false, false, 0, 0), "Start Practice Session")
        << "an empty title falls back";
    EXPECT_EQ(w.settings->Tabs->tabText(0), "") << "an empty line gives an empty caption";
}

TEST_F(LanguageWindows, NoFileTwoArgumentsOrAPathKeepTheBuiltInCaptions) {
    write("es.lng", numberedLines(101));
    const std::vector<QStringList> cases{
        {}, {"es.lng", "es.lng"}, {dir.filePath("es.lng")}, {"../es.lng"}};
    for (const QStringList& arguments : cases) {
        XlqWindows& w = start(arguments);
        const std::string why = arguments.join(" ").toStdString();
        EXPECT_EQ(w.main->windowTitle(), "XLQ 2001 v1.03") << why;
        EXPECT_EQ(w.main->lanes()->HP[2]->text(), " Name") << why;
        EXPECT_EQ(w.settings->Tabs->tabText(0), "&Track") << why;
        EXPECT_EQ(w.settings->lblCol->text(), "Lane Colours (Click to select)") << why;
        EXPECT_EQ(w.main->languageMessage(), "") << why;
        EXPECT_EQ(w.results->LaneSel->itemText(0), "Lane 1") << why;
        EXPECT_EQ(w.pause->windowTitle(), "Race Paused") << why;
        EXPECT_EQ(w.session->texts.NoneText, "<None>") << why;
        EXPECT_EQ(startCaption(w.session->texts, true, true, 2, 6), "Start Heat 2 of 6") << why;
        windows.reset();
    }
}

TEST_F(LanguageWindows, AShortFileKeepsTheBuiltInCaptionsOfTheMissingLines) {
    write("short.lng", numberedLines(50));
    XlqWindows& w = start({"short.lng"});
    // The settings take lines 4 and 31 to 48 and keep the rest.
    EXPECT_EQ(w.settings->windowTitle(), "L4");
    EXPECT_EQ(w.settings->Tabs->tabText(2), "L33");
    EXPECT_EQ(w.settings->Tabs->tabText(3), "&Sound effects");
    EXPECT_EQ(formRowLabel(w.settings->Posn[0]), "1st position :");
    EXPECT_EQ(w.settings->QtyLanes->itemText(1), "2 Lanes");
    // The edit-driver dialog and the main window have all their lines.
    EXPECT_EQ(w.drivers->editDriver()->windowTitle(), "L24");
    EXPECT_EQ(w.main->windowTitle(), "XLQ Lite v1.03 L16");
    EXPECT_EQ(w.main->lanes()->HP[6]->text(), "L15");
    // The others keep what the file does not reach.
    EXPECT_EQ(w.drivers->cmdLoad->text(), "&Load");
    EXPECT_EQ(w.drivers->cmdAdd->text(), "L17");
    EXPECT_EQ(w.start->selHeatLabel->text(), "Select Heat :");
    EXPECT_EQ(w.finish->windowTitle(), "Race Positions");
    EXPECT_EQ(w.results->windowTitle(), "L25");
    EXPECT_EQ(w.results->CmdClose->text(), "&Close");
    EXPECT_EQ(w.pause->windowTitle(), "Race Paused");
    EXPECT_EQ(w.session->texts.NoneText, "<None>");
}

TEST_F(LanguageWindows, AShortFileIsReportedOnceAtStartUp) {
    write("short.lng", numberedLines(50));
    // No settings dialog at start-up, so that the first activation runs on
    // its own and shows what it has to say.
    write("XLQ.ini", "[Track]\r\nShow Settings=0\r\n");
    const QString said = "The language file short.lng ends before line 50; the captions from "
                         "line 50 on keep their built-in texts.";
    const auto shown = std::make_shared<QStringList>();
    windows = createXlqWindows({"short.lng"}, nullptr, recordedPrompts(shown));
    EXPECT_EQ(windows->main->languageMessage(), said);
    // No window should come up: one that does stays unanswered, and the
    // watchdog fails the test.
    ModalScript script([](QWidget*) {});
    EventLoopTurns turns;
    script.setWatchdog([&] { return turns.count(); }, 100000);
    bool started = false;
    QObject::connect(windows->main, &TFrmMain::startedUp, [&] { started = true; });
    windows->main->show();
    ASSERT_TRUE(script.runUntil([&] { return started; })) << script.failure().toStdString();
    ASSERT_FALSE(shown->isEmpty());
    EXPECT_EQ(shown->first(), said) << "before anything else";
    EXPECT_EQ(shown->count(said), 1) << "once for all the windows";

    // A complete file says nothing; an empty one ends before line 1.
    windows.reset();
    write("full.lng", numberedLines(101));
    EXPECT_EQ(createXlqWindows({"full.lng"})->main->languageMessage(), "");
    write("empty.lng", "");
    EXPECT_TRUE(
        createXlqWindows({"empty.lng"})->main->languageMessage().contains("before line 1;"));
}

TEST_F(LanguageWindows, LongCaptionsKeepTheBarsInsideTheWindow) {
    XlqWindows& plain = start({});
    const int builtInWidth = plain.main->width();
    windows.reset();

    std::map<int, QString> own;
    for (int line = 1; line <= 9; ++line)
        own[line] = "&" + QString(300, QChar('A' + line));
    own[3] = "&Pilotos"; // a short one stays whole
    write("long.lng", numberedLines(101, own));
    TFrmMain& m = *start({"long.lng"}).main;
    EXPECT_EQ(m.width(), builtInWidth);
    EXPECT_EQ(m.Drivers1->text(), "&Pilotos");
    EXPECT_TRUE(m.Practice1->text().endsWith(QChar(0x2026))) << "shortened with an ellipsis";
    EXPECT_TRUE(m.Practice1->text().startsWith("&B")) << "the accelerator stays";
    for (QAction* a : m.menuBar()->actions())
        EXPECT_LE(m.menuBar()->actionGeometry(a).right(), m.width()) << a->text().toStdString();
    auto* tools = m.findChild<QToolBar*>("ToolBar");
    for (QAction* a : tools->actions()) {
        const QWidget* button = tools->widgetForAction(a);
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->isVisible());
        EXPECT_LE(button->mapTo(&m, QPoint(button->width(), 0)).x(), m.width());
    }
    EXPECT_LE(m.Reset1->sizeHint().width(), m.width()) << "the drop-down too";
}

TEST_F(LanguageWindows, AFileTooLargeIsRefusedUnread) {
    // Sparse: it takes no room on the disk, and reading it would take long.
    QFile big(dir.filePath("big.lng"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(qint64(16) * 1024 * 1024));
    big.close();
    QString message;
    EXPECT_TRUE(LanguageFile::load(big.fileName(), &message).isEmpty());
    EXPECT_EQ(message, "The language file big.lng is too large (16777216 bytes) to be a "
                       "language file; the built-in captions are used.");
    XlqWindows& w = start({"big.lng"});
    EXPECT_EQ(w.main->languageMessage(), message);
    EXPECT_EQ(w.main->windowTitle(), "XLQ 2001 v1.03");
}

// A folder or a pipe named on the command line is no language file: the
// program says so, instead of passing over it in silence or waiting on the
// pipe for a writer.
TEST_F(LanguageWindows, AFolderOrAPipeIsRefusedWithItsReason) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.lng"));
    const FifoFile pipe(dir.filePath("pipe.lng"), numberedLines(101));
    ASSERT_TRUE(pipe.made());
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {{"folder.lng", "Is a directory"}, {"pipe.lng", "Not a regular file"}};
    for (const auto& c : cases) {
        XlqWindows& w = start({c.name});
        EXPECT_EQ(w.main->languageMessage(),
                  QString("The language file %1 cannot be read (%2); the built-in captions are "
                          "used.")
                      .arg(c.name, c.reason));
        EXPECT_EQ(w.main->windowTitle(), "XLQ 2001 v1.03");
        windows.reset();
    }
}

TEST_F(LanguageWindows, TheShippedFilesAreComplete) {
    for (const char* name : {"english.lng", "espanol.lng"}) {
        QFile f(QString(DATA_DIR) + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        write(name, f.readAll());
    }
    XlqWindows& en = start({"english.lng"});
    EXPECT_EQ(en.main->languageMessage(), "");
    EXPECT_EQ(en.main->windowTitle(), "XLQ Lite v1.03 English");
    EXPECT_EQ(en.settings->Tabs->tabText(3), "&Sound effects");
    EXPECT_EQ(startCaption(en.session->texts, true, true, 2, 6), "Start Heat 2 of 6");
    windows.reset();

    XlqWindows& es = start({"espanol.lng"});
    EXPECT_EQ(es.main->windowTitle(), QString::fromUtf8("XLQ Lite v1.03 Espa\xC3\xB1ol"));
    EXPECT_EQ(formRowLabel(es.settings->Sound[0]), "Sonido de salida :");
    EXPECT_EQ(startCaption(es.session->texts, true, true, 2, 6), "Manga 2 de 6");
    EXPECT_EQ(es.session->texts.NoneText, "<Ninguno>");
}

namespace {

bool hasAccelerator(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] != '&')
                return true;
            ++i;
        }
    }
    return false;
}

// Every caption that can carry an accelerator, keyed by its window and its
// place there (the windows are built alike, so the keys match from run to run).
std::map<QString, QString> acceleratorCaptions(XlqWindows& w) {
    std::map<QString, QString> captions;
    const std::vector<QWidget*> windows{w.main,   w.settings, w.drivers, w.drivers->editDriver(),
                                        w.finish, w.start,    w.results, w.pause};
    for (QWidget* window : windows) {
        const QString name = window->metaObject()->className();
        int n = 0;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            captions[QString("%1 button %2").arg(name).arg(n++)] = b->text();
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                captions[QString("%1 tab %2").arg(name).arg(i)] = tabs->tabText(i);
    }
    int n = 0;
    for (QAction* a : w.main->menuBar()->actions()) {
        captions[QString("menu %1").arg(n++)] = a->text();
        if (a->menu())
            for (QAction* item : a->menu()->actions())
                captions[QString("menu %1").arg(n++)] = item->text();
    }
    return captions;
}

} // namespace

TEST_F(LanguageWindows, TheShippedFilesKeepTheBuiltInAccelerators) {
    const std::map<QString, QString> builtIn = acceleratorCaptions(start({}));
    windows.reset();
    for (const char* name : {"english.lng", "espanol.lng"}) {
        QFile f(QString(DATA_DIR) + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        write(name, f.readAll());
        XlqWindows& w = start({name});
        const std::map<QString, QString> shipped = acceleratorCaptions(w);
        ASSERT_EQ(shipped.size(), builtIn.size()) << name;
        for (const auto& [place, text] : builtIn) {
            if (hasAccelerator(text)) {
                EXPECT_TRUE(hasAccelerator(shipped.at(place)))
                    << name << ": " << place.toStdString() << " \"" << text.toStdString()
                    << "\" becomes \"" << shipped.at(place).toStdString() << "\"";
            }
        }
        // Where the same line has no accelerator, its "&" does not show.
        EXPECT_FALSE(w.settings->windowTitle().contains('&')) << name;
        EXPECT_FALSE(w.results->ResultsView->headerItem()->text(7).contains('&')) << name;
        EXPECT_FALSE(w.results->EventView->headerItem()->text(7).contains('&')) << name;
        windows.reset();
    }
}

namespace {

// Where two commands of one window share an Alt letter: the main window
// with its menu bar, each of its menus, and each dialog.
QStringList altLetterClashes(XlqWindows& w) {
    std::vector<std::pair<QString, QStringList>> scopes;
    const std::vector<QWidget*> windows{w.main,   w.settings, w.drivers, w.drivers->editDriver(),
                                        w.finish, w.start,    w.results, w.pause};
    for (QWidget* window : windows) {
        QStringList captions;
        // Only what lies on this window: the dialogs are its children too.
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->window() == window)
                captions << b->text();
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
            for (int i = 0; tabs->window() == window && i < tabs->count(); ++i)
                captions << tabs->tabText(i);
        scopes.emplace_back(window->metaObject()->className(), captions);
    }
    for (QAction* a : w.main->menuBar()->actions()) {
        scopes[0].second << a->text();
        if (a->menu()) {
            QStringList items;
            for (QAction* item : a->menu()->actions())
                items << item->text();
            scopes.emplace_back("menu " + a->text(), items);
        }
    }
    QStringList clashes;
    for (const auto& [scope, captions] : scopes) {
        std::map<QKeySequence, QString> seen;
        for (const QString& caption : captions) {
            const QKeySequence key = QKeySequence::mnemonic(caption);
            if (key.isEmpty())
                continue;
            if (const auto [it, added] = seen.emplace(key, caption); !added)
                clashes << QString("%1: %2 for %3 and %4")
                               .arg(scope, key.toString(), it->second, caption);
        }
    }
    return clashes;
}

} // namespace

// The Spanish file gives each command of a window a letter of its own
// (the menu bar, each menu and each dialog; the Reset button on the tool bar
// opens the Reset menu, whose letter is enough).
TEST_F(LanguageWindows, EachSpanishCommandHasAnAltLetterOfItsOwn) {
    QFile f(QString(DATA_DIR) + "/espanol.lng");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    write("espanol.lng", f.readAll());
    EXPECT_EQ(altLetterClashes(start({"espanol.lng"})).join('\n').toStdString(), "");
}

// Alt and a letter, pressed on the shown Spanish windows, open what the
// letter's command opens: "&Práctica" the start dialog, "Pi&lotos" the
// driver list, and there "Aña&dir" the edit dialog.
TEST_F(LanguageWindows, TheSpanishAltLettersReachTheirCommands) {
    QFile f(QString(DATA_DIR) + "/espanol.lng");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    write("espanol.lng", f.readAll());
    write("XLQ.ini", "[Track]\r\nShow Settings=0\r\n");
    windows = createXlqWindows({"espanol.lng"});
    XlqWindows& w = *windows;
    bool started = false;
    QObject::connect(w.main, &TFrmMain::startedUp, [&] { started = true; });
    w.main->show();
    ModalScript starting([](QWidget*) {});
    ASSERT_TRUE(starting.runUntil([&] { return started; }));
    QCoreApplication::processEvents();
    ASSERT_TRUE(realinput::showWindow(w.main));
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.main));
    // Each window that comes up is noted; the driver list is asked for its
    // Add command before it is closed, every other window is closed at once.
    QStringList opened;
    ModalScript script([&](QWidget* modal) {
        const QString name = modal->metaObject()->className();
        opened << name;
        if (name == "TFrmDrivers" && opened.count(name) == 1)
            QMetaObject::invokeMethod(
                modal, [modal] { realinput::key(modal, Qt::Key_D, Qt::AltModifier); },
                Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    });
    EventLoopTurns turns;
    script.setWatchdog([&] { return turns.count(); }, 100000);
    realinput::key(w.main, Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(script.runUntil([&] { return opened.size() >= 3 && !w.drivers->isVisible(); }))
        << script.failure().toStdString();
    EXPECT_EQ(opened, (QStringList{"TFrmDrivers", "TFrmEditDriver", "TFrmDrivers"}));
    opened.clear();
    // Back to the main window, as the user is once the dialog is gone.
    w.main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.main));
    realinput::key(w.main, Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(script.runUntil([&] { return !opened.isEmpty() && !w.start->isVisible(); }))
        << script.failure().toStdString();
    EXPECT_EQ(opened, QStringList{"TFrmStart"});
}

// "Vueltas" in a column made for "Laps": each column is as wide as its title
// needs, in every view of the results.
TEST_F(LanguageWindows, ResultsColumnsFitTheirTitles) {
    QFile f(QString(DATA_DIR) + "/espanol.lng");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    write("espanol.lng", f.readAll());
    TFrmResults& results = *start({"espanol.lng"}).results;
    results.show();
    results.PageControl->setCurrentIndex(2);
    for (QTreeWidget* view : {results.ResultsView, results.EventView, results.LapView}) {
        const QHeaderView* header = view->header();
        for (int c = 0; c < view->columnCount(); ++c)
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
                << view->headerItem()->text(c).toStdString();
    }
    EXPECT_EQ(results.ResultsView->headerItem()->text(2), "Vueltas");
    results.hide();
}

// The Spanish titles widen the columns of the overall results and the event
// log: the window grows so that each table shows whole, "Puntos" included,
// with no scroll bar across it.
TEST_F(LanguageWindows, ResultsTablesShowWholeInSpanish) {
    QFile f(QString(DATA_DIR) + "/espanol.lng");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    write("espanol.lng", f.readAll());
    TFrmResults& results = *start({"espanol.lng"}).results;
    ASSERT_TRUE(realinput::showWindow(&results));
    QTabBar* tabs = results.PageControl->tabBar();
    for (QTreeWidget* view : {results.ResultsView, results.EventView}) {
        realinput::click(tabs, tabs->tabRect(results.PageControl->indexOf(view)).center());
        ASSERT_EQ(results.PageControl->currentWidget(), view);
        QCoreApplication::processEvents();
        const QHeaderView* header = view->header();
        const int last = view->columnCount() - 1;
        EXPECT_EQ(view->headerItem()->text(last), "Puntos");
        EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last),
                  view->viewport()->width());
        EXPECT_GE(header->sectionSize(last), header->sectionSizeHint(last));
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    }
    EXPECT_TRUE(results.screen()->availableGeometry().contains(results.frameGeometry()));
    results.hide();
    windows.reset();

    // A title longer than any screen: the window stays as wide as the
    // screen, and the table scrolls.
    write("long.lng", numberedLines(101, {{86, QString(400, 'P')}}));
    TFrmResults& wide = *start({"long.lng"}).results;
    ASSERT_TRUE(realinput::showWindow(&wide));
    EXPECT_LE(wide.frameGeometry().width(), wide.screen()->availableGeometry().width());
    EXPECT_GT(wide.width(), 620) << "as wide as it may be";
    wide.hide();
}

/*
 * Drives the settings dialog against a live RaceSession, with its settings file in a temporary
 * folder and the simulated track named as the port. Some tests show the window and use mouse and
 * keys; the others set the controls directly and call CmdOKClick, whose result says whether the
 * values were taken. After a refusal they look for the reason in lastRefusal or the recorded
 * messages, and check that no file was written or that the session kept its old values. After an
 * accepted OK they follow the values into the timing settings, the settings file, the open port
 * and the main window's lane panel.
 */
#include "ui/settings/frm_settings.h"

#include "common/colour.h"
#include "platform/port_io.h"
#include "race/session/race_session.h"
#include "race/settings/settings_store.h"
#include "timing/outputs.h"
#include "ui/dialogs/dialog_prompts.h"
#include "ui/main/frm_main.h"
#include "ui/main/lane_rows.h"
#include "ui/settings/settings_widgets.h"

#include "common/form_row_label.h"
#include "common/readable_text.h"
#include "common/recorded_prompts.h"
#include "ui/main/modal_script.h"
#include "ui/real_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// googletest builds a new fixture for each test, so each starts with an empty folder and a fresh
// session. That is what gives the checks for a missing settings file their meaning. The session
// member is constructed before SetUp runs, so the two environment variables can only reach code
// that reads them later.
class SettingsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        iniPath = dir.filePath("XLQ.ini");
        qputenv("XLQ_SETTINGS", iniPath.toUtf8());
        qputenv("XLQ_PORT", "sim");
    }
    // The environment belongs to the whole process, so the variables would otherwise leak into
    // later tests. googletest calls this even when the assertion in SetUp has failed.
    void TearDown() override {
        qunsetenv("XLQ_SETTINGS");
        qunsetenv("XLQ_PORT");
    }
    QTemporaryDir dir;
    QString iniPath;
    RaceSession session;
    // Every box answered at once; its text kept.
    std::shared_ptr<QStringList> shown = std::make_shared<QStringList>();
    // Initialised from shown, which must therefore stay declared above it. Both hold the same
    // list, so a message box raised through the prompts can be read back from shown.
    DialogPrompts prompts = recordedPrompts(shown);
};

} // namespace

// The dialog is neither shown nor filled by FormShow, so these captions must be in place once the
// constructor returns. The comparison is exact, including doubled and trailing spaces and the
// ampersands that mark tab shortcuts.
TEST_F(SettingsDialog, BuiltInCaptions) {
    TFrmSettings dlg(session, prompts);
    struct Case {
        QString shown, expected;
    };
    const std::vector<Case> cases{
        {dlg.windowTitle(), "Settings"},
        {dlg.Tabs->tabText(0), "&Track"},
        {dlg.Tabs->tabText(1), "&Interface"},
        {dlg.Tabs->tabText(2), "&Display"},
        {dlg.Tabs->tabText(3), "&Sound effects"},
        {dlg.Tabs->tabText(4), "&Points"},
        {formRowLabel(dlg.RaceLen), "Race/Practice length (Laps) :"},
        {dlg.LapMode->text(), "Time limited mode"},
        {formRowLabel(dlg.TrackLen), "Avg. track length (metres) :"},
        {formRowLabel(dlg.TrackScale), "Track scale :"},
        {formRowLabel(dlg.ResetDelay), "Sensor reset delay (secs) :"},
        {formRowLabel(dlg.FalseDelay), "False Start penalty (secs/laps) :"},
        {formRowLabel(dlg.PortSel), "Interface port :"},
        {formRowLabel(dlg.PortAddr), "Port address :"},
        {formRowLabel(dlg.InvInput), "Invert Input :"},
        {formRowLabel(dlg.chkIndPwr), "Output Multiple : Power signals  "},
        {formRowLabel(dlg.QtyLanes), "Qty lanes :"},
        {formRowLabel(dlg.FontSel), "Display font :"},
        {formRowLabel(dlg.ColourSel), "Font colour :"},
        {dlg.lblCol->text(), "Lane Colours (Click to select)"},
        {formRowLabel(dlg.ColourL[0]), "Lanes 1-4 :"},
        {formRowLabel(dlg.ColourL[4]), "Lanes 5-8 :"},
        {formRowLabel(dlg.ChkFullScreen), "  Size to full screen :"},
        {formRowLabel(dlg.Sound[0]), "Start sound :"},
        {formRowLabel(dlg.Sound[7]), "Fastest  lap :"},
        {formRowLabel(dlg.Posn[1]), "2nd position :"},
        {formRowLabel(dlg.ChkRotation), "Automatic lane : rotation  "},
        {dlg.ShowSettings->text(), "Show settings on startup"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, c.expected);
    // isVisibleTo asks whether the label would show if its tab page did. Plain isVisible would be
    // false here, because the dialog itself was never shown.
    EXPECT_TRUE(dlg.lblCol->isVisibleTo(dlg.Tabs->widget(2))) << "on the Display tab";
}

TEST_F(SettingsDialog, ARaceLengthOfZeroIsRefusedWithAMessage) {
    TFrmSettings dlg(session, prompts);
    ASSERT_TRUE(realinput::showWindow(&dlg));
    realinput::click(dlg.RaceLen, {4, dlg.RaceLen->height() / 2}); // into its text
    // Selects the whole number first, so that the 0 replaces it; otherwise the digit would only
    // join those already in the field.
    realinput::key(&dlg, Qt::Key_A, Qt::ControlModifier);
    realinput::key(&dlg, Qt::Key_0);
    // A box of its own would wait for a person: closed, and said, at the
    // watchdog's bound.
    ModalScript modals([](QWidget*) {});
    EventLoopTurns turns;
    // Must be set before the click: the click does not return until its handler has, so a box
    // running its own event loop would hold the test right there. The bound counts turns of the
    // event loop rather than time, so a slow machine does not use it up sooner.
    modals.setWatchdog([&] { return turns.count(); }, 100000);
    realinput::click(dlg.OKBtn);
    EXPECT_EQ(modals.failure(), "");
    EXPECT_EQ(*shown, QStringList{"The race length must be a whole number from 1 to 9999."});
    EXPECT_TRUE(dlg.isVisible()) << "the dialog stays open to correct it";
    EXPECT_FALSE(QFile::exists(iniPath)) << "nothing stored";
}

// A "..." button of the sound tab asks for a wave file through the prompts
// and puts the chosen path in its edit.
TEST_F(SettingsDialog, ASoundButtonAsksThroughThePrompts) {
    std::vector<FileChoice> asked;
    // Stands in for the file dialog: it records what was asked for and answers with a fixed path.
    // The path need not exist, as the test only expects it to arrive in the edit.
    prompts.openFileName = [&](QWidget*, const FileChoice& c) {
        asked.push_back(c);
        return QString("/sounds/lap.wav");
    };
    TFrmSettings dlg(session, prompts);
    dlg.FormShow();
    // The sound page is found through one of its own edits, so the test does not depend on the
    // tab's position.
    QWidget* page = dlg.Sound[2]->parentWidget();
    dlg.Tabs->setCurrentWidget(page);
    ASSERT_TRUE(realinput::showWindow(&dlg));
    QList<QPushButton*> picks;
    // The buttons are known only by their caption and kept in the order the page holds them.
    // Taking picks[2] as the partner of Sound[2] relies on that order, and the check on the edit's
    // text fails if the two drift apart.
    for (QPushButton* b : page->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (b->text() == "...")
            picks << b;
    ASSERT_EQ(picks.size(), 8);
    // A file dialog of its own would wait for a person: closed, and said, at
    // the watchdog's bound.
    ModalScript modals([](QWidget*) {});
    EventLoopTurns turns;
    modals.setWatchdog([&] { return turns.count(); }, 100000);
    realinput::click(picks[2]);
    EXPECT_EQ(modals.failure(), "");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Sound file");
    EXPECT_EQ(asked[0].filter, "Wave files (*.wav *.WAV);;All files (*)");
    EXPECT_EQ(dlg.Sound[2]->text(), "/sounds/lap.wav");
    EXPECT_TRUE(shown->isEmpty());
}

TEST_F(SettingsDialog, LaneNumbersReadOnTheirColours) {
    TFrmSettings dlg(session, prompts);
    dlg.FormShow();
    dlg.Tabs->setCurrentIndex(2);
    dlg.show();
    for (int i = 0; i < 8; ++i) {
        QPushButton* panel = dlg.ColourL[i];
        // The expected background comes from the built-in defaults rather than from the button. It
        // matches because no settings file exists for FormShow to load.
        const QColor colour = toQColor(XlqSettings{}.laneColours[i]);
        // Measures the panel less three pixels on each side, so its outermost edge does not count
        // towards the contrast.
        EXPECT_GE(textContrastInside(panel, panel->rect().adjusted(3, 3, -3, -3), colour),
                  kReadableContrast)
            << "lane " << i + 1;
    }
}

TEST_F(SettingsDialog, FirstShowingHoldsTheDefaults) {
    TFrmSettings dlg(session, prompts);
    dlg.FormShow();
    EXPECT_EQ(dlg.RaceLen->value(), 5);
    EXPECT_TRUE(dlg.LapMode->isChecked());
    EXPECT_TRUE(dlg.ShowSettings->isChecked());
    EXPECT_EQ(dlg.TrackScale->currentText(), "1/32");
    EXPECT_EQ(dlg.PortSel->currentText(), "Parallel");
    EXPECT_EQ(dlg.PortAddr->text(), "$378");
    EXPECT_EQ(dlg.QtyLanes->currentText(), "2 Lanes");
    EXPECT_EQ(dlg.ColourSel->currentText(), "Navy");
    EXPECT_EQ(dlg.Posn[0]->text(), "5");
    EXPECT_TRUE(dlg.ChkRotation->isChecked());
    // Compares the complete set of values read back from the controls, which also covers the
    // settings not checked one by one above.
    EXPECT_EQ(dlg.controlValues(), XlqSettings{});
    EXPECT_FALSE(QFile::exists(iniPath)) << "showing writes nothing";
}

TEST_F(SettingsDialog, PortKindReplacesTheAddressAndAnEmptyAddressIsFilledIn) {
    TFrmSettings dlg(session, prompts);
    dlg.FormShow();
    dlg.PortAddr->setText("$3BC");
    dlg.PortSel->setCurrentIndex(1);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it by hand. The typed $3BC gives way to $201.
    emit dlg.PortSel->activated(1);
    EXPECT_EQ(dlg.PortAddr->text(), "$201");
    // The index is still 1 here, so getting $378 shows that the handler goes by the signal's
    // argument. The $3BC typed earlier does not come back.
    emit dlg.PortSel->activated(0);
    EXPECT_EQ(dlg.PortAddr->text(), "$378");

    dlg.PortSel->setCurrentIndex(1);
    dlg.PortAddr->setText("");
    // Sent straight to the combo box, so the test needs neither a shown window nor real focus.
    // Leaving the box fills in the address only when the edit is empty.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(dlg.PortSel, &out);
    EXPECT_EQ(dlg.PortAddr->text(), "$201");
    dlg.PortAddr->setText("$209");
    QApplication::sendEvent(dlg.PortSel, &out);
    EXPECT_EQ(dlg.PortAddr->text(), "$209") << "a non-empty address is kept";
}

TEST_F(SettingsDialog, RefusedValueIsNotStoredNorApplied) {
    TFrmSettings dlg(session, prompts);
    dlg.FormShow();
    // A value that neither the defaults nor the text typed below would produce, so any write to
    // the setting during the refused OK would show.
    session.timing.settings.ResetDelayMs = 1234;
    dlg.ResetDelay->setText("abc");
    EXPECT_FALSE(dlg.CmdOKClick(false));
    EXPECT_FALSE(dlg.lastRefusal().isEmpty());
    EXPECT_FALSE(QFile::exists(iniPath));
    EXPECT_EQ(session.timing.settings.ResetDelayMs, 1234);

    // Now the delay is good and the address alone is bad. The file must still be missing, so a
    // good value is not written ahead of a refused one.
    dlg.ResetDelay->setText("2.5");
    dlg.PortAddr->setText("-5");
    EXPECT_FALSE(dlg.CmdOKClick(false));
    EXPECT_FALSE(QFile::exists(iniPath));
}

TEST_F(SettingsDialog, APortBackendThatCannotOpenIsRefused) {
    TFrmSettings dlg(session, prompts);
    dlg.FormShow();
    dlg.BackendSel->setCurrentIndex(dlg.BackendSel->findData("ppdev"));
    // A name inside the new, empty temporary folder, so opening it fails on any machine.
    const QString device = dir.filePath("no-such-parport");
    dlg.BackendDevice->setText(device);
    EXPECT_FALSE(dlg.CmdOKClick(false));
    EXPECT_TRUE(dlg.lastRefusal().startsWith(
        QString("The port access \"ppdev:%1\" cannot be opened: cannot open %1").arg(device)))
        << dlg.lastRefusal().toStdString();
    EXPECT_FALSE(QFile::exists(iniPath)) << "nothing stored";

    // The simulated track opens, and the backend in use needs no second opening.
    dlg.BackendSel->setCurrentIndex(dlg.BackendSel->findData("sim"));
    EXPECT_TRUE(dlg.CmdOKClick(false)) << dlg.lastRefusal().toStdString();
    // Makes the device that just failed to open the one already in use. OK can then succeed only
    // if it skips opening it.
    session.portChoice = "ppdev:" + device;
    dlg.BackendSel->setCurrentIndex(dlg.BackendSel->findData("ppdev"));
    EXPECT_TRUE(dlg.CmdOKClick(false)) << dlg.lastRefusal().toStdString();
}

// A port found by its address (raw access, ppdev with no device named) is
// opened again when confirmed settings change the parallel base, and the
// settings are refused, the port kept, when it cannot be opened there.
// Other ports, and an unchanged base, need no new opening.
TEST_F(SettingsDialog, AChangedAddressOpensAPortFoundByItAgain) {
    // The least a PortIO needs: reads give a constant and writes are dropped. Only the identity of
    // the object matters, since the test tells ports apart by their address.
    class NamedPort : public PortIO {
    public:
        quint8 in8(quint16) override { return 0xFF; }
        void out8(quint16, quint8) override {}
        QString description() const override { return "port"; }
    };
    struct Opening {
        QString choice;
        quint16 base;
    };
    std::vector<Opening> openings;
    TFrmSettings dlg(session, prompts);
    // Records each request and fails for $3BC alone, in the way the dialog must handle: a null
    // port with the reason in error.
    dlg.setPortOpener([&](const QString& choice, quint16 base, QString* error) {
        openings.push_back({choice, base});
        if (base == 0x3BC) {
            *error = "no access there";
            return std::unique_ptr<PortIO>();
        }
        return std::unique_ptr<PortIO>(std::make_unique<NamedPort>());
    });
    dlg.FormShow();
    struct Case {
        QString backend, device;
        bool follows;
    };
    for (const Case& c : {Case{"raw", "", true}, Case{"ppdev", "", true},
                          Case{"ppdev", "/dev/parport0", false}, Case{"sim", "", false}}) {
        // The form in which the session names its port: the backend alone, such as "raw", or
        // backend and device, such as "ppdev:/dev/parport0".
        const QString choice = c.device.isEmpty() ? c.backend : c.backend + ":" + c.device;
        SCOPED_TRACE(choice.toStdString());
        // Puts the session by hand in the state of already using this port at $378. The first OK
        // below then changes nothing about the port, whatever the previous case left behind.
        session.portChoice = choice;
        session.portBase = 0x378;
        dlg.BackendSel->setCurrentIndex(dlg.BackendSel->findData(c.backend));
        dlg.BackendDevice->setText(c.device);
        dlg.PortAddr->setText("$378");
        openings.clear();
        const PortIO* before = &session.timing.port();
        ASSERT_TRUE(dlg.CmdOKClick(false)) << dlg.lastRefusal().toStdString();
        EXPECT_TRUE(openings.empty()) << "the same base";

        dlg.PortAddr->setText("$278");
        ASSERT_TRUE(dlg.CmdOKClick(false)) << dlg.lastRefusal().toStdString();
        if (!c.follows) {
            EXPECT_TRUE(openings.empty());
            EXPECT_EQ(&session.timing.port(), before);
            continue;
        }
        // The list was cleared before the first OK, which added nothing, so this single entry
        // belongs to the move from $378 to $278.
        ASSERT_EQ(openings.size(), 1u);
        EXPECT_EQ(openings[0].choice, choice);
        EXPECT_EQ(openings[0].base, 0x278);
        EXPECT_NE(&session.timing.port(), before) << "the port opened at $278 is in use";
        EXPECT_EQ(session.portBase, 0x278);
        EXPECT_EQ(session.timing.settings.PortAddress, 0x278);

        // The port opened at $278 is now the one to keep: the opener refuses $3BC, and port, base
        // and timing address must all stay as they are.
        const PortIO* at278 = &session.timing.port();
        dlg.PortAddr->setText("$3BC");
        EXPECT_FALSE(dlg.CmdOKClick(false));
        EXPECT_EQ(dlg.lastRefusal(),
                  QString("The port access \"%1\" cannot be opened at the address $3BC: no "
                          "access there")
                      .arg(choice));
        EXPECT_EQ(&session.timing.port(), at278) << "the port in use is kept";
        EXPECT_EQ(session.portBase, 0x278);
        EXPECT_EQ(session.timing.settings.PortAddress, 0x278) << "nothing applied";
    }
}

TEST_F(SettingsDialog, OkStoresAppliesAndLaysOutTheMainWindow) {
    TFrmMain main(session, prompts);
    ASSERT_TRUE(main.portOpened());
    TFrmSettings dlg(session, prompts);
    dlg.setLayoutTarget(&main);
    dlg.FormShow();
    dlg.QtyLanes->setCurrentIndex(3);
    // LapMode is still ticked from the defaults, so 5 means minutes: 5 * 60 * 1000 gives the
    // 300000 checked below. Likewise the delay of 2.5 seconds becomes 2500 ms.
    dlg.RaceLen->setValue(5);
    dlg.ResetDelay->setText("2.5");
    dlg.chkIndPwr->setChecked(true);
    dlg.ChkRotation->setChecked(false);
    // Points are kept as the text typed, so "$A" must come back unchanged rather than as a number.
    dlg.Posn[0]->setText("$A");
    ASSERT_TRUE(dlg.CmdOKClick(false)) << dlg.lastRefusal().toStdString();

    EXPECT_EQ(session.timing.settings.LaneCount, 4);
    EXPECT_EQ(session.timing.settings.RaceLength, 300000);
    EXPECT_EQ(session.timing.settings.ProgressMax, 120);
    EXPECT_EQ(session.timing.settings.ResetDelayMs, 2500);
    EXPECT_EQ(session.timing.settings.PortAddress, 0x378);
    // Four lanes with one output bit each: 1 + 2 + 4 + 8 = 15.
    EXPECT_EQ(PowerOnByte(session.timing.outputs), 15) << "one output per lane on four lanes";
    EXPECT_FALSE(session.settings.laneRotation);
    EXPECT_EQ(session.settings.points[0], "$A");
    // Reads the file back through the program's own loader, so storing and loading must agree on
    // every setting.
    EXPECT_EQ(xlqsettings::loadSettingsFile(iniPath), dlg.controlValues());

    LanePanel* p = main.lanes();
    const QWidget* row4 = p->PanelL[4];
    // With four lanes the footer starts right where row 4 ends and reaches the bottom of the
    // panel, so rows 5 to 8 take up no space. The four gauges share its height, hence the division
    // by the lane count.
    EXPECT_EQ(p->FooterPanel->y(), row4->y() + row4->height());
    EXPECT_EQ(p->FooterPanel->y() + p->FooterPanel->height(), p->height());
    EXPECT_EQ(p->ProgL[1]->height(), p->FooterPanel->height() / 4);
    EXPECT_EQ(p->ProgL[1]->maximum(), 120);
    EXPECT_EQ(p->Cell[3][1]->palette().color(QPalette::Window), QColor(255, 0, 0));

    // A lane count of one gives a full-height gauge.
    dlg.QtyLanes->setCurrentIndex(0);
    ASSERT_TRUE(dlg.CmdOKClick(false));
    EXPECT_EQ(p->ProgL[1]->height(), p->FooterPanel->height());
    // The gauge is as tall as the footer here, so this also needs the panel to leave the footer
    // more than 255 pixels.
    EXPECT_GT(p->ProgL[1]->height(), 255);
}

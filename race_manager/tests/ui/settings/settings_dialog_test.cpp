#include "ui/settings/frm_settings.h"

#include "race/session/race_session.h"
#include "race/settings/settings_store.h"
#include "timing/outputs.h"
#include "ui/main/frm_main.h"
#include "ui/main/lane_rows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        iniPath = dir.filePath("XLQ.ini");
        qputenv("XLQ_SETTINGS", iniPath.toUtf8());
        qputenv("XLQ_PORT", "sim");
    }
    void TearDown() override {
        qunsetenv("XLQ_SETTINGS");
        qunsetenv("XLQ_PORT");
    }
    QTemporaryDir dir;
    QString iniPath;
    RaceSession session;
};

} // namespace

TEST_F(SettingsDialog, FirstShowingHoldsTheDefaults) {
    TFrmSettings dlg(session);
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
    EXPECT_EQ(dlg.controlValues(), XlqSettings{});
    EXPECT_FALSE(QFile::exists(iniPath)) << "showing writes nothing";
}

TEST_F(SettingsDialog, PortKindReplacesTheAddressAndAnEmptyAddressIsFilledIn) {
    TFrmSettings dlg(session);
    dlg.FormShow();
    dlg.PortAddr->setText("$3BC");
    dlg.PortSel->setCurrentIndex(1);
    emit dlg.PortSel->activated(1);
    EXPECT_EQ(dlg.PortAddr->text(), "$201");
    emit dlg.PortSel->activated(0);
    EXPECT_EQ(dlg.PortAddr->text(), "$378");

    dlg.PortSel->setCurrentIndex(1);
    dlg.PortAddr->setText("");
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(dlg.PortSel, &out);
    EXPECT_EQ(dlg.PortAddr->text(), "$201");
    dlg.PortAddr->setText("$209");
    QApplication::sendEvent(dlg.PortSel, &out);
    EXPECT_EQ(dlg.PortAddr->text(), "$209") << "a non-empty address is kept";
}

TEST_F(SettingsDialog, RefusedValueIsNotStoredNorApplied) {
    TFrmSettings dlg(session);
    dlg.FormShow();
    session.timing.settings.ResetDelayMs = 1234;
    dlg.ResetDelay->setText("abc");
    EXPECT_FALSE(dlg.CmdOKClick(false));
    EXPECT_FALSE(dlg.lastRefusal().isEmpty());
    EXPECT_FALSE(QFile::exists(iniPath));
    EXPECT_EQ(session.timing.settings.ResetDelayMs, 1234);

    dlg.ResetDelay->setText("2.5");
    dlg.PortAddr->setText("-5");
    EXPECT_FALSE(dlg.CmdOKClick(false));
    EXPECT_FALSE(QFile::exists(iniPath));
}

TEST_F(SettingsDialog, APortBackendThatCannotOpenIsRefused) {
    TFrmSettings dlg(session);
    dlg.FormShow();
    dlg.BackendSel->setCurrentIndex(dlg.BackendSel->findData("ppdev"));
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
    session.portChoice = "ppdev:" + device;
    dlg.BackendSel->setCurrentIndex(dlg.BackendSel->findData("ppdev"));
    EXPECT_TRUE(dlg.CmdOKClick(false)) << dlg.lastRefusal().toStdString();
}

TEST_F(SettingsDialog, OkStoresAppliesAndLaysOutTheMainWindow) {
    TFrmMain main(session);
    ASSERT_TRUE(main.portOpened());
    TFrmSettings dlg(session);
    dlg.setLayoutTarget(&main);
    dlg.FormShow();
    dlg.QtyLanes->setCurrentIndex(3);
    dlg.RaceLen->setValue(5);
    dlg.ResetDelay->setText("2.5");
    dlg.chkIndPwr->setChecked(true);
    dlg.ChkRotation->setChecked(false);
    dlg.Posn[0]->setText("$A");
    ASSERT_TRUE(dlg.CmdOKClick(false)) << dlg.lastRefusal().toStdString();

    EXPECT_EQ(session.timing.settings.LaneCount, 4);
    EXPECT_EQ(session.timing.settings.RaceLength, 300000);
    EXPECT_EQ(session.timing.settings.ProgressMax, 120);
    EXPECT_EQ(session.timing.settings.ResetDelayMs, 2500);
    EXPECT_EQ(session.timing.settings.PortAddress, 0x378);
    EXPECT_EQ(PowerOnByte(session.timing.outputs), 15) << "one output per lane on four lanes";
    EXPECT_FALSE(session.settings.laneRotation);
    EXPECT_EQ(session.settings.points[0], "$A");
    EXPECT_EQ(xlqsettings::loadSettingsFile(iniPath), dlg.controlValues());

    LanePanel* p = main.lanes();
    const QWidget* row4 = p->PanelL[4];
    EXPECT_EQ(p->FooterPanel->y(), row4->y() + row4->height());
    EXPECT_EQ(p->FooterPanel->y() + p->FooterPanel->height(), p->height());
    EXPECT_EQ(p->ProgL[1]->height(), p->FooterPanel->height() / 4);
    EXPECT_EQ(p->ProgL[1]->maximum(), 120);
    EXPECT_EQ(p->Cell[3][1]->palette().color(QPalette::Window), QColor(255, 0, 0));

    // A lane count of one gives a full-height gauge.
    dlg.QtyLanes->setCurrentIndex(0);
    ASSERT_TRUE(dlg.CmdOKClick(false));
    EXPECT_EQ(p->ProgL[1]->height(), p->FooterPanel->height());
    EXPECT_GT(p->ProgL[1]->height(), 255);
}

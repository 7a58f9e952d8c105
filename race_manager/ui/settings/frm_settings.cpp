/*
 * Edits the settings in a tabbed dialog and puts them into effect. FormShow() loads the file into
 * the controls through setControlValues(); on OK controlValues() reads them back, CmdOKClick()
 * checks them, and applyValues() hands them to the lane display, the file, the sounds and the
 * session. Every check that can refuse comes before the first change, so a refused OK leaves the
 * running session as it was. The outcome of the last attempt stays in m_refusal, m_saveError and
 * m_soundErrors.
 */
#include "ui/settings/frm_settings.h"

#include "common/colour.h"
#include "platform/port_backend.h"
#include "platform/port_io.h"
#include "race/race_paths.h"
#include "race/session/race_session.h"
#include "race/settings/settings_apply.h"
#include "race/settings/settings_store.h"
#include "race/sound/sound_effects.h"
#include "ui/dialogs/dialog_prompts.h"
#include "ui/main/lane_contrast.h"
#include "ui/main/xlq_folders.h"
#include "ui/settings/settings_widgets.h"

#include <QApplication>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace settingsui;

namespace {

const char* kPositionLabels[8] = {
    "1st position :", "2nd position :", "3rd position :", "4th position :",
    "5th position :", "6th position :", "7th position :", "8th position :"};

// The sound slots in the order of the settings "Sound1" to "Sound8".
const char* kSoundLabels[8] = {
    "Start sound :",   "Finish sound :",  "Countdown :",     "L1 / L5 sound :",
    "L2 / L6 sound :", "L3 / L7 sound :", "L4 / L8 sound :", "Fastest  lap :"};

} // namespace

TFrmSettings::TFrmSettings(RaceSession& session, const DialogPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_session(session), m_prompts(prompts) {
    // Both the trial in backendCannotOpen() and the reopening in reopenAtBase() go through this
    // member. A null result means failure, with the reason in error. The clock is asked for at
    // each call, so the port runs on the one the session has then.
    m_openPort = [this](const QString& choice, quint16 base, QString* error) {
        return openPortBackend(choice, base, m_session.timing.clock(), error);
    };
    setObjectName("FrmSettings");
    setWindowTitle("Settings");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    Tabs = new QTabWidget(this);
    Tabs->addTab(buildTrackTab(), "&Track");
    Tabs->addTab(buildInterfaceTab(), "&Interface");
    Tabs->addTab(buildDisplayTab(), "&Display");
    Tabs->addTab(buildSoundTab(), "&Sound effects");
    Tabs->addTab(buildPointsTab(), "&Points");

    ShowSettings = new QCheckBox("Show settings on startup", this);
    OKBtn = new QPushButton("&OK", this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("&Cancel", this);
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        // A refused OK keeps the dialog open with the entries as typed.
        if (CmdOKClick(true))
            accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ShowSettings);
    bottom->addStretch();
    bottom->addWidget(OKBtn);
    bottom->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
    layout->addLayout(bottom);

    // Needs the controls of every tab, so it comes last. It gives controlValues() sensible
    // defaults to read even before the dialog is first shown.
    setControlValues(XlqSettings{});
}

QWidget* TFrmSettings::buildTrackTab() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    RaceLen = new QSpinBox(page);
    // 0 gets through to the check, which says why it is refused; a spin box
    // would only put the old value back without a word.
    RaceLen->setRange(0, 9999);
    LapMode = new QCheckBox("Time limited mode", page);
    TrackLen = new QLineEdit(page);
    TrackScale = new QComboBox(page);
    // The setting holds the row number, so the rows have to keep the order of kScaleNames.
    for (const char* name : xlqsettings::kScaleNames)
        TrackScale->addItem(name);
    // There is no validator here: what is typed goes on as text, and computeApplied() judges it on
    // OK.
    ResetDelay = new QLineEdit(page);
    FalseDelay = new QLineEdit(page);
    form->addRow("Race/Practice length (Laps) :", RaceLen);
    form->addRow("", LapMode);
    form->addRow("Avg. track length (metres) :", TrackLen);
    form->addRow("Track scale :", TrackScale);
    form->addRow("Sensor reset delay (secs) :", ResetDelay);
    form->addRow("False Start penalty (secs/laps) :", FalseDelay);
    return page;
}

QWidget* TFrmSettings::buildInterfaceTab() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    PortSel = new QComboBox(page);
    for (const char* name : xlqsettings::kPortNames)
        PortSel->addItem(name);
    // activated comes only when the user picks a row. With currentIndexChanged, loading the
    // settings would also run PortSelChange() in between.
    connect(PortSel, &QComboBox::activated, this, &TFrmSettings::PortSelChange);
    // Lets eventFilter() see the focus leave the list, which is when PortSelExit() fills in a
    // missing address.
    PortSel->installEventFilter(this);
    PortAddr = new QLineEdit(page);
    InvInput = new QCheckBox(page);
    chkIndPwr = new QCheckBox(page);
    BackendSel = new QComboBox(page);
    fillBackendList(BackendSel);
    BackendDevice = new QLineEdit(page);
    BackendDevice->setPlaceholderText("/dev/parport0 or /dev/input/event3");
    // Only the port devices take a device name.
    connect(BackendSel, &QComboBox::currentIndexChanged, this, [this] {
        const QString kind = BackendSel->currentData().toString();
        BackendDevice->setEnabled(kind == "ppdev" || kind == "evdev");
    });
    form->addRow("Interface port :", PortSel);
    form->addRow("Port address :", PortAddr);
    form->addRow("Invert Input :", InvInput);
    form->addRow("Output Multiple : Power signals  ", chkIndPwr);
    form->addRow("Port access :", BackendSel);
    form->addRow("Device :", BackendDevice);
    form->addRow("", new QLabel("A new port access takes effect at the next start.", page));
    return page;
}

QWidget* TFrmSettings::buildDisplayTab() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    QtyLanes = new QComboBox(page);
    // The setting is the row number, one less than the lane count: row 0 is one lane, row 7 is
    // eight.
    QtyLanes->addItem("Single lane");
    for (int n = 2; n <= 8; ++n)
        QtyLanes->addItem(QString("%1 Lanes").arg(n));
    FontSel = new QFontComboBox(page);
    ColourSel = new QComboBox(page);
    fillColourList(ColourSel);
    // Lanes 1 to 4 above lanes 5 to 8, each row beside its own label.
    QHBoxLayout* rows[2] = {new QHBoxLayout, new QHBoxLayout};
    for (int i = 0; i < 8; ++i) {
        ColourL[i] = new QPushButton(QString::number(i + 1), page);
        ColourL[i]->setObjectName(QString("ColourL%1").arg(i + 1));
        ColourL[i]->setFixedSize(40, 24);
        connect(ColourL[i], &QPushButton::clicked, this, [this, i] { ColourLClick(i); });
        // Buttons 0 to 3 give row 0 and buttons 4 to 7 give row 1.
        rows[i / 4]->addWidget(ColourL[i]);
    }
    for (QHBoxLayout* row : rows)
        row->addStretch();
    ChkFullScreen = new QCheckBox(page);
    form->addRow("Qty lanes :", QtyLanes);
    form->addRow("Display font :", FontSel);
    form->addRow("Font colour :", ColourSel);
    lblCol = new QLabel("Lane Colours (Click to select)", page);
    form->addRow(lblCol);
    form->addRow("Lanes 1-4 :", rows[0]);
    form->addRow("Lanes 5-8 :", rows[1]);
    form->addRow("  Size to full screen :", ChkFullScreen);
    return page;
}

QWidget* TFrmSettings::buildSoundTab() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (int i = 0; i < 8; ++i) {
        Sound[i] = new QLineEdit(page);
        auto* pick = new QPushButton("...", page);
        pick->setFixedWidth(30);
        connect(pick, &QPushButton::clicked, this, [this, i] { cmdGetSoundClick(i); });
        auto* row = new QHBoxLayout;
        row->addWidget(Sound[i]);
        row->addWidget(pick);
        form->addRow(kSoundLabels[i], row);
    }
    SoundState = new QLabel(page);
    SoundState->setObjectName("SoundState");
    SoundState->setWordWrap(true);
    // Stays hidden until setSoundEffects() finds a failure to report.
    SoundState->hide();
    form->addRow(SoundState);
    return page;
}

QWidget* TFrmSettings::buildPointsTab() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (int i = 0; i < 8; ++i) {
        Posn[i] = new QLineEdit(page);
        Posn[i]->setObjectName(QString("Posn%1").arg(i + 1));
        form->addRow(kPositionLabels[i], Posn[i]);
    }
    ChkRotation = new QCheckBox(page);
    form->addRow("Automatic lane : rotation  ", ChkRotation);
    return page;
}

void TFrmSettings::setSoundEffects(SoundEffects* sounds) {
    m_sounds = sounds;
    // Null is allowed: it shows no failure, and loadSounds() then loads nothing.
    const QString failure = sounds ? sounds->failure() : QString();
    SoundState->setText(failure.isEmpty() ? QString()
                                          : QString("No sound can be played (%1).").arg(failure));
    SoundState->setVisible(!failure.isEmpty());
}

void TFrmSettings::showEvent(QShowEvent* event) {
    // Reads the file again on each showing, so entries given up with Cancel do not come back.
    FormShow();
    if (QWidget* owner = parentWidget())
        move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
    QDialog::showEvent(event);
}

bool TFrmSettings::eventFilter(QObject* watched, QEvent* event) {
    // The event is only watched, not taken: it goes on to QDialog and the list still handles its
    // loss of focus.
    if (watched == PortSel && event->type() == QEvent::FocusOut)
        PortSelExit();
    return QDialog::eventFilter(watched, event);
}

void TFrmSettings::FormShow() {
    // m_storedRefusal keeps the reason why a stored file was not taken; CmdOKClick() looks at it
    // before a silent pass may write.
    setControlValues(xlqsettings::loadSettingsFile(xlqSettingsFile(), &m_storedRefusal));
}

void TFrmSettings::setControlValues(const XlqSettings& s) {
    RaceLen->setValue(s.raceLength);
    LapMode->setChecked(s.lapMode);
    ShowSettings->setChecked(s.showSettings);
    TrackLen->setText(s.trackLength);
    TrackScale->setCurrentIndex(s.trackScale);
    ResetDelay->setText(s.resetDelay);
    FalseDelay->setText(s.falseStartDelay);
    PortSel->setCurrentIndex(s.port);
    PortAddr->setText(s.portAddress);
    InvInput->setChecked(s.invertInput);
    chkIndPwr->setChecked(s.multipleSignals);
    // The backend is stored as a kind, with a device after a colon where it has one:
    // "evdev:/dev/input/event3" selects the row "evdev". A kind that is not listed gives -1, which
    // leaves no row chosen, and controlValues() then reports "unknown".
    const int kind = BackendSel->findData(s.backend.section(':', 0, 0).trimmed().toLower());
    BackendSel->setCurrentIndex(kind);
    BackendDevice->setText(xlqsettings::backendDevice(s.backend));
    QtyLanes->setCurrentIndex(s.qtyLanes);
    // Keep the stored name even when this machine shows another face for it.
    FontSel->setCurrentFont(QFont(s.font));
    FontSel->setEditText(s.font);
    selectColour(s.colour);
    for (int i = 0; i < 8; ++i)
        setPanelColour(i, s.laneColours[i]);
    ChkFullScreen->setChecked(s.fullScreen);
    for (int i = 0; i < 8; ++i) {
        Sound[i]->setText(s.sounds[i]);
        Posn[i]->setText(s.points[i]);
    }
    ChkRotation->setChecked(s.laneRotation);
}

XlqSettings TFrmSettings::controlValues() const {
    XlqSettings s;
    s.raceLength = RaceLen->value();
    s.lapMode = LapMode->isChecked();
    s.showSettings = ShowSettings->isChecked();
    s.trackLength = TrackLen->text();
    s.trackScale = TrackScale->currentIndex();
    s.resetDelay = ResetDelay->text();
    s.falseStartDelay = FalseDelay->text();
    s.port = PortSel->currentIndex();
    s.portAddress = PortAddr->text();
    s.invertInput = InvInput->isChecked();
    s.multipleSignals = chkIndPwr->isChecked();
    const QString kind = BackendSel->currentData().toString();
    const QString device = BackendDevice->text().trimmed();
    // "unknown" and not an empty text, which backendCannotOpen() would take for "sim". The device
    // is joined on just for the two kinds that use one, so "ppdev" with /dev/parport0 gives
    // "ppdev:/dev/parport0"; for other kinds a text left in the disabled field is dropped.
    s.backend = kind.isEmpty()                                              ? QString("unknown")
                : (kind == "ppdev" || kind == "evdev") && !device.isEmpty() ? kind + ":" + device
                                                                            : kind;
    s.qtyLanes = QtyLanes->currentIndex();
    // The text and not currentFont(), which can name the face shown in place of a stored font this
    // machine lacks.
    s.font = FontSel->currentText();
    s.colour = ColourSel->currentData().toUInt();
    // The buttons carry their colours only as style sheets; the numbers themselves are kept by
    // setPanelColour().
    s.laneColours = m_laneColours;
    s.fullScreen = ChkFullScreen->isChecked();
    for (int i = 0; i < 8; ++i) {
        s.sounds[i] = Sound[i]->text();
        s.points[i] = Posn[i]->text();
    }
    s.laneRotation = ChkRotation->isChecked();
    return s;
}

void TFrmSettings::selectColour(quint32 colour) {
    // An added entry stays in the list, so the same colour is found here next time and not listed
    // twice. Its caption has six hex digits: the value 255 is shown as $0000FF.
    int index = ColourSel->findData(QVariant::fromValue(colour));
    if (index < 0) {
        // A colour of its own (from an edited file): list it as a custom entry.
        ColourSel->addItem(QString("$%1").arg(colour, 6, 16, QChar('0')).toUpper(),
                           QVariant::fromValue(colour));
        index = ColourSel->count() - 1;
    }
    ColourSel->setCurrentIndex(index);
}

void TFrmSettings::setPanelColour(int lane, quint32 colour) {
    // The stored value and the button change together, because controlValues() reads the first
    // while the user sees the second. The lane number on the button turns black or white to suit.
    m_laneColours[lane] = colour;
    const QColor c = toQColor(colour);
    ColourL[lane]->setStyleSheet(
        QString("background-color: %1; color: %2; border: 1px solid black;")
            .arg(c.name(), contrastingColour(c).name()));
}

void TFrmSettings::PortSelChange(int index) {
    // Picking a port replaces the address even if one was typed: row 0 gives $378, every other row
    // $201.
    PortAddr->setText(index == 0 ? "$378" : "$201");
}

void TFrmSettings::PortSelExit() {
    // Fills in only a field left empty; a typed address stays.
    if (PortAddr->text().isEmpty())
        PortAddr->setText(PortSel->currentIndex() == 0 ? "$378" : "$201");
}

void TFrmSettings::ColourLClick(int lane) {
    const QColor chosen =
        QColorDialog::getColor(toQColor(m_laneColours[lane]), this, "Lane colour");
    // Cancelling the colour dialog gives an invalid colour, and the lane keeps the one it has.
    if (chosen.isValid())
        setPanelColour(lane, fromQColor(chosen));
}

void TFrmSettings::cmdGetSoundClick(int slot) {
    FileChoice choice;
    choice.title = "Sound file";
    choice.filter = "Wave files (*.wav *.WAV);;All files (*)";
    choice.folder = QDir(programDir(m_folders)).absolutePath();
    const QString name = m_prompts.openFileName(this, choice);
    // An empty name leaves the slot's present file alone.
    if (!name.isEmpty())
        Sound[slot]->setText(name);
}

QString TFrmSettings::backendCannotOpen(const XlqSettings& s) const {
    // The backend in use is open already; another one is tried now, so that
    // the next start does not end on a port that cannot open.
    // The setting itself, not XLQ_PORT: the settings are for the starts to come.
    const QString choice = s.backend.trimmed().isEmpty() ? QString("sim") : s.backend.trimmed();
    if (choice == m_session.portChoice)
        return {};
    // Only checked values come here: the outputs' port is the parallel base.
    const quint16 base = xlqsettings::computeApplied(s).values.outputPort;
    QString why;
    // The port opened for this trial is not kept and closes again at once; the new choice is used
    // at the next start. An empty result means there is no objection.
    if (m_openPort(choice, base, &why))
        return {};
    return QString("The port access \"%1\" cannot be opened: %2").arg(choice, why);
}

QString TFrmSettings::reopenAtBase(quint16 base, std::unique_ptr<PortIO>& reopened) const {
    // Settings are confirmed only between sessions, while the polling thread
    // is suspended.
    if (base == m_session.portBase || !portFollowsAddress(m_session.portChoice) ||
        m_session.timing.PollingRunning())
        return {};
    QString why;
    // The new port is only handed back here. The session keeps its old one until the caller
    // exchanges them, so a failure costs nothing.
    reopened = m_openPort(m_session.portChoice, base, &why);
    if (reopened)
        return {};
    // The address is shown in hex, as it is typed: 888 appears as $378.
    return QString("The port access \"%1\" cannot be opened at the address $%2: %3")
        .arg(m_session.portChoice, QString::number(base, 16).toUpper(), why);
}

bool TFrmSettings::CmdOKClick(bool showMessage) {
    const XlqSettings s = controlValues();
    const auto result = xlqsettings::computeApplied(s);
    // Remembers the reason even on a silent pass, where showMessage is false and no box appears.
    // It returns false so that each check can end with it directly.
    auto refuse = [&](const QString& why) {
        m_refusal = why;
        if (showMessage) {
            m_prompts.beep();
            m_prompts.notice(this, "Settings", why);
        }
        return false;
    };
    // The values are checked first, because both port checks below rely on the output port
    // computed from them.
    if (!result.ok())
        return refuse(result.error);
    if (const QString why = backendCannotOpen(s); !why.isEmpty())
        return refuse(why);
    std::unique_ptr<PortIO> reopened;
    if (const QString why = reopenAtBase(result.values.outputPort, reopened); !why.isEmpty())
        return refuse(why);
    // From here on nothing refuses; the changes begin.
    m_refusal.clear();
    if (reopened) {
        // The port and its base change together. With an old base left behind, the next OK would
        // open the port again although the address had not changed.
        m_session.timing.setPort(std::move(reopened));
        m_session.portBase = result.values.outputPort;
    }
    // A file left unread is replaced only when the user saves the settings.
    applyValues(s, showMessage || m_storedRefusal.isEmpty());
    // A failed save or a sound that does not load is reported but does not refuse: the settings
    // are in effect by now, and the dialog closes.
    if (showMessage && !m_saveError.isEmpty())
        m_prompts.error(this, m_saveError);
    if (showMessage && !m_soundErrors.isEmpty())
        m_prompts.warning(this, "Sound effects", m_soundErrors.join("\n"));
    return true;
}

void TFrmSettings::applyDefaults() {
    // Without saving, so the stored file stays as it is while the program runs on defaults.
    applyValues(XlqSettings{}, false);
}

void TFrmSettings::applyValues(const XlqSettings& s, bool save) {
    // The result is not checked again: CmdOKClick() has passed these values already, and
    // applyDefaults() brings the built-in ones.
    const auto result = xlqsettings::computeApplied(s);
    const AppliedSettings& v = result.values;
    if (m_layout) {
        m_layout->SetupQtyLanes(v.laneCount);
        m_layout->SetupFonts(s.font, s.colour, v.laneCount);
        m_layout->SetupLaneColours(s.laneColours);
    }
    // Cleared even when nothing is saved, so that an earlier failure is not reported for this
    // pass.
    m_saveError.clear();
    if (save)
        m_saveError = xlqsettings::saveSettingsFile(s, xlqSettingsFile());
    loadSounds(s);
    m_session.applySettings(s, v);
    if (m_layout)
        m_layout->SetProgressMaxValues(v.progressMax);
}

void TFrmSettings::loadSounds(const XlqSettings& s) {
    // Cleared before the null check, so that old messages do not outlive the sounds they were
    // about.
    m_soundErrors.clear();
    if (!m_sounds)
        return;
    std::array<QString, 8> files;
    // An empty slot stays empty and is not turned into a path; the others are looked up through
    // the program's folders. The order of the eight slots is kept.
    for (int i = 0; i < 8; ++i)
        files[i] = s.sounds[i].isEmpty() ? QString() : m_folders.shippedPath(s.sounds[i]);
    m_soundErrors = m_sounds->LoadSoundEffects(files);
}

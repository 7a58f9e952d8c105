/*
 * Builds the race program's main window and joins the session and timing logic to what the user
 * sees and hears. Construction opens the port and registers the window with the session; the first
 * showing sizes it and fits its captions; a step deferred to the event loop then applies the
 * settings and loads the drivers. Menu, toolbar and race keys call into the shared session, whose
 * code calls back through the window's interfaces to reach the lane panel, the sounds and the
 * dialogs. The dialogs arrive as callbacks, which must be set before the deferred step to take
 * part in it.
 */
#include "ui/main/frm_main.h"

#include "common/colour.h"
#include "platform/port_backend.h"
#include "platform/sdl_wave_device.h"
#include "race/race_paths.h"
#include "race/settings/settings_store.h"
#include "race/sound/sound_effects.h"
#include "timing/lane_timing.h"
#include "timing/poll_thread.h"
#include "timing/timing_interruptions.h"
#include "ui/dialogs/dialog_prompts.h"
#include "ui/language/language_loaders.h"
#include "ui/main/caption_fit.h"
#include "ui/main/frm_pause.h"
#include "ui/main/lane_rows.h"
#include "ui/main/race_keys.h"
#include "ui/main/xlq_folders.h"
#include "ui/settings/settings_widgets.h"

#include <QApplication>
#include <QGuiApplication>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>

using namespace settingsui;

TFrmMain::TFrmMain(RaceSession& session, const DialogPrompts& prompts, QWidget* parent,
                   std::unique_ptr<WaveDevice> waveDevice)
    : QMainWindow(parent), m_session(session), m_prompts(prompts),
      m_waveDevice(std::move(waveDevice)) {
    if (!m_waveDevice)
        m_waveDevice = std::make_unique<SdlWaveDevice>();
    // The sound effects work on the wave device by reference, so the device must exist first. It
    // is also declared before them in the class and is therefore destroyed after them.
    m_sounds = std::make_unique<SoundEffects>(*m_waveDevice);
    FormCreate();
}

TFrmMain::~TFrmMain() {
    // The display timer stops first, then the polling thread is suspended, and then the host
    // pointer is cleared. The session outlives this window, so a pointer left behind would dangle.
    if (UpdateDisp)
        UpdateDisp->stop();
    // The timing must not reach a window that is gone.
    m_session.timing.PollPortThread().Suspend();
    m_session.timing.setHost(nullptr);
    // Another window may have registered itself since; only this window's own registration is
    // withdrawn.
    if (m_session.windows == this)
        m_session.windows = nullptr;
}

void TFrmMain::FormCreate() {
    FirstActivation = true;
    setObjectName("FrmMain");
    setWindowTitle("XLQ 2001 v1.03");
    setFocusPolicy(Qt::StrongFocus);

    m_panel = new LanePanel(this);
    setCentralWidget(m_panel);
    buildMenuAndToolbar();
    buildStatusBar();
    // The window follows its layout's size hint and cannot be resized by hand, so it changes size
    // when the lane panel does.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The port: the backend named in the settings (or XLQ_PORT). The parallel
    // base address helps ppdev find its device and limits raw access.
    const XlqSettings stored = xlqsettings::loadSettingsFile(xlqSettingsFile());
    const auto base = xlqsettings::parseInteger(stored.portAddress);
    // The stored address counts only when the stored port is 0 and the number lies in 1 to 0xFFFF,
    // so that it fits 16 bits: 65536, zero or text that is no integer all fall back to 0x378.
    const quint16 parallelBase =
        stored.port == 0 && base && *base > 0 && *base <= 0xFFFF ? quint16(*base) : quint16(0x378);
    const PortChoice choice = portChoiceInForce(stored.backend);
    m_session.portChoice = choice.text;
    m_session.portBase = parallelBase;
    m_portFromEnvironment = choice.fromEnvironment;
    auto port =
        openPortBackend(m_session.portChoice, parallelBase, m_session.timing.clock(), &m_portError);
    // Noted before the port is moved into the timing, because the local pointer is empty
    // afterwards. A failure leaves the window built but without a port, and the creator has to ask
    // portOpened().
    m_portOpened = port != nullptr;
    if (port)
        m_session.timing.setPort(std::move(port));

    // Created stopped; setDisplayTimerEnabled starts it. While it runs the display is refreshed
    // every 100 ms from the session's timing.
    UpdateDisp = new QTimer(this);
    UpdateDisp->setObjectName("UpdateDisp");
    UpdateDisp->setInterval(100);
    connect(UpdateDisp, &QTimer::timeout, this, [this] { UpdateDispTimer(m_session.timing); });

    // The mixer plays while the program is active: the start lights and the
    // simulated track are windows of their own, and their sounds must be heard.
    m_sounds->setActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    // The signal reports changes only, which is why the state at start-up is passed on separately
    // above.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                m_sounds->setActive(state == Qt::ApplicationActive);
            });

    // Registered last, since the calls that come back use the panel, the sounds and the display
    // timer built above.
    m_session.timing.setHost(this);
    m_session.windows = this;
}

void TFrmMain::buildMenuAndToolbar() {
    auto act = [this](const QString& text, void (TFrmMain::*handler)()) {
        auto* a = new QAction(text, this);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    Practice1 = act("&Practice", &TFrmMain::Practice1Click);
    Race1 = act("&Race", &TFrmMain::Race1Click);
    Drivers1 = act("&Drivers", &TFrmMain::Drivers1Click);
    Settings1 = act("&Settings", &TFrmMain::Settings1Click);
    CurrentHeat1 = act("&Current Heat", &TFrmMain::CurrentHeat1Click);
    AllResults1 = act("&All Results", &TFrmMain::Results2Click);
    Results1 = act("R&esults", &TFrmMain::Results1Click);
    Exit1 = act("E&xit", &TFrmMain::Exit1Click);
    cmdExit = act("Exit", &TFrmMain::CmdExitClick);

    QMenuBar* bar = menuBar();
    bar->addAction(Practice1);
    bar->addAction(Race1);
    bar->addAction(Drivers1);
    bar->addAction(Settings1);
    Reset1 = bar->addMenu("Re&set");
    Reset1->addAction(CurrentHeat1);
    Reset1->addAction(AllResults1);
    bar->addAction(Results1);
    bar->addAction(Exit1);

    QToolBar* tools = m_toolBar = addToolBar("XLQ 2001 Toolbar");
    tools->setObjectName("ToolBar");
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A toolbar button has an action of its own that triggers the menu's action, so both ways run
    // the same handler. Text and enabled state are not shared and must be set on both.
    auto button = [&](const QString& text, QAction* target) {
        QAction* a = tools->addAction(text);
        connect(a, &QAction::triggered, target, &QAction::trigger);
        return a;
    };
    cmdPractice = button("Practice", Practice1);
    cmdRace = button("Race", Race1);
    CmdDrivers = button("Drivers", Drivers1);
    cmdSettings = button("Settings", Settings1);
    // Reset is a tool button with a drop-down and not a plain action, so that one click opens the
    // menu. The drop-down holds the same two actions as the menu bar's Reset.
    cmdReset = new QToolButton(tools);
    cmdReset->setText("Reset");
    cmdReset->setPopupMode(QToolButton::InstantPopup);
    auto* resetMenu = new QMenu(cmdReset);
    resetMenu->addAction(CurrentHeat1);
    resetMenu->addAction(AllResults1);
    cmdReset->setMenu(resetMenu);
    tools->addWidget(cmdReset);
    CmdResults = button("Results", Results1);
    tools->addAction(cmdExit);
    // The keys belong to the main window: no button may take the focus.
    for (QWidget* w : tools->findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);
}

void TFrmMain::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    TimingNotice = new QLabel(bar);
    TimingNotice->setObjectName("TimingNotice");
    // The stretch factor gives this notice the free width, while the real-time notice keeps its
    // place at the right end.
    bar->addWidget(TimingNotice, 1);
    RealTimeNotice = new QLabel(bar);
    RealTimeNotice->setObjectName("RealTimeNotice");
    RealTimeNotice->setVisible(false);
    bar->addPermanentWidget(RealTimeNotice);
}

void TFrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Later showings skip all this. Within the first one the order matters: the size comes first,
    // then the language file's captions, and last the fitting, which measures those captions
    // against the panel's final width.
    if (!FirstActivation)
        return;
    FormShowFirst();
    LoadMainLanguage(*this, m_language);
    fitCaptionsToWindow();
    // The start-up block opens modal dialogs: run it once the window is up.
    QTimer::singleShot(0, this, [this] {
        // Asked again when the step runs: a window hidden and shown again before then has queued
        // the step twice, and the second must do nothing.
        if (FirstActivation)
            FormActivateFirst();
    });
}

void TFrmMain::FormShowFirst() {
    const XlqSettings stored = xlqsettings::loadSettingsFile(xlqSettingsFile());
    QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Without full screen the window takes its natural size and is centred on the screen.
    if (!stored.fullScreen) {
        adjustSize();
        move(area.center() - QPoint(width() / 2, height() / 2));
        return;
    }
    // The lane display takes what the window frame, the menu and the toolbar
    // leave of the screen, so that the window covers it edge to edge.
    const int frameWidth = frameGeometry().width() - width();
    const int frameHeight = frameGeometry().height() - height();
    // Chrome is the height inside the window that the lane panel does not get. With a screen of
    // 1920 x 1080, a frame of 4 x 30 and a chrome of 90, the panel is scaled to 1916 x 960, each
    // direction by its own factor.
    const int chrome = height() - m_panel->height();
    m_panel->setScale(double(area.width() - frameWidth) / LanePanel::DesignWidth,
                      double(area.height() - frameHeight - chrome) / LanePanel::DesignHeight);
    move(area.topLeft());
}

void TFrmMain::FormActivateFirst() {
    // Cleared before any dialog opens: a modal dialog runs its own event loop, in which a second
    // queued step would otherwise enter this block again.
    FirstActivation = false;
    // Said once for all windows, before anything else asks the user.
    if (!m_languageMessage.isEmpty() && !m_quietStart)
        m_prompts.notice(this, "Language file", m_languageMessage);
    TFrmSettings* settings = m_dialogs.settings;
    if (settings) {
        settings->FormShow();
        if (!settings->storedRefusal().isEmpty() && !m_quietStart)
            m_prompts.notice(
                this, "Settings",
                xlqsettings::unreadSettingsNotice(xlqSettingsFile(), settings->storedRefusal()));
        // Stays false unless the user accepts the dialog. In the other cases, a quiet start, a
        // dialog not asked for or one cancelled, the settings are applied below without it; after
        // a cancel FormShow runs again first.
        bool applied = false;
        if (!m_quietStart && settings->ShowSettings->isChecked()) {
            applied = settings->exec() == QDialog::Accepted;
            if (!applied)
                settings->FormShow();
        }
        // The two outcomes are told apart here: a false return means the values were refused and
        // the defaults take over, while a true return may still come with a save error, which is
        // reported without undoing what was applied.
        if (!applied && !settings->CmdOKClick(false)) {
            // Stored values the program cannot use: say so and run on the
            // defaults until they are corrected; nothing is stored.
            if (!m_quietStart)
                m_prompts.notice(this, "Settings",
                                 settings->lastRefusal() +
                                     "\nThe default settings are used until the "
                                     "settings are corrected.");
            settings->applyDefaults();
        } else if (!applied && !settings->lastSaveError().isEmpty() && !m_quietStart) {
            // Applied without the dialog: a file that could not be written is
            // still worth saying, or the user's changes vanish unnoticed.
            m_prompts.error(this, settings->lastSaveError());
        }
        if (!applied && !m_quietStart && !settings->lastSoundErrors().isEmpty())
            m_prompts.warning(this, "Sound effects", settings->lastSoundErrors().join("\n"));
    }
    // Runs after the settings block, whether or not a settings dialog was wired in, and also in a
    // quiet start; only the message is held back then.
    const QString driverMessage = LoadRosterAndResults(m_session, driversReadPath(m_folders));
    if (!driverMessage.isEmpty() && !m_quietStart)
        m_prompts.notice(this, "Drivers", driverMessage);
    if (m_dialogs.firstDrivers)
        m_dialogs.firstDrivers();
    // Not bound to the quiet start, since it opens no dialog: it writes to the status bar and to
    // stderr.
    sayIfNotRealTime();
    emit startedUp();
}

// Without the right (any user but root, by default) the polling thread runs
// as an ordinary thread: a busy computer can then hold it back past a short
// pulse. Said once, where it does not stop anyone.
void TFrmMain::sayIfNotRealTime() {
    if (m_session.timing.PollPortThread().realTimeGranted())
        return;
    RealTimeNotice->setText("Timing without real-time priority");
    RealTimeNotice->setToolTip(
        "The timing thread was refused its real-time priority, so a busy computer can hold "
        "it back past a short sensor pulse (the session then says when). The README's "
        "\"Real-time timing\" tells how to grant it.");
    RealTimeNotice->setVisible(true);
    std::fprintf(stderr, "xlq2001: the timing runs without real-time priority (see the README, "
                         "\"Real-time timing\")\n");
}

namespace {

// A caption on a bar and how to put a shorter one in its place.
struct BarCaption {
    // Lets fitBar treat actions and tool buttons alike, as the two share no common way to set a
    // text.
    QString text;
    std::function<void(const QString&)> set;
};

// Shortens the longest captions until the bar, now `barWidth` wide, takes
// no more than `width`.
void fitBar(const std::vector<BarCaption>& captions, const QFontMetrics& metrics, int barWidth,
            int width) {
    std::vector<int> widths;
    int total = 0;
    for (const BarCaption& c : captions) {
        widths.push_back(captionWidth(c.text, metrics));
        total += widths.back();
    }
    // What the bar needs beyond its captions, such as padding, cannot shrink and is taken off
    // first. A bar of 500 whose captions total 380 needs 120 for itself, so a window of 440 leaves
    // 320 for the captions. When all fit, the cap is INT_MAX and no caption is touched.
    const int cap = captionCap(widths, width - (barWidth - total));
    for (const BarCaption& c : captions)
        if (captionWidth(c.text, metrics) > cap)
            c.set(elideCaption(c.text, metrics, cap));
}

// The setter keeps the bare pointer, so a BarCaption must not outlive its action;
// fitCaptionsToWindow uses them at once and drops them.
BarCaption actionCaption(QAction* action) {
    return {action->text(), [action](const QString& t) { action->setText(t); }};
}

} // namespace

// A language file may hold captions of any length: the menu bar and the
// toolbar keep to the window's width, and a drop-down to about as much.
void TFrmMain::fitCaptionsToWindow() {
    const int width = m_panel->width();
    std::vector<BarCaption> menu;
    for (QAction* a : menuBar()->actions())
        menu.push_back(actionCaption(a));
    fitBar(menu, menuBar()->fontMetrics(), menuBar()->sizeHint().width(), width);

    std::vector<BarCaption> tools;
    for (QAction* a : {cmdPractice, cmdRace, CmdDrivers, cmdSettings, CmdResults, cmdExit})
        tools.push_back(actionCaption(a));
    // The Reset button is a widget on the toolbar, so its caption is read and set on the button
    // itself.
    tools.push_back({cmdReset->text(), [this](const QString& t) { cmdReset->setText(t); }});
    fitBar(tools, m_toolBar->fontMetrics(), m_toolBar->sizeHint().width(), width);

    // Entries of a drop-down stand one above the other, so each is cut on its own against the full
    // limit instead of sharing it: a panel of 800 allows each 720.
    for (QAction* a : {CurrentHeat1, AllResults1})
        a->setText(elideCaption(a->text(), Reset1->fontMetrics(), width - 2 * 40));
}

QString TFrmMain::portFailureDetails() const {
    // Only the choice in force can help: XLQ_PORT wins over the settings file.
    if (m_portFromEnvironment)
        return QString("%1\nThe port access comes from XLQ_PORT=%2, which wins over the "
                       "settings file. To start on the simulated track, start the program "
                       "with XLQ_PORT=sim, or without XLQ_PORT.")
            .arg(m_portError, m_session.portChoice);
    return QString("%1\nThe port access comes from Backend=%2 in the [Interface] section of %3. "
                   "To start on the simulated track, set Backend=sim there, or start the "
                   "program with XLQ_PORT=sim.")
        .arg(m_portError, m_session.portChoice, xlqSettingsFile());
}

// Maps keys to lanes by their distance from the first key of the row: 3 gives Key_3 - Key_1 + 1 =
// 3, and F8 gives 8. The last branch takes whatever else isRaceKey admits for a function key, so a
// new race key needs a branch of its own before it. Other keys go to the base class. The start
// lights forward their race keys here too.
void TFrmMain::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (!isRaceKey(key)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Space)
        PauseKey(m_session);
    else if (key >= Qt::Key_1 && key <= Qt::Key_8)
        ManualLapTrigger(m_session.timing, key - Qt::Key_1 + 1);
    else
        ResetL(m_session.timing, key - Qt::Key_F1 + 1);
    event->accept();
}

QColor TFrmMain::laneColour(int lane) const {
    return m_panel->laneColour(lane);
}

// The leading colons reach the free function of the session flow; without them the member of the
// same name would hide it. The other handlers written this way do the same.
void TFrmMain::Practice1Click() {
    ::Practice1Click(m_session);
}
void TFrmMain::Race1Click() {
    ::Race1Click(m_session);
}

void TFrmMain::Drivers1Click() {
    // A dialog that was not wired in leaves its callback empty, and calling an empty std::function
    // throws, so each one is tested first.
    if (m_dialogs.drivers)
        m_dialogs.drivers();
}

void TFrmMain::Settings1Click() {
    // The action is disabled while a session is under way; a call that comes
    // another way is refused alike.
    if (m_dialogs.settings && Settings1->isEnabled())
        m_dialogs.settings->exec();
}

// Two conditions must both hold, no session under way and the display timer stopped, and they
// change at different moments. That is why both setDisplayTimerEnabled and sessionUnderway call
// this after their change. The menu action and the toolbar button are separate actions, so each is
// switched.
void TFrmMain::updateSettingsAllowed() {
    const bool allowed = !m_session.underway() && !UpdateDisp->isActive();
    const QString tip = allowed ? QString()
                                : QString("The settings can be changed when the session has "
                                          "ended.");
    for (QAction* a : {Settings1, cmdSettings}) {
        a->setEnabled(allowed);
        a->setToolTip(tip);
        a->setStatusTip(tip);
    }
}

void TFrmMain::CurrentHeat1Click() {
    ::CurrentHeat1Click(m_session);
}
void TFrmMain::Results2Click() {
    ::Results2Click(m_session);
}

void TFrmMain::Results1Click() {
    showResults();
}

void TFrmMain::Exit1Click() {
    QApplication::quit();
}

void TFrmMain::CmdExitClick() {
    // The outputs are switched off before the event loop is asked to end.
    SwitchOutputsOff(m_session);
    QApplication::quit();
}

// --- TimingHost ---

void TFrmMain::setLaneCell(int lane, LaneCell cell, const QString& text) {
    // The panel's parts are reached by lane number, so a number that is no lane is dropped here
    // and in the other lane calls below.
    if (isLane(lane))
        m_panel->setLaneCellText(lane, int(cell), text);
}

void TFrmMain::setLapGauge(int lane, int progress) {
    // QProgressBar ignores a value above its maximum and would stay at the old one. With a maximum
    // of 100 a progress of 130 is therefore set as 100, and a slow lap shows a full gauge.
    if (isLane(lane))
        m_panel->ProgL[lane]->setValue(std::min(progress, m_panel->ProgL[lane]->maximum()));
}

void TFrmMain::repaintLaneRow(int lane) {
    // Painted at once rather than on the next pass of the event loop.
    if (isLane(lane))
        m_panel->PanelL[lane]->repaint();
}

void TFrmMain::setPenaltyMarkerVisible(int lane, bool visible) {
    if (isLane(lane))
        m_panel->PenL[lane]->setVisible(visible);
}

void TFrmMain::showRaceClock(const QString& text) {
    m_panel->TimerPanel->setText(text);
}

void TFrmMain::setDisplayTimerEnabled(bool enabled) {
    if (enabled)
        UpdateDisp->start();
    else
        UpdateDisp->stop();
    // Must follow the start or stop, because it reads whether the timer is active.
    updateSettingsAllowed();
}

void TFrmMain::endSession(bool timedEnd) {
    EndSession(m_session, timedEnd);
}

void TFrmMain::playLaneSound(int lane) {
    m_sounds->PlayLaneSound(lane);
}
void TFrmMain::playFastestLapSound(int lane) {
    m_sounds->PlayFastestLapSound(lane);
}
void TFrmMain::playFinishSound(int lane) {
    m_sounds->PlayFinishSound(lane);
}
void TFrmMain::playCountdownSound() {
    m_sounds->PlayCountdownSound();
}
void TFrmMain::playStartSound() {
    m_sounds->PlayStartSound();
}
void TFrmMain::flushSounds() {
    m_sounds->FlushChannels();
}

void TFrmMain::timingInterrupted(const QString& text) {
    TimingNotice->setText(text);
    TimingNotice->setToolTip(InterruptionsNotice(m_session.timing.Interruptions));
}

// --- SettingsLayoutTarget ---

void TFrmMain::SetupQtyLanes(int laneCount) {
    m_panel->SetupQtyLanes(laneCount);
}

void TFrmMain::SetupFonts(const QString& face, quint32 colour, int laneCount) {
    m_panel->SetupFonts(face, toQColor(colour), laneCount);
}

void TFrmMain::SetupLaneColours(const std::array<quint32, 8>& colours) {
    // The settings hold colours as plain numbers; they are converted here so that the panel deals
    // in QColor only. Index 0 is the first entry in both arrays.
    std::array<QColor, 8> c;
    for (int i = 0; i < 8; ++i)
        c[i] = toQColor(colours[i]);
    m_panel->SetupLaneColours(c);
}

void TFrmMain::SetProgressMaxValues(int maximum) {
    m_panel->SetProgressMaxValues(maximum);
}

// --- SessionWindows ---

bool TFrmMain::showStartDialog() {
    // With no start dialog wired in the answer is false, the same as a dialog that was not
    // confirmed.
    return m_dialogs.start ? m_dialogs.start() : false;
}

TFrmPause* TFrmMain::pauseDialog() {
    // Created at the first need and reused afterwards; the window is its parent and deletes it.
    if (!m_pause)
        m_pause = new TFrmPause(this);
    return m_pause;
}

SessionWindows::PauseChoice TFrmMain::showPauseDialog() {
    TFrmPause* pause = pauseDialog();
    pause->exec();
    // Only an explicit choice of completed ends the pause that way; closing the dialog by other
    // means counts as resume.
    return pause->completedChosen() ? PauseChoice::Completed : PauseChoice::Resume;
}

bool TFrmMain::showFinishDialog() {
    return m_dialogs.finish ? m_dialogs.finish() : false;
}

void TFrmMain::showResults() {
    if (m_dialogs.results)
        m_dialogs.results();
}

void TFrmMain::showStartLights() {
    if (m_dialogs.lights)
        m_dialogs.lights();
}

void TFrmMain::setDriverNameCell(int lane, const QString& text) {
    if (isLane(lane))
        m_panel->Cell[lane][2]->setText(text);
}

void TFrmMain::restoreCursor() {
    unsetCursor();
}

void TFrmMain::defer(std::function<void()> step) {
    // The step runs from the event loop after the current handler has returned. With this window
    // as context it is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, std::move(step));
}

void TFrmMain::sessionUnderway(bool underway) {
    // The notices are cleared at the start and not at the end, so those of a finished session stay
    // readable until the next one begins.
    if (underway) {
        TimingNotice->clear(); // the notices of the session before
        TimingNotice->setToolTip(QString());
    }
    updateSettingsAllowed();
}

void TFrmMain::showTimingNotice(const QString& text) {
    m_prompts.notice(this, "Timing", text);
}

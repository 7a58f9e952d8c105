#pragma once

#include "platform/wave_device.h"
#include "race/language/language_file.h"
#include "race/session/session_flow.h"
#include "race/sound/sound_effects.h"
#include "timing/timing_host.h"
#include "ui/settings/frm_settings.h"

#include <QMainWindow>

#include <functional>
#include <memory>

struct DialogPrompts;
class LanePanel;
class TFrmPause;
class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;

// The dialogs the main window opens. They belong to other parts of the
// program; whoever creates the windows wires them in (see createXlqWindows).
struct MainDialogs {
    std::function<bool()> start;        // start dialog, modal; true = OK
    std::function<bool()> finish;       // finish dialog, modal; true = points awarded
    std::function<void()> results;      // results window, modal
    std::function<void()> drivers;      // driver list, modal
    std::function<void()> lights;       // start lights, modeless
    std::function<void()> firstDrivers; // loads the driver list at the first activation
    TFrmSettings* settings = nullptr;   // the settings dialog
};

// The race manager's main window: eight lane rows, the lap gauges and the
// race clock, the menu and toolbar, and the keys.
class TFrmMain : public QMainWindow,
                 public TimingHost,
                 public SettingsLayoutTarget,
                 public SessionWindows {
    Q_OBJECT
public:
    // Opens the port of the stored settings for the session and becomes its
    // timing host and session windows. Without a wave device the main window
    // opens the audio output itself.
    TFrmMain(RaceSession& session, const DialogPrompts& prompts, QWidget* parent = nullptr,
             std::unique_ptr<WaveDevice> waveDevice = {});
    ~TFrmMain() override;

    // False when the port could not be opened; the program must then end.
    bool portOpened() const { return m_portOpened; }
    // The reason and how to start on the simulated track instead.
    QString portFailureDetails() const;

    void setDialogs(const MainDialogs& dialogs) { m_dialogs = dialogs; }
    // Skips the modal start-up dialogs (a quiet start).
    void setQuietStart(bool quiet) { m_quietStart = quiet; }
    // The captions the main window takes at its first showing, and what the
    // first activation says about the file (empty: nothing to say).
    void setLanguage(const LanguageFile& language, const QString& message = {}) {
        m_language = language;
        m_languageMessage = message;
    }
    QString languageMessage() const { return m_languageMessage; }

    LanePanel* lanes() const { return m_panel; }
    SoundEffects& sounds() const { return *m_sounds; }
    RaceSession& session() const { return m_session; }
    TFrmPause* pauseDialog();
    QColor laneColour(int lane) const;

    // Handlers of the menu and toolbar.
    void Practice1Click();
    void Race1Click();
    void Drivers1Click();
    void Settings1Click();
    void CurrentHeat1Click();
    void Results2Click();
    void Results1Click();
    void Exit1Click();
    void CmdExitClick();

    QAction* Practice1 = nullptr;
    QAction* Race1 = nullptr;
    QAction* Drivers1 = nullptr;
    QAction* Settings1 = nullptr;
    QAction* CurrentHeat1 = nullptr;
    QAction* AllResults1 = nullptr;
    QAction* Results1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* cmdExit = nullptr;
    QMenu* Reset1 = nullptr;
    // Toolbar buttons.
    QAction* cmdPractice = nullptr;
    QAction* cmdRace = nullptr;
    QAction* CmdDrivers = nullptr;
    QAction* cmdSettings = nullptr;
    QAction* CmdResults = nullptr;
    QToolButton* cmdReset = nullptr;
    QTimer* UpdateDisp = nullptr;
    // The status bar's notices: where the timing of this session was
    // interrupted (the latest; all of them as its tip), and that the timing
    // runs without real-time priority (said once, at start-up).
    QLabel* TimingNotice = nullptr;
    QLabel* RealTimeNotice = nullptr;

    // TimingHost
    void setLaneCell(int lane, LaneCell cell, const QString& text) override;
    void setLapGauge(int lane, int progress) override;
    void repaintLaneRow(int lane) override;
    void setPenaltyMarkerVisible(int lane, bool visible) override;
    void showRaceClock(const QString& text) override;
    void setDisplayTimerEnabled(bool enabled) override;
    void endSession(bool timedEnd) override;
    void playLaneSound(int lane) override;
    void playFastestLapSound(int lane) override;
    void playFinishSound(int lane) override;
    void playCountdownSound() override;
    void playStartSound() override;
    void flushSounds() override;
    void timingInterrupted(const QString& text) override;

    // SettingsLayoutTarget
    void SetupQtyLanes(int laneCount) override;
    void SetupFonts(const QString& face, quint32 colour, int laneCount) override;
    void SetupLaneColours(const std::array<quint32, 8>& colours) override;
    void SetProgressMaxValues(int maximum) override;

    // SessionWindows
    bool showStartDialog() override;
    PauseChoice showPauseDialog() override;
    bool showFinishDialog() override;
    void showResults() override;
    void showStartLights() override;
    void setDriverNameCell(int lane, const QString& text) override;
    void restoreCursor() override;
    void defer(std::function<void()> step) override;
    void sessionUnderway(bool underway) override;
    void showTimingNotice(const QString& text) override;

signals:
    // The first activation's start-up block has run (settings, drivers, results).
    void startedUp();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void FormShowFirst();
    void FormActivateFirst();
    void buildMenuAndToolbar();
    void buildStatusBar();
    void fitCaptionsToWindow();
    // Settings only while no session is under way: what the running session
    // and its polling thread read must not change under them.
    void updateSettingsAllowed();
    void sayIfNotRealTime();

    RaceSession& m_session;
    const DialogPrompts& m_prompts;
    const ProgramFolders m_folders = xlqFolders();
    LanePanel* m_panel = nullptr;
    QToolBar* m_toolBar = nullptr;
    std::unique_ptr<WaveDevice> m_waveDevice;
    std::unique_ptr<SoundEffects> m_sounds;
    TFrmPause* m_pause = nullptr;
    MainDialogs m_dialogs;
    bool FirstActivation = true;
    bool m_portOpened = false;
    bool m_portFromEnvironment = false; // XLQ_PORT chose the port, not the settings file
    QString m_portError;
    bool m_quietStart = false;
    LanguageFile m_language;
    QString m_languageMessage;
};

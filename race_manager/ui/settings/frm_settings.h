#pragma once

#include "race/settings/settings_values.h"
#include "ui/main/xlq_folders.h"

#include <QDialog>

#include <functional>
#include <memory>

#include <array>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class PortIO;
class QLabel;
class RaceSession;
struct DialogPrompts;
class SoundEffects;

// The main window's part of the apply step: its lane layout, fonts, colours
// and lap gauges follow the settings.
class SettingsLayoutTarget {
public:
    virtual ~SettingsLayoutTarget() = default;
    virtual void SetupQtyLanes(int laneCount) = 0;
    virtual void SetupFonts(const QString& face, quint32 colour, int laneCount) = 0;
    virtual void SetupLaneColours(const std::array<quint32, 8>& colours) = 0;
    virtual void SetProgressMaxValues(int maximum) = 0;
};

// The settings dialog: every setting of the race manager, read from and
// written to the settings file, checked before anything is stored, then
// applied to the session.
class TFrmSettings : public QDialog {
    Q_OBJECT
public:
    TFrmSettings(RaceSession& session, const DialogPrompts& prompts, QWidget* parent = nullptr);

    void setLayoutTarget(SettingsLayoutTarget* target) { m_layout = target; }
    // The sound slots that every apply loads; without them no sound is loaded.
    void setSoundEffects(SoundEffects* sounds);
    // Opens a port backend (choice, parallel base); on failure nullptr and
    // the reason. The program's backends unless replaced.
    using PortOpener =
        std::function<std::unique_ptr<PortIO>(const QString&, quint16, QString* error)>;
    void setPortOpener(PortOpener opener) { m_openPort = std::move(opener); }

    // Copies the settings file into the controls (defaults where missing).
    void FormShow();
    // Why the settings file was left unread when last shown (too large, not
    // a regular file); the controls then hold the defaults.
    QString storedRefusal() const { return m_storedRefusal; }
    // Checks, stores and applies the controls. With a message, a refused
    // value is reported and the dialog stays open, and a settings file that
    // could not be written is reported; silent keeps both for the caller and
    // leaves a settings file that was left unread as it is.
    bool CmdOKClick(bool showMessage = true);
    QString lastRefusal() const { return m_refusal; }
    // Why the last apply could not write the settings file; empty when it could.
    QString lastSaveError() const { return m_saveError; }
    // The wave files the last apply could not open (their slots stay empty).
    QStringList lastSoundErrors() const { return m_soundErrors; }
    // Runs the program on the default settings without storing them (when
    // the stored ones cannot be used).
    void applyDefaults();

    XlqSettings controlValues() const;
    void setControlValues(const XlqSettings& settings);

    // Controls other windows and tests reach by name.
    QSpinBox* RaceLen = nullptr;
    QCheckBox* LapMode = nullptr;
    QCheckBox* ShowSettings = nullptr;
    QLineEdit* TrackLen = nullptr;
    QComboBox* TrackScale = nullptr;
    QLineEdit* ResetDelay = nullptr;
    QLineEdit* FalseDelay = nullptr;
    QComboBox* PortSel = nullptr;
    QLineEdit* PortAddr = nullptr;
    QCheckBox* InvInput = nullptr;
    QCheckBox* chkIndPwr = nullptr;
    QComboBox* BackendSel = nullptr;
    QLineEdit* BackendDevice = nullptr;
    QComboBox* QtyLanes = nullptr;
    QFontComboBox* FontSel = nullptr;
    QComboBox* ColourSel = nullptr;
    QLabel* lblCol = nullptr; // "Lane Colours (Click to select)"
    std::array<QPushButton*, 8> ColourL{};
    QCheckBox* ChkFullScreen = nullptr;
    std::array<QLineEdit*, 8> Sound{};
    QLabel* SoundState = nullptr; // why nothing can be heard, when so
    std::array<QLineEdit*, 8> Posn{};
    QCheckBox* ChkRotation = nullptr;
    QTabWidget* Tabs = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTrackTab();
    QWidget* buildInterfaceTab();
    QWidget* buildDisplayTab();
    QWidget* buildSoundTab();
    QWidget* buildPointsTab();
    void PortSelChange(int index);
    void PortSelExit();
    void ColourLClick(int lane);
    void cmdGetSoundClick(int slot);
    void setPanelColour(int lane, quint32 colour);
    void selectColour(quint32 colour);
    void applyValues(const XlqSettings& settings, bool save);
    // Why the chosen port backend cannot open; empty when it opens.
    QString backendCannotOpen(const XlqSettings& settings) const;
    // The port in use opened again at a changed parallel base, when it is
    // found by that address; nullptr when it needs no new opening. Why it
    // cannot be opened there, or empty.
    QString reopenAtBase(quint16 base, std::unique_ptr<PortIO>& reopened) const;
    void loadSounds(const XlqSettings& settings);

    std::array<quint32, 8> m_laneColours{};
    RaceSession& m_session;
    const DialogPrompts& m_prompts;
    const ProgramFolders m_folders = xlqFolders();
    SettingsLayoutTarget* m_layout = nullptr;
    SoundEffects* m_sounds = nullptr;
    QString m_refusal;
    QString m_storedRefusal;
    QStringList m_soundErrors;
    QString m_saveError;
    PortOpener m_openPort;
};

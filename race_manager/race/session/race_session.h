#pragma once

#include "race/driver_results.h"
#include "race/heat_schedule.h"
#include "race/race_inputs.h"
#include "race/race_texts.h"
#include "race/settings/settings_apply.h"
#include "race/settings/settings_values.h"
#include "timing/timing_session.h"

#include <QStringList>

class SessionWindows;

// The race manager's state for the whole run, built once where the windows
// are created and handed to them: the timing (lanes, lap lists, time base,
// applied settings, outputs and their seams), the settings in force, the
// driver roster, the results, the heat state and the captions. Tests build
// one on a manual clock.
class RaceSession {
public:
    explicit RaceSession(Clock* clock = nullptr, RandomSource* random = nullptr)
        : timing(clock, random) {}

    TimingSession timing;
    // The settings last confirmed in the settings dialog, or loaded at
    // start-up; a cancelled dialog leaves them as they were.
    XlqSettings settings;
    QStringList DriverRoster;
    RaceResults results;
    HeatState heats;
    RaceTexts texts;
    // The port backend the program opened at start-up ("sim", "ppdev:..."):
    // choosing it again in the settings needs no second opening.
    QString portChoice;
    // The parallel base address the port was opened for. A port found by its
    // address (raw access, ppdev with no device named) is opened again when
    // confirmed settings change it.
    quint16 portBase = 0x378;

    // The windows the session opens; nullptr: none (calls that need them
    // then do nothing).
    SessionWindows* windows = nullptr;

    // Makes checked settings the ones in force: the timing's applied values,
    // the output masks and the port's sensor polarity follow. Only while no
    // session is under way (the windows offer no settings then).
    void applySettings(const XlqSettings& confirmed, const AppliedSettings& values);

    // From the start dialog's OK through the lights, the timing and any
    // pause, to the session's end or a reset of the heat.
    bool underway() const { return m_underway; }
    void setUnderway(bool underway);

    // What the start and finish dialogs read of the settings.
    TRaceInputs raceInputs() const;

private:
    bool m_underway = false;
};

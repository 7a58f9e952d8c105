#pragma once

#include <QtGlobal>

class TimingSession;

// How the tests and the bench tools set a session's timing up: a track on
// the parallel port at 0x378 with sensors that pull their lines high and one
// common power output.
struct TrackSetUp {
    int lanes = 8;
    qint32 raceLength = 1000000; // laps (practice: more than any run takes), or ms
    bool timeLimited = false;
    qint32 resetDelayMs = 300;
    qint32 falseStartDelayMs = 5000;
    qint32 progressMax = 100;
};

// The settings as the settings dialog would apply them, and the output masks.
void setUpParallelTrack(TimingSession& t, const TrackSetUp& setUp);

// Every lane as at a session start; lanes 1..drivers get drivers 1..drivers
// and may take crossings.
void giveLanesDrivers(TimingSession& t, int drivers);

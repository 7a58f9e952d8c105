#pragma once

#include <QString>
#include <functional>

// The start-up smoke test runs a program with SLOTSUITE_SMOKE set: it starts,
// prints its main window's caption and quits, and nothing modal may wait for
// a person meanwhile.
bool isSmokeRun();

// In a smoke run, once the event loop runs: prints "caption: " and the
// caption, then quits the application. Does nothing otherwise.
void quitWithCaptionWhenSmokeRun(std::function<QString()> caption);

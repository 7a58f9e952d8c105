#pragma once

#include <memory>

class TFrmMain;
class TFrmSettings;
class TFrmPause;
class TFrmLights;
class TFrmSimTrack;

// The program's windows, created in their fixed order and wired together.
struct XlqWindows {
    TFrmMain* main = nullptr;
    TFrmSettings* settings = nullptr;
    TFrmLights* lights = nullptr;
    TFrmPause* pause = nullptr;
    TFrmSimTrack* simTrack = nullptr; // only with the simulated track

    ~XlqWindows();
};

// Creates the windows. When the port cannot be opened only the main window
// exists (portOpened() false) and the caller ends the program.
std::unique_ptr<XlqWindows> createXlqWindows();

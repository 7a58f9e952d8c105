#pragma once

class TVeramoForm;

// The program's start-up: the main window, the stock and language, the
// texts, then the window shown with the About box over it. With
// `modalWindows` false nothing modal is shown (automated runs).
TVeramoForm* StartVeramo(bool modalWindows);

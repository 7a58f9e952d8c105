#pragma once

#include "model/edit/edit_mode.h"

#include <QString>

// What the edit modes need of the window around the canvases. The main
// window implements it; tests record the calls. Every call has a do-nothing
// default so that a test implements only what it looks at.
class EditHost {
public:
    virtual ~EditHost() = default;

    // Status panels 0 (mode word) and 3 (help text).
    virtual void SetModeTexts(const QString& /*word*/, const QString& /*help*/) {}
    // The mode's cursors and mouse capture.
    virtual void ApplyModeCursor(const ModeInfo& /*info*/) {}
    // Status panels 1 and 2: the pointer position or the measured distance.
    virtual void ShowCursorPosition(int /*x*/, int /*y*/) {}
    virtual void UpdateToolButtons() {}
    // The design canvas's hint; empty switches hints off.
    virtual void SetCanvasHint(const QString& /*text*/) {}
    // The part selector's hint; empty switches hints off.
    virtual void SetSelectorHint(const QString& /*text*/) {}
    // The lane-length popup: shown beside the pointer, following it, hidden.
    virtual void ShowTrackPopup(const QString& /*travel1*/, const QString& /*travel2*/) {}
    virtual void MoveTrackPopup() {}
    virtual void HideTrackPopup() {}
    // The "Overwrite" switch of part drops.
    virtual bool OverwriteChecked() const { return false; }
    // How far (pixels) the pointer must move with a button held to start a drag.
    virtual int DragThreshold() const { return 4; }
    // The selector's canvas was drawn on: show it.
    virtual void SelectorChanged() {}
};

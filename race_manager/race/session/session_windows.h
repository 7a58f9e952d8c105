#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// What a session needs from the windows: the modal dialogs it opens, the
// start lights and the driver name cells. The main window implements it;
// tests put a scripted one in its place.
class SessionWindows {
public:
    enum class PauseChoice { Resume, Completed };

    virtual ~SessionWindows() = default;
    virtual bool showStartDialog() = 0;        // modal; true when closed with OK
    virtual PauseChoice showPauseDialog() = 0; // modal "Race Paused"
    virtual bool showFinishDialog() = 0;       // modal; true when the points were awarded
    virtual void showResults() = 0;            // modal results window
    virtual void showStartLights() = 0;        // modeless; its green starts the timing
    virtual void setDriverNameCell(int lane, const QString& text) = 0;
    virtual void restoreCursor() {}
    // A session begins (the start dialog's OK) or ends (its end, the pause
    // that ends a practice, "Race completed", a reset of the heat): what the
    // running session reads may change only while none is under way.
    virtual void sessionUnderway(bool underway) { Q_UNUSED(underway) }
    // Said at the session's end when the timing was interrupted.
    virtual void showTimingNotice(const QString& text) { Q_UNUSED(text) }
    // Runs a step once the current event handler has returned (the end of a
    // session is noticed inside the display tick; its dialogs open after it).
    virtual void defer(std::function<void()> step) { step(); }
};

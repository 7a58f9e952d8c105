#pragma once

#include "model/edit/edit_host.h"
#include "model/edit/edit_state.h"
#include "model/edit/mode_group.h"
#include "model/edit/mouse_event.h"

#include <memory>
#include <vector>

class A_APPL;
class C_PLANDOR;
class T_DESIGN;
class T_TRACK;

// The editing-mode state machine of the design canvas. The window forwards
// each mouse event of the canvas; the freehand tools see every event first,
// then the group of the current mode acts on it. Widget-free: whatever needs
// the window goes through the host.
class EditController {
public:
    EditController(A_APPL& app, EditHost& host);
    ~EditController();
    EditController(const EditController&) = delete;
    EditController& operator=(const EditController&) = delete;

    // Sets the mode with its status texts and cursors.
    void SetEditMode(int mode);
    int Mode() const;
    // The buttons of tools that work on the selected track arm their mode
    // only when there is one.
    void ArmForSelection(int mode);

    // The design canvas's events.
    void TrackCanvasPaint();
    void TrackCanvasMouseDown(const MouseEvent& e);
    void TrackCanvasMouseMove(const MouseEvent& e);
    void TrackCanvasMouseUp(const MouseEvent& e);

    // The freehand tools, run first on every event of the design canvas.
    void SetFreehand(std::unique_ptr<ModeGroup> group) { m_freehand = std::move(group); }
    ModeGroup* Freehand() const { return m_freehand.get(); }

    // The group of a mode, or none (freehand modes and 22).
    ModeGroup* GroupOf(int mode) const;

    A_APPL& App;
    EditHost& Host;
    EditState State;

    // Shared by the groups.
    C_PLANDOR& View() const;
    T_DESIGN& Design() const;
    // True once the pointer has left the drag threshold around the pending
    // press with the left button held.
    bool LeftDragThreshold(const MouseEvent& e) const;
    // The selected track, or the group's first track when it is a group member.
    T_TRACK* DragHead() const;

protected:
    void AddGroup(std::unique_ptr<ModeGroup> group) { m_groups.push_back(std::move(group)); }

private:
    std::vector<std::unique_ptr<ModeGroup>> m_groups;
    std::unique_ptr<ModeGroup> m_freehand;
};

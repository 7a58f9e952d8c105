#pragma once

#include "model/edit/edit_host.h"
#include "model/edit/edit_state.h"
#include "model/edit/mode_group.h"
#include "model/edit/mouse_event.h"
#include "model/edit/part_selector.h"

#include <functional>
#include <memory>
#include <vector>

class A_APPL;
class C_PLANDOR;
class P_RENDER;
class PanGroup;
class PartDragGroup;
class T_DESIGN;
class T_TRACK;
class TCanvas;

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
    void SetEditMode(EditMode mode);
    EditMode Mode() const;
    // The buttons of tools that work on the selected track arm their mode
    // only when there is one.
    void ArmForSelection(EditMode mode);

    // The design canvas's events; each returns what the window shows.
    void TrackCanvasPaint();
    // The view was panned or zoomed: its picture at the new place.
    void ViewMoved();
    EditResult TrackCanvasMouseDown(const MouseEvent& e);
    EditResult TrackCanvasMouseMove(const MouseEvent& e);
    EditResult TrackCanvasMouseUp(const MouseEvent& e);
    // The room canvas's events after the freehand tools': the pan tool.
    void RoomCanvasMouseDown(const MouseEvent& e);
    void RoomCanvasMouseMove(const MouseEvent& e);
    void RoomCanvasMouseUp(const MouseEvent& e);

    // The freehand tools, run first on every event of the design canvas.
    void SetFreehand(std::unique_ptr<ModeGroup> group) { m_freehand = std::move(group); }
    ModeGroup* Freehand() const { return m_freehand.get(); }

    // The group of a mode, or none (freehand modes and 22).
    [[nodiscard]] ModeGroup* GroupOf(EditMode mode) const;

    A_APPL& App;
    EditHost& Host;
    EditState State;
    // The part selector column and its events.
    PartSelector Selector;
    void PaintPartSelector();
    void PartSelectorMouseMove(const MouseEvent& e);
    void PartSelectorMouseDown(const MouseEvent& e);
    EditResult PartSelectorMouseUp(const MouseEvent& e);
    EditResult PartSelectorDblClick();
    void PartSelectorMouseLeave();

    // Shared by the groups.
    C_PLANDOR& View() const;
    T_DESIGN& Design() const;
    // True once the pointer has left the drag threshold around the pending
    // press with the left button held.
    bool LeftDragThreshold(const MouseEvent& e) const;
    // The selected track, or the group's first track when it is a group member.
    T_TRACK* DragHead() const;
    // The tracks a drag of the head moves: the head, or its whole group.
    std::vector<const T_TRACK*> DraggedTracks() const;
    // The topmost design display item under a canvas pixel, or none.
    T_DISPLAYITEM* HitItem(int x, int y) const;
    // The track of a display item's section and the section's index in it.
    T_TRACK* TrackOf(const T_DISPLAYITEM* item, int* index = nullptr) const;
    // The view drawn anew, and one undo step for the edit that ended.
    void FinishEdit();
    // The part selector recounts its stock colours when they are shown.
    void RefreshSelector();
    // Draws one design item as it is, or in exclusive-or (filled, no part
    // codes) so that a second draw removes it. Either is shown at once on
    // the canvas it went to, the design's or the selector's.
    void DrawItem(const T_DISPLAYITEM& item);
    void DrawItemXor(const T_DISPLAYITEM& item, P_RENDER& render);
    void ShowCanvas(const TCanvas* canvas);
    // Draws a design item red as drop target or join candidate, and gives
    // it back its colour.
    void MarkTarget(T_DISPLAYITEM& item);
    void RestoreTarget();
    // Whether the design canvas still shows what was drawn on it when the
    // view had counted `redraws` redraws.
    bool StillOnCanvas(unsigned redraws) const;
    // Erases the part preview when it is on screen.
    void ErasePreview();

    // Track commands on the design view's selection; each that changes the
    // design redraws and pushes one undo step.
    EditResult InsertTrackAt(int x, int y);
    EditResult CopyTrackAt(int x, int y);
    EditResult SplitTrackAt(int x, int y);
    void MirrorButtonClick();
    void RaiseTrackButtonClick();
    void LowerTrackButtonClick();
    void DeleteSectionButtonClick();
    EditResult DeleteTrackButtonClick();

private:
    void raise(int step);

    std::vector<std::unique_ptr<ModeGroup>> m_groups;
    PartDragGroup* m_parts = nullptr;
    PanGroup* m_pan = nullptr;
    std::unique_ptr<ModeGroup> m_freehand;
};

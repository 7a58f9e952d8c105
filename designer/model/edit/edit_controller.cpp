#include "model/edit/edit_controller.h"

#include "model/app/a_appl.h"

#include <cstdlib>

EditController::EditController(A_APPL& app, EditHost& host) : App(app), Host(host) {}

EditController::~EditController() = default;

C_PLANDOR& EditController::View() const {
    return App.DesignView;
}

T_DESIGN& EditController::Design() const {
    return App.DesignView.Design;
}

int EditController::Mode() const {
    return App.EditMode;
}

void EditController::SetEditMode(int mode) {
    App.EditMode = static_cast<EditMode>(mode);
    Host.SetModeTexts(QString(), QString());
    const ModeInfo info = ModeInfoOf(mode);
    if (!info.Known)
        return;
    Host.SetModeTexts(info.Word, info.Help);
    Host.ApplyModeCursor(info);
    if (mode == emSelect)
        State.MeasureActive = false;
}

void EditController::ArmForSelection(int mode) {
    if (View().SelectedTrack)
        SetEditMode(mode);
}

ModeGroup* EditController::GroupOf(int mode) const {
    for (const auto& group : m_groups)
        if (group->Handles(mode))
            return group.get();
    return nullptr;
}

bool EditController::LeftDragThreshold(const MouseEvent& e) const {
    if (!(e.Shift & ssLeft))
        return false;
    const int t = Host.DragThreshold();
    return std::abs(e.X - State.Pending.Start.x()) > t ||
           std::abs(e.Y - State.Pending.Start.y()) > t;
}

T_TRACK* EditController::DragHead() const {
    T_TRACK* track = View().SelectedTrack;
    if (track && track->Group)
        return Design().FirstGroupTrack();
    return track;
}

void EditController::TrackCanvasPaint() {
    // A redraw wipes the preview and the red target.
    State.PreviewShown = false;
    State.TargetItem = nullptr;
    App.RedrawActivePanel();
}

void EditController::TrackCanvasMouseDown(const MouseEvent& e) {
    if (m_freehand)
        m_freehand->Press(e);
    if (e.Button == mbMiddle)
        return;
    if (ModeGroup* group = GroupOf(Mode()))
        group->Press(e);
    if (e.Button != mbRight)
        return;
    // The right button leaves every armed tool.
    switch (Mode()) {
    case emMoveStart:
    case emMove:
    case emInsertTrack:
    case emRotateStart:
    case emCopyTrack:
    case emSplitTrack:
    case emJoinTrackStart:
        if (ModeGroup* group = GroupOf(Mode()))
            group->Cancel();
        SetEditMode(emSelect);
        break;
    default:
        break;
    }
}

void EditController::TrackCanvasMouseMove(const MouseEvent& e) {
    Host.ShowCursorPosition(e.X, e.Y);
    if (m_freehand)
        m_freehand->Move(e);
    if (ModeGroup* group = GroupOf(Mode()))
        group->Move(e);
}

void EditController::TrackCanvasMouseUp(const MouseEvent& e) {
    if (m_freehand)
        m_freehand->Release(e);
    if (ModeGroup* group = GroupOf(Mode()))
        group->Release(e);
}

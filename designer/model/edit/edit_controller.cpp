/*
 * Takes the mouse events of the design canvas, the room canvas and the part selector and passes
 * them to the group that handles the current mode. The mode itself is kept in the application
 * object, while the data of a running gesture (pending press, preview, red target) sits in State,
 * which the groups reach through this controller. On the design canvas the freehand tools run
 * first and the mode's group second, and their two results are merged into one. Previews and
 * target marks are tied to the view's redraw counter, so that they are taken back only while the
 * picture they were drawn on still stands.
 */
#include "model/edit/edit_controller.h"

#include "model/app/a_appl.h"
#include "model/edit/join_group.h"
#include "model/edit/pan_group.h"
#include "model/edit/part_drag_group.h"
#include "model/edit/place_group.h"
#include "model/edit/rotate_group.h"
#include "model/edit/select_group.h"

#include "common/canvas.h"
#include "model/views/canvas_control.h"

#include <cstdlib>

namespace {

// The freehand tools and the mode's group both see an event; the window
// shows the first refusal.
EditResult combined(EditResult first, EditResult second) {
    // A result that tests true lets the second one through, so a refusal by the second is still
    // reported; when both refuse, the second is dropped.
    return first ? std::move(second) : std::move(first);
}

} // namespace

// Creates the groups in the order GroupOf searches them. m_pan and m_parts are plain pointers
// taken before ownership moves into m_groups; they stay valid only as long as their groups remain
// in that vector.
EditController::EditController(A_APPL& app, EditHost& host) : App(app), Host(host) {
    m_groups.push_back(std::make_unique<SelectGroup>(*this));
    auto pan = std::make_unique<PanGroup>(*this);
    m_pan = pan.get();
    m_groups.push_back(std::move(pan));
    m_groups.push_back(std::make_unique<PlaceGroup>(*this));
    m_groups.push_back(std::make_unique<RotateGroup>(*this));
    m_groups.push_back(std::make_unique<JoinGroup>(*this));
    auto parts = std::make_unique<PartDragGroup>(*this);
    m_parts = parts.get();
    m_groups.push_back(std::move(parts));
}

void EditController::PaintPartSelector() {
    Selector.Paint(Design().ActiveBrand, Design(), View().OutOfStock);
    Host.SelectorChanged();
}

void EditController::PartSelectorMouseMove(const MouseEvent& e) {
    m_parts->SelectorMove(e);
}

void EditController::PartSelectorMouseDown(const MouseEvent& e) {
    m_parts->SelectorDown(e);
}

EditResult EditController::PartSelectorMouseUp(const MouseEvent& e) {
    return m_parts->SelectorUp(e);
}

EditResult EditController::PartSelectorDblClick() {
    return m_parts->SelectorDblClick();
}

void EditController::PartSelectorMouseLeave() {
    m_parts->SelectorLeave();
}

EditController::~EditController() = default;

// Const, yet it hands out a mutable view: App is a reference, so constness of the controller does
// not reach the model.
C_PLANDOR& EditController::View() const {
    return App.DesignView;
}

T_DESIGN& EditController::Design() const {
    return App.DesignView.Design;
}

EditMode EditController::Mode() const {
    return App.EditMode;
}

void EditController::SetEditMode(EditMode mode) {
    App.EditMode = mode;
    // Before the texts: the status bar shows the end of a measurement at once.
    if (mode == EditMode::emSelect)
        State.MeasureActive = false;
    Host.SetModeTexts(QString(), QString());
    const ModeInfo info = ModeInfoOf(mode);
    // For a mode without a table entry the status texts stay cleared and the cursor is left alone,
    // although the mode itself has already changed.
    if (!info.Known)
        return;
    Host.SetModeTexts(info.Word, info.Help);
    Host.ApplyModeCursor(info);
}

void EditController::ArmForSelection(EditMode mode) {
    if (View().SelectedTrack)
        SetEditMode(mode);
}

// The first group that claims the mode wins, so two groups should not handle the same one. Callers
// must expect null.
ModeGroup* EditController::GroupOf(EditMode mode) const {
    for (const auto& group : m_groups)
        if (group->Handles(mode))
            return group.get();
    return nullptr;
}

bool EditController::LeftDragThreshold(const MouseEvent& e) const {
    if (!(e.Shift & ssLeft))
        return false;
    const int t = Host.DragThreshold();
    // Each axis is tested by itself and the limit still counts as a click: with a threshold of 4
    // and a press at (100, 100), (104, 104) is no drag but (105, 100) is.
    return std::abs(e.X - State.Pending.Start.x()) > t ||
           std::abs(e.Y - State.Pending.Start.y()) > t;
}

T_TRACK* EditController::DragHead() const {
    T_TRACK* track = View().SelectedTrack;
    if (track && track->Group)
        return Design().FirstGroupTrack();
    return track;
}

// Empty when nothing is selected. For a grouped head the whole track table is scanned, and free
// slots are skipped even if their group flag is set.
std::vector<const T_TRACK*> EditController::DraggedTracks() const {
    std::vector<const T_TRACK*> tracks;
    const T_TRACK* head = DragHead();
    if (head && !head->Group)
        tracks.push_back(head);
    else if (head)
        for (const T_TRACK& t : Design().Tracks)
            if (t.InUse && t.Group)
                tracks.push_back(&t);
    return tracks;
}

T_DISPLAYITEM* EditController::HitItem(int x, int y) const {
    // The list is the application's own; hits hand out its items to recolour.
    return const_cast<T_DISPLAYITEM*>(App.DisplayList.HitTest(View().Render, x, y));
}

T_TRACK* EditController::TrackOf(const T_DISPLAYITEM* item, int* index) const {
    if (!item)
        return nullptr;
    T_TRACK* track = Design().FindTrackOf(item->Section);
    // The index is written only when a track was found; otherwise the caller's variable keeps its
    // old value.
    if (track && index)
        *index = track->IndexOf(item->Section);
    return track;
}

void EditController::FinishEdit() {
    App.RedrawActivePanel();
    View().PushUndo();
}

void EditController::RefreshSelector() {
    if (View().OutOfStock)
        PaintPartSelector();
}

void EditController::DrawItem(const T_DISPLAYITEM& item) {
    if (View().Render.Canvas) {
        item.Draw(View().Render);
        if (View().Control)
            View().Control->changed();
    }
}

// Changes the fill and label switches and the pen mode for this one draw and puts them back,
// because the same render and canvas serve normal drawing. To erase, the second call needs the
// item unchanged and in the same place, so that it touches the same pixels.
void EditController::DrawItemXor(const T_DISPLAYITEM& item, P_RENDER& render) {
    TCanvas* canvas = render.Canvas;
    if (!canvas)
        return;
    const bool filled = render.Filled;
    const bool codes = render.ShowPartCodes;
    render.Filled = true;
    render.ShowPartCodes = false;
    const TCanvas::PenMode mode = canvas->pen.mode;
    canvas->pen.mode = TCanvas::pmXor;
    item.Draw(render);
    canvas->pen.mode = mode;
    render.Filled = filled;
    render.ShowPartCodes = codes;
    ShowCanvas(canvas);
}

void EditController::ShowCanvas(const TCanvas* canvas) {
    // The canvas pointer tells which side was drawn on; one that is neither the selector's nor the
    // view's is ignored.
    if (canvas && canvas == Selector.Canvas)
        Host.SelectorChanged();
    else if (canvas && canvas == View().Canvas && View().Control)
        View().Control->changed();
}

bool EditController::StillOnCanvas(unsigned redraws) const {
    return View().Redraws == redraws;
}

// The old colour must be saved before the item turns red. Marking the same item again without
// RestoreTarget in between would save red as its own colour.
void EditController::MarkTarget(T_DISPLAYITEM& item) {
    State.TargetColour = item.Colour;
    State.TargetItem = &item;
    State.TargetRedraws = View().Redraws;
    item.Colour = clRed;
    DrawItem(item);
}

void EditController::RestoreTarget() {
    T_DISPLAYITEM* item = State.TargetItem;
    // Cleared before the checks, so that a second call does nothing and an item from an earlier
    // display list is not kept.
    State.TargetItem = nullptr;
    // After a redraw the item is gone from the canvas and the display list
    // holds other sections: there is nothing to give back.
    if (!item || !StillOnCanvas(State.TargetRedraws))
        return;
    item->Colour = State.TargetColour;
    DrawItem(*item);
}

// The flag is dropped before drawing because an exclusive-or draw toggles: running it twice would
// show the preview again.
void EditController::ErasePreview() {
    if (!State.PreviewShown)
        return;
    State.PreviewShown = false;
    // A redraw since has wiped it already; drawing it again would bring it back.
    if (StillOnCanvas(State.PreviewRedraws))
        DrawItemXor(State.PreviewItem, View().Render);
}

void EditController::TrackCanvasPaint() {
    // A redraw wipes the preview and the red target.
    State.PreviewShown = false;
    State.TargetItem = nullptr;
    App.RedrawActivePanel();
}

void EditController::ViewMoved() {
    // The picture is made anew: no preview or red target stays on it.
    State.PreviewShown = false;
    State.TargetItem = nullptr;
    App.RedrawMovedPanel();
}

EditResult EditController::TrackCanvasMouseDown(const MouseEvent& e) {
    EditResult result;
    if (m_freehand)
        result = m_freehand->Press(e);
    if (e.Button == mbMiddle)
        return result;
    // The mode is read after the freehand press, so a mode change made there already decides which
    // group gets the event.
    if (ModeGroup* group = GroupOf(Mode()))
        result = combined(std::move(result), group->Press(e));
    if (e.Button != mbRight)
        return result;
    // The right button leaves every armed tool.
    switch (Mode()) {
    case EditMode::emMoveStart:
    case EditMode::emMove:
    case EditMode::emInsertTrack:
    case EditMode::emRotateStart:
    case EditMode::emCopyTrack:
    case EditMode::emSplitTrack:
    case EditMode::emJoinTrackStart:
        // The group is looked up and cancelled while its mode is still set; after SetEditMode the
        // lookup would ask for the group of emSelect.
        if (ModeGroup* group = GroupOf(Mode()))
            group->Cancel();
        SetEditMode(EditMode::emSelect);
        break;
    default:
        break;
    }
    return result;
}

EditResult EditController::TrackCanvasMouseMove(const MouseEvent& e) {
    Host.ShowCursorPosition(e.X, e.Y);
    EditResult result;
    if (m_freehand)
        result = m_freehand->Move(e);
    // Must come before the group's Move: the old preview can only be toggled away while the pixels
    // beneath it are untouched, and the group may draw on the canvas next.
    ErasePreview();
    if (ModeGroup* group = GroupOf(Mode()))
        result = combined(std::move(result), group->Move(e));
    return result;
}

EditResult EditController::TrackCanvasMouseUp(const MouseEvent& e) {
    EditResult result;
    if (m_freehand)
        result = m_freehand->Release(e);
    if (ModeGroup* group = GroupOf(Mode()))
        result = combined(std::move(result), group->Release(e));
    return result;
}

void EditController::RoomCanvasMouseDown(const MouseEvent& e) {
    // A left press goes to the pan group whatever the mode is, together with the room view it
    // should act on. The right button resets the mode only if panning is armed, so other tools
    // stay active.
    if (e.Button == mbLeft)
        m_pan->PressOn(App.RoomView, e);
    else if (e.Button == mbRight && m_pan->Handles(Mode()))
        SetEditMode(EditMode::emSelect);
}

void EditController::RoomCanvasMouseMove(const MouseEvent& e) {
    // The handler returns nothing to the window, so the group's result is dropped on purpose.
    if (m_pan->Handles(Mode()))
        (void)m_pan->Move(e);
}

void EditController::RoomCanvasMouseUp(const MouseEvent& e) {
    if (m_pan->Handles(Mode()))
        (void)m_pan->Release(e);
}

/*
 * Sets up the design page's tool bar, menu entries and canvas events, and keeps them in step with
 * the view. Clicks and keys go mostly to the EditController, which also gets the canvas's presses,
 * moves and releases; what these return goes to ShowResult. Zooming has two paths, the bar
 * changing the view's Zoom directly and the wheel zooming round the pointer. Wheel movements share
 * one queued redraw. The Show and Update methods enable the tools by the open tab, the selected
 * track and the undo state.
 */
#include "ui/main_form.h"

#include "model/app/a_appl.h"
#include "model/edit/edit_controller.h"
#include "model/edit/freehand_group.h"
#include "model/edit/freehand_tools.h"
#include "ui/canvas_panel.h"
#include "ui/main_edit_host.h"
#include "ui/mouse_events.h"
#include "ui/track_popup_form.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// The design page's editing tools: the mode buttons, the track commands,
// the Overwrite switch, the zoom bar and the design canvas's mouse events,
// all handed to the edit modes.
void TMainForm::buildEditTools() {
    // Order matters: the controller is built on the host, the freehand group on the controller,
    // and Freehand is then given the controller's state. Freehand and FreehandButton have to exist
    // before this method runs, as have EditMenu and TrackCanvas.
    EditWindow = std::make_unique<MainEditHost>(*this);
    Edit = std::make_unique<EditController>(App, *EditWindow);
    Edit->SetFreehand(std::make_unique<FreehandGroup>(*Edit, *Freehand));
    Freehand->UseState(Edit->State);
    TrackPopupForm = new TTrackPopupForm(this);

    // The track tools, the Overwrite switch and the zoom bar need a row of
    // their own: beside the file and border tools they would be folded away
    // out of sight in a window of ordinary width.
    addToolBarBreak();
    TrackDock = addToolBar("Track");
    TrackDock->setObjectName("TrackDock");
    // Shown with the Design page only: not to be switched on elsewhere.
    TrackDock->toggleViewAction()->setVisible(false);
    auto button = [this](const char* name, const QString& text, const QString& hint, auto handler) {
        QAction* a = TrackDock->addAction(text);
        a->setObjectName(name);
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, designOnly(handler));
        return a;
    };
    // The handlers keep a reference to the controller itself, so Edit must not be reset or
    // replaced while these actions can still be triggered.
    EditController& edit = *Edit;
    SelecteerButton = button("SelecteerButton", "Select", "Select mode",
                             [&edit] { edit.SetEditMode(EditMode::emSelect); });
    MoverButtton = button("MoverButtton", "Move", "Move around the board",
                          [&edit] { edit.SetEditMode(EditMode::emMoveStart); });
    TrackDock->addSeparator();
    InsertTrackButton = button("InsertTrackButton", "Insert", "Insert new track",
                               [&edit] { edit.SetEditMode(EditMode::emInsertTrack); });
    RotateTrackButton = button("RotateTrackButton", "Rotate", "Rotate selected track",
                               [&edit] { edit.ArmForSelection(EditMode::emRotateStart); });
    CopyTrackButton = button("CopyTrackButton", "Copy", "Copy selected track",
                             [&edit] { edit.ArmForSelection(EditMode::emCopyTrack); });
    SplitTrackButton =
        button("SplitTrackButton", "Split", "Split selected track into two seperate tracks",
               [&edit] { edit.ArmForSelection(EditMode::emSplitTrack); });
    JoinTrackButton = button("JoinTrackButton", "Join", "Join two tracks",
                             [&edit] { edit.SetEditMode(EditMode::emJoinTrackStart); });
    button("FreeMeasureDistanceButton", "Measure", "Measure Distance",
           [this] { FreeMeasureDistanceButtonClick(); });
    TrackDock->addWidget(FreehandButton);

    TrackDock->addSeparator();
    MirrorButton = button("MirrorButton", "Mirror", "Mirror selected track",
                          [&edit] { edit.MirrorButtonClick(); });
    RaiseTrackButton = button("RaiseTrackButton", "Raise", "Raise selected track sections",
                              [&edit] { edit.RaiseTrackButtonClick(); });
    LowerTrackButton = button("LowerTrackButton", "Lower", "Lower selected track sections",
                              [&edit] { edit.LowerTrackButtonClick(); });
    DeleteSectionButton =
        button("DeleteSectionButton", "Del sections", "Delete selected track sections",
               [&edit] { edit.DeleteSectionButtonClick(); });
    DeleteTrackButton = button("DeleteTrackButton", "Del track", "Delete selected track",
                               [this, &edit] { ShowResult(edit.DeleteTrackButtonClick()); });

    OverwriteToggle = new QCheckBox("&Overwrite");
    OverwriteToggle->setObjectName("OverwriteToggle");
    OverwriteToggle->setToolTip("Overwrite when drag a part");
    TrackDock->addSeparator();
    TrackDock->addWidget(OverwriteToggle);

    ZoomBar = new QSlider(Qt::Horizontal);
    ZoomBar->setObjectName("ZoomBar");
    ZoomBar->setRange(1, 48);
    ZoomBar->setValue(25);
    ZoomBar->setToolTip("Zoom");
    ZoomBar->setMaximumWidth(200);
    TrackDock->addWidget(ZoomBar);
    // Connected after the starting value is set, so that building the bar does not call
    // ZoomBarChange and redraw.
    connect(ZoomBar, &QSlider::valueChanged, this, [this] { ZoomBarChange(); });

    auto menu = [this](const QString& caption, const char* keys, auto handler) {
        QAction* a = EditMenu->addAction(caption);
        a->setShortcut(QKeySequence(keys));
        connect(a, &QAction::triggered, this, designOnly(handler));
        return a;
    };
    EditMenu->addSeparator();
    InsertTrackMenu =
        menu("I&nsert Track", "Ctrl+T", [&edit] { edit.SetEditMode(EditMode::emInsertTrack); });
    DeleteSectionMenu =
        menu("&Delete Track Selection", "Del", [&edit] { edit.DeleteSectionButtonClick(); });
    DeleteTrackMenu = menu("D&elete Track", "Ctrl+X",
                           [this, &edit] { ShowResult(edit.DeleteTrackButtonClick()); });
    ToggleOverwriteMenu =
        menu("Toggle &Overwrite", "Ctrl+O", [this] { ToggleOverwriteMenuClick(); });
    UpdateTrackButtons();

    wireTrackCanvas();
    wirePartSelector();
}

void TMainForm::wireTrackCanvas() {
    TrackCanvas->OnMouseDown = [this](QMouseEvent* e) {
        if (m_created)
            ShowResult(Edit->TrackCanvasMouseDown(ToMouseEvent(e)));
    };
    // Qt sends a double click in place of the second press, so without this the second of two
    // quick clicks would be lost. It copies the handler and so has to follow its assignment.
    TrackCanvas->OnDblClick = TrackCanvas->OnMouseDown;
    TrackCanvas->OnMouseMove = [this](QMouseEvent* e) {
        if (m_created)
            ShowResult(Edit->TrackCanvasMouseMove(ToMouseEvent(e)));
    };
    TrackCanvas->OnMouseUp = [this](QMouseEvent* e) {
        if (m_created)
            ShowResult(Edit->TrackCanvasMouseUp(ToMouseEvent(e)));
    };
    // The wheel pans a tenth of the view (with Shift, or a sideways wheel,
    // across) and with Ctrl steps the zoom bar round the point under the
    // pointer. The view's place changes at once; its picture follows once
    // the events queued so far are handled, so that a burst of notches is
    // drawn once, at the last place.
    TrackCanvas->OnWheel = [this](QWheelEvent* e) {
        if (!m_created)
            return;
        const QPoint p = e->position().toPoint();
        const QPoint angle = e->angleDelta();
        C_PLANDOR& view = App.DesignView;
        if (e->modifiers() & Qt::ControlModifier) {
            // A notch is 120 units, but fine wheels send less, so the rest is kept for the next
            // event: three movements of 50 add up to 150, which gives one step and leaves 30. The
            // division cuts towards zero, so turning back works the same way with the signs
            // reversed.
            m_zoomWheel += angle.y() != 0 ? angle.y() : angle.x();
            const int steps = m_zoomWheel / 120;
            m_zoomWheel -= steps * 120;
            const int position =
                std::clamp(ZoomBar->value() + steps, ZoomBar->minimum(), ZoomBar->maximum());
            if (position != ZoomBar->value()) {
                // Unblocked, valueChanged would run ZoomBarChange, which sets the zoom without
                // regard to the pointer and redraws at once.
                const QSignalBlocker quiet(ZoomBar);
                ZoomBar->setValue(position);
                view.ZoomAt(DesignZoomOf(position), p.x(), p.y());
                requestDesignRedraw();
            }
        } else {
            const bool across = (e->modifiers() & Qt::ShiftModifier) || angle.y() == 0;
            const int delta = angle.y() != 0 ? angle.y() : angle.x();
            const int extent = across ? TrackCanvas->width() : TrackCanvas->height();
            // Part of a notch pans in proportion: with a step of 80 pixels, a delta of 60 gives
            // 40. A movement that rounds to 0 leaves the view and its picture alone.
            const int pixels = int(std::lround(delta / 120.0 * P_PANEL::WheelPanStep(extent)));
            if (pixels != 0) {
                across ? view.PanBy(pixels, 0) : view.PanBy(0, pixels);
                requestDesignRedraw();
            }
        }
        // The pointer now stands over another point of the design.
        ShowCursorPosition(p.x(), p.y());
        e->accept();
    };
}

void TMainForm::requestDesignRedraw() {
    if (m_designRedrawPending)
        return;
    m_designRedrawPending = true;
    // A queued call waits its turn behind the events already posted, and further requests until
    // then return at the flag. Qt drops it if the form is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { runDesignRedraw(); }, Qt::QueuedConnection);
}

void TMainForm::runDesignRedraw() {
    if (!m_designRedrawPending)
        return;
    // Cleared before drawing, so that a request made while ViewMoved runs queues a fresh redraw.
    // The panel is tested here and not at the request, since another one may have become current
    // in between.
    m_designRedrawPending = false;
    if (m_created && App.CurrentPanel == &App.DesignView)
        Edit->ViewMoved();
}

// Runs in a straight line from 0.275 at position 1 through 2.075 at 25 to 3.8 at 48. Both the bar
// and the wheel use it, so a position means the same zoom either way.
float TMainForm::DesignZoomOf(int position) {
    return static_cast<float>(position * 0.075 + 0.2);
}

void TMainForm::ZoomBarChange() {
    App.DesignView.Zoom = DesignZoomOf(ZoomBar->value());
    App.RedrawActivePanel();
}

void TMainForm::ToggleOverwriteMenuClick() {
    // The check box holds the setting; the menu only flips it, so there is no second copy to keep
    // in step.
    OverwriteToggle->setChecked(!OverwriteToggle->isChecked());
}

bool TMainForm::designShown() const {
    return App.CurrentTab == TAB_DESIGN;
}

void TMainForm::ShowDesignTools() {
    const bool shown = designShown();
    for (QToolBar* bar : {TrackDock, BorderDock})
        bar->setVisible(shown);
    // Their keys act only where the design is seen; elsewhere (in the part
    // editor's grid, say) Del and Ctrl+X are the focused control's.
    for (QAction* a : {InsertTrackMenu, DeleteSectionMenu, DeleteTrackMenu, ToggleOverwriteMenu})
        a->setEnabled(shown);
    UpdateUndoButtons();
}

void TMainForm::UpdateUndoButtons() {
    // Undo and redo are offered only while the design is seen, even if the view has steps to go
    // back to.
    const bool shown = designShown();
    UndoMenu->setEnabled(shown && App.DesignView.CanUndo());
    RedoMenu->setEnabled(shown && App.DesignView.CanRedo());
}

// One button stands for all: until MirrorButton is made the call does nothing. The menu entries
// are not touched here; ShowDesignTools enables them by the tab alone.
void TMainForm::UpdateTrackButtons() {
    if (!MirrorButton)
        return;
    const bool selected = App.DesignView.SelectedTrack != nullptr;
    for (QAction* a : {DeleteSectionButton, RaiseTrackButton, LowerTrackButton, DeleteTrackButton,
                       CopyTrackButton, MirrorButton, SplitTrackButton, RotateTrackButton})
        a->setEnabled(selected);
}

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
#include <QSlider>
#include <QToolBar>
#include <QWheelEvent>

// The design page's editing tools: the mode buttons, the track commands,
// the Overwrite switch, the zoom bar and the design canvas's mouse events,
// all handed to the edit modes.
void TMainForm::buildEditTools() {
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
    auto button = [this](const char* name, const QString& text, const QString& hint, auto handler) {
        QAction* a = TrackDock->addAction(text);
        a->setObjectName(name);
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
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
    connect(ZoomBar, &QSlider::valueChanged, this, [this] { ZoomBarChange(); });

    auto menu = [this](const QString& caption, const char* keys, auto handler) {
        QAction* a = EditMenu->addAction(caption);
        a->setShortcut(QKeySequence(keys));
        connect(a, &QAction::triggered, this, handler);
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
    TrackCanvas->OnDblClick = TrackCanvas->OnMouseDown;
    TrackCanvas->OnMouseMove = [this](QMouseEvent* e) {
        if (m_created)
            ShowResult(Edit->TrackCanvasMouseMove(ToMouseEvent(e)));
    };
    TrackCanvas->OnMouseUp = [this](QMouseEvent* e) {
        if (m_created)
            ShowResult(Edit->TrackCanvasMouseUp(ToMouseEvent(e)));
    };
    // The wheel pans (with Shift sideways) and with Ctrl steps the zoom bar,
    // so that every part of a large design can be reached quickly.
    TrackCanvas->OnWheel = [this](QWheelEvent* e) {
        if (!m_created)
            return;
        const int steps = e->angleDelta().y() / 120;
        if (e->modifiers() & Qt::ControlModifier) {
            ZoomBar->setValue(ZoomBar->value() + steps);
        } else {
            const float pixels = steps * 0.25f * TrackCanvas->height();
            if (e->modifiers() & Qt::ShiftModifier)
                App.DesignView.OffsetX += pixels;
            else
                App.DesignView.OffsetY += pixels;
            App.RedrawActivePanel();
        }
        // The pointer now stands over another point of the design.
        const QPoint p = e->position().toPoint();
        ShowCursorPosition(p.x(), p.y());
        e->accept();
    };
}

void TMainForm::ZoomBarChange() {
    App.DesignView.Zoom = static_cast<float>(ZoomBar->value() * 0.075 + 0.2);
    App.RedrawActivePanel();
}

void TMainForm::ToggleOverwriteMenuClick() {
    OverwriteToggle->setChecked(!OverwriteToggle->isChecked());
}

void TMainForm::UpdateTrackButtons() {
    if (!MirrorButton)
        return;
    const bool selected = App.DesignView.SelectedTrack != nullptr;
    for (QAction* a : {DeleteSectionButton, RaiseTrackButton, LowerTrackButton, DeleteTrackButton,
                       CopyTrackButton, MirrorButton, SplitTrackButton, RotateTrackButton})
        a->setEnabled(selected);
}

/*
 * Runs the room page of the main window: its toolbar, zoom slider and menu, and the creating,
 * opening and saving of rooms. Toolbar buttons and menu entries lead to the same click methods,
 * which work on the one room in App.RoomView. New and open first pass AskRoomChanged, then replace
 * the room and drop its selection before the redraw; both save commands end in saveRoom once a
 * file name is settled. Mouse events on the canvas go to the freehand tools and then to the edit
 * controller.
 */
#include "ui/main_form.h"

#include "files/design/design_file.h"
#include "model/app/a_appl.h"
#include "model/edit/edit_controller.h"
#include "model/new_room.h"
#include "model/views/untitled_names.h"
#include "ui/canvas_panel.h"
#include "ui/new_room_wizard.h"
#include "ui/tool_icons.h"

#include <QAction>
#include <QFileInfo>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const char* const kRoomFilter = "Room Template (*.rm3 *.RM3);;All Files (*)";

// A room canvas event as the edit modes see it.
MouseEvent canvasEvent(Qt::MouseButton button, int x, int y) {
    MouseEvent e;
    // A button other than right or middle, no button included, counts as left.
    e.Button = button == Qt::RightButton ? mbRight : button == Qt::MiddleButton ? mbMiddle : mbLeft;
    e.X = x;
    e.Y = y;
    return e;
}

// The folder of a chosen file, with its trailing separator.
QString folderOf(const QString& path) {
    return QFileInfo(path).path() + "/";
}

} // namespace

// RoomTab, RoomCanvas and HelpMenu must exist before this runs, and RoomTab's layout must be a
// vertical box for the cast below to hold.
void TMainForm::buildRoomPage() {
    NewRoomWizard = new TNewRoomWizard(this);

    RoomToolbar = new QToolBar("Room");
    RoomToolbar->setObjectName("RoomToolbar");
    auto button = [this](const char* name, const QString& hint, const QIcon& icon, auto handler) {
        QAction* a = RoomToolbar->addAction(icon, hint);
        a->setObjectName(name);
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    button("RoomNewButton", "New room", style()->standardIcon(QStyle::SP_FileIcon),
           [this] { NewRoomMenuClick(); });
    button("RoomOpenButton", "Open room", style()->standardIcon(QStyle::SP_DialogOpenButton),
           [this] { OpenRoomMenuClick(); });
    button("RoomSaveButton", "Save room", style()->standardIcon(QStyle::SP_DialogSaveButton),
           [this] { SaveRoomMenuClick(); });
    RoomToolbar->addSeparator();
    button("RoomSelecteerButton", "Select mode", ToolIconOf(ToolIcon::Select),
           [this] { RoomSelecteerButtonClick(); });
    button("RoomMoverButtton", "Move around the board", ToolIconOf(ToolIcon::Move),
           [this] { RoomMoverButttonClick(); });
    RoomZoomBar = new QSlider(Qt::Horizontal);
    RoomZoomBar->setObjectName("RoomZoomBar");
    // With the formula in RoomZoomBarChange, 1 to 48 gives zooms from 0.275 to 3.8, and 25 gives
    // 2.075. The value is set before the signal is connected, so building the page neither changes
    // the room's zoom nor redraws.
    RoomZoomBar->setRange(1, 48);
    RoomZoomBar->setValue(25);
    RoomZoomBar->setFixedWidth(160);
    RoomToolbar->addWidget(RoomZoomBar);
    connect(RoomZoomBar, &QSlider::valueChanged, this, [this] { RoomZoomBarChange(); });
    static_cast<QVBoxLayout*>(RoomTab->layout())->insertWidget(0, RoomToolbar);

    RoomMenu = new QMenu("Room", this);
    menuBar()->insertMenu(HelpMenu->menuAction(), RoomMenu);
    connect(RoomMenu->addAction("&New room wizard"), &QAction::triggered, this,
            [this] { NewRoomMenuClick(); });
    connect(RoomMenu->addAction("&Open room..."), &QAction::triggered, this,
            [this] { OpenRoomMenuClick(); });
    connect(RoomMenu->addAction("&Save"), &QAction::triggered, this,
            [this] { SaveRoomMenuClick(); });
    connect(RoomMenu->addAction("Save &As..."), &QAction::triggered, this,
            [this] { SaveAsRoomMenuClick(); });

    RoomCanvas->OnMouseDown = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        RoomCanvasMouseDown(e->button(), p.x(), p.y());
    };
    RoomCanvas->OnMouseMove = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        RoomCanvasMouseMove(p.x(), p.y());
    };
    RoomCanvas->OnMouseUp = [this](QMouseEvent*) { RoomCanvasMouseUp(); };
}

// True means the room may be replaced. An unchanged room asks nothing; with no AskSure dialog set,
// a changed room is kept.
bool TMainForm::AskRoomChanged(const QString& text) {
    if (!App.RoomView.Changed)
        return true;
    return Dialogs.AskSure && Dialogs.AskSure(this, text);
}

void TMainForm::NewRoomMenuClick() {
    if (!AskRoomChanged("Room changed - Are you sure you want to start a new room?"))
        return;
    TNewRoomWizard& wizard = *NewRoomWizard;
    wizard.FormShow(App.Metric);
    // Exec gives 1 for an accepted dialog. Other results leave before the reset, so a cancelled
    // wizard keeps the current room.
    if (!Dialogs.Exec || Dialogs.Exec(wizard) != 1)
        return;
    C_ROOM& room = App.RoomView;
    room.Reset();
    room.SelectedShape = nullptr;
    room.SelectedPoint = 0;
    // The outline of a reset room is empty, so the one shape always fits.
    (void)AddRoomOutline(room.Outline, wizard.Template(), App.Metric);
    // A room drawn from a template is not saved yet.
    room.Changed = room.Outline.ShapeCount > 0;
    App.RedrawActivePanel();
}

void TMainForm::OpenRoomMenuClick() {
    if (!AskRoomChanged("Room changed - Are you sure you want to open a room?"))
        return;
    const QString name = Dialogs.OpenFile ? Dialogs.OpenFile(this, "Open Room Template",
                                                             App.LastUsedPath, kRoomFilter, "rm3")
                                          : QString();
    if (name.isEmpty())
        return;
    App.LastUsedPath = folderOf(name);
    C_ROOM& room = App.RoomView;
    const QString error = LoadRoom(room, name);
    if (!error.isEmpty())
        ShowError(error);
    // These steps follow a failed load too, so that the selection does not refer to a shape of the
    // room held before.
    SetEditMode(EditMode::emSelect);
    room.SelectedShape = nullptr;
    room.SelectedPoint = 0;
    App.RedrawActivePanel();
}

// False when the dialog is cancelled or not set, with the room's name untouched. On true the new
// name already stands in the room before the saving, and nothing here puts the old one back if the
// save fails.
bool TMainForm::askRoomName() {
    const QString name = Dialogs.SaveFile ? Dialogs.SaveFile(this, "Save Room Template",
                                                             App.LastUsedPath, kRoomFilter, "rm3")
                                          : QString();
    if (name.isEmpty())
        return false;
    App.RoomView.RoomFileName = name;
    App.LastUsedPath = folderOf(name);
    return true;
}

void TMainForm::saveRoom() {
    const QString error = SaveRoom(App.RoomView);
    if (!error.isEmpty())
        ShowError(error);
}

void TMainForm::SaveRoomMenuClick() {
    // The untitled name marks a room that has no file yet; only then is a name asked for, and
    // cancelling saves nothing.
    if (App.RoomView.RoomFileName == UntitledRoomName && !askRoomName())
        return;
    saveRoom();
}

void TMainForm::SaveAsRoomMenuClick() {
    if (!askRoomName())
        return;
    saveRoom();
}

void TMainForm::RoomZoomBarChange() {
    App.RoomView.Zoom = float(RoomZoomBar->value() * 0.075 + 0.2);
    App.RedrawActivePanel();
}

void TMainForm::RoomSelecteerButtonClick() {
    SetEditMode(EditMode::emSelect);
}

void TMainForm::RoomMoverButttonClick() {
    SetEditMode(EditMode::emMoveStart);
}

// The freehand tools see each event first, then the pan tool.
void TMainForm::RoomCanvasMouseDown(Qt::MouseButton button, int x, int y) {
    FreehandMouseDown(button, x, y);
    Edit->RoomCanvasMouseDown(canvasEvent(button, x, y));
}

void TMainForm::RoomCanvasMouseMove(int x, int y) {
    ShowCursorPosition(x, y);
    FreehandMouseMove(x, y);
    // A move has no button of its own, so left is only a filler.
    Edit->RoomCanvasMouseMove(canvasEvent(Qt::LeftButton, x, y));
}

void TMainForm::RoomCanvasMouseUp() {
    FreehandMouseUp();
    // The release passes 0, 0 and left, whichever button was let go and wherever, so the edit
    // controller cannot take an end point from it.
    Edit->RoomCanvasMouseUp(canvasEvent(Qt::LeftButton, 0, 0));
}

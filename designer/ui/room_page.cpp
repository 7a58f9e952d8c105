#include "ui/main_form.h"

#include "files/design/design_file.h"
#include "model/app/a_appl.h"
#include "model/edit/edit_controller.h"
#include "model/new_room.h"
#include "model/views/untitled_names.h"
#include "ui/canvas_panel.h"
#include "ui/new_room_wizard.h"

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

// The folder of a chosen file, with its trailing separator.
QString folderOf(const QString& path) {
    return QFileInfo(path).path() + "/";
}

} // namespace

void TMainForm::buildRoomPage() {
    NewRoomWizard = new TNewRoomWizard(this);

    RoomToolbar = new QToolBar("Room");
    RoomToolbar->setObjectName("RoomToolbar");
    auto button = [this](const char* name, const QString& hint, QStyle::StandardPixmap icon,
                         auto handler) {
        QAction* a = RoomToolbar->addAction(style()->standardIcon(icon), hint);
        a->setObjectName(name);
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    button("RoomNewButton", "New room", QStyle::SP_FileIcon, [this] { NewRoomMenuClick(); });
    button("RoomOpenButton", "Open room", QStyle::SP_DialogOpenButton,
           [this] { OpenRoomMenuClick(); });
    button("RoomSaveButton", "Save room", QStyle::SP_DialogSaveButton,
           [this] { SaveRoomMenuClick(); });
    RoomToolbar->addSeparator();
    button("RoomSelecteerButton", "Select mode", QStyle::SP_ArrowUp,
           [this] { RoomSelecteerButtonClick(); });
    button("RoomMoverButtton", "Move around the board", QStyle::SP_TitleBarNormalButton,
           [this] { RoomMoverButttonClick(); });
    RoomZoomBar = new QSlider(Qt::Horizontal);
    RoomZoomBar->setObjectName("RoomZoomBar");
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

void TMainForm::NewRoomMenuClick() {
    TNewRoomWizard& wizard = *NewRoomWizard;
    wizard.FormShow(App.Metric);
    if (!Dialogs.Exec || Dialogs.Exec(wizard) != 1)
        return;
    C_ROOM& room = App.RoomView;
    room.Reset();
    room.SelectedShape = nullptr;
    room.SelectedPoint = 0;
    // The outline of a reset room is empty, so the one shape always fits.
    AddRoomOutline(room.Outline, wizard.Template(), App.Metric);
    App.RedrawActivePanel();
}

void TMainForm::OpenRoomMenuClick() {
    const QString name = Dialogs.OpenFile ? Dialogs.OpenFile(this, "Open Room Template",
                                                             App.LastUsedPath, kRoomFilter, "rm3")
                                          : QString();
    if (name.isEmpty())
        return;
    App.LastUsedPath = folderOf(name);
    C_ROOM& room = App.RoomView;
    room.RoomFileName = name;
    const QString error = LoadRoom(room);
    if (!error.isEmpty())
        ShowError(error);
    SetEditMode(1);
    room.SelectedShape = nullptr;
    room.SelectedPoint = 0;
    App.RedrawActivePanel();
}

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
    SetEditMode(1);
}

void TMainForm::RoomMoverButttonClick() {
    SetEditMode(2);
}

void TMainForm::RoomCanvasMouseDown(Qt::MouseButton button, int x, int y) {
    FreehandMouseDown(button, x, y);
    if (button == Qt::LeftButton && App.EditMode == 2) {
        SetEditMode(3);
        Edit->State.DragStart = QPoint(x, y);
        Edit->State.DragOrigin = QPointF(App.RoomView.OffsetX, App.RoomView.OffsetY);
        App.RedrawActivePanelOutline();
    } else if (button == Qt::RightButton && (App.EditMode == 2 || App.EditMode == 3)) {
        SetEditMode(1);
    }
}

void TMainForm::RoomCanvasMouseMove(int x, int y) {
    ShowCursorPosition(x, y);
    FreehandMouseMove(x, y);
    if (App.EditMode != 3)
        return;
    const EditState& drag = Edit->State;
    App.RoomView.OffsetX = float(drag.DragOrigin.x() - (drag.DragStart.x() - x));
    App.RoomView.OffsetY = float(drag.DragOrigin.y() - (drag.DragStart.y() - y));
    App.RedrawActivePanelOutline();
}

void TMainForm::RoomCanvasMouseUp() {
    FreehandMouseUp();
    if (App.EditMode != 3)
        return;
    SetEditMode(2);
    App.RedrawActivePanel();
}

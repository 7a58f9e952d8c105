/*
 * Joins the freehand drawing tools to the main window. Tool buttons and menu items either set an
 * edit mode, which decides what later mouse events do, or act on the selected shape at once. Mouse
 * events of the part canvas go to the Freehand object, which reaches back into the window through
 * WindowFreehandHost. buildFreehandTools creates the dialogs, the host and the tools, so it has to
 * run before a click or mouse handler that uses them.
 */
#include "ui/main_form.h"

#include "model/app/a_appl.h"
#include "model/edit/edit_controller.h"
#include "model/edit/freehand_tools.h"
#include "model/library/field_input.h"
#include "ui/ask_pen_width_form.h"
#include "ui/ask_text_form.h"
#include "ui/canvas_panel.h"
#include "ui/tool_icons.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QColorDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

namespace {

// The window side of the freehand tools.
class WindowFreehandHost : public FreehandHost {
public:
    // The host keeps a reference to the form and owns nothing. The form holds the host in
    // FreehandWindow.
    explicit WindowFreehandHost(TMainForm& form) : m_form(form) {}
    void SetEditMode(EditMode mode) override { m_form.SetEditMode(mode); }
    void UpdateToolButtons() override { m_form.UpdateToolButtons(); }
    void SnapToGrid(float& x, float& y) const override { m_form.SnapToGrid(x, y); }
    // The click is where the pointer stands: the status bar measures from
    // there at once.
    void StartMeasure(QPoint from) override {
        // Both fields are set before the status bar is refreshed, so that the first text shown
        // already belongs to the new measurement. StopMeasure keeps the same order: first the
        // flag, then the refresh.
        m_form.Edit->State.MeasureActive = true;
        m_form.Edit->State.MeasureStart = from;
        m_form.ShowCursorPosition(from.x(), from.y());
    }
    void StopMeasure() override {
        m_form.Edit->State.MeasureActive = false;
        m_form.RefreshCursorPosition();
    }
    bool AskText(QString& text, QString& size) override {
        TAskTextForm& dialog = *m_form.AskTextForm;
        dialog.Text->setText(text);
        // The dialog is kept between calls, so a null size leaves the size of the last use in its
        // field. An empty string that is not null clears the field instead.
        if (!size.isNull())
            dialog.Size->setText(size);
        // Without an Exec handler, or with a result other than 1 (accepted), the caller's text and
        // size stay untouched.
        if (!m_form.Dialogs.Exec || m_form.Dialogs.Exec(dialog) != 1)
            return false;
        text = dialog.Text->text();
        size = dialog.Size->text();
        return true;
    }

private:
    TMainForm& m_form;
};

// One row describes a tool for all three places that show it. The name gets a prefix for each
// place: "FreeInsertTextButton" becomes "DesignFreeInsertTextButton" in the menu,
// "RoomFreeInsertTextButton" and "DefineFreeInsertTextButton" on the tool bars.
struct ToolButton {
    const char* name;
    const char* designCaption; // an item of the design page's drop-down menu
    const char* pageHint;      // the button's hint on the room and part pages
    ToolIcon icon;
    void (TMainForm::*handler)();
};

// The order of the rows is the order of the buttons and of the menu items.
const ToolButton kToolButtons[] = {
    {"FreeInsertPolyline", "Insert Polyline", "Insert new polyline", ToolIcon::Polyline,
     &TMainForm::FreeInsertPolylineClick},
    {"FreeInsertPolygonButton", "Insert Polygon", "Insert new polygon", ToolIcon::Polygon,
     &TMainForm::FreeInsertPolygonButtonClick},
    {"FreeInsertRectangleButton", "Insert Rectangle", "Insert new rectangle", ToolIcon::Rectangle,
     &TMainForm::FreeInsertRectangleButtonClick},
    {"FreeInsertRectangleFilledButton", "Insert Filled Rectangle", "Insert new filled rectangle",
     ToolIcon::FilledRectangle, &TMainForm::FreeInsertRectangleFilledButtonClick},
    {"FreeInsertTextButton", "Insert Text", "Insert new text", ToolIcon::Text,
     &TMainForm::FreeInsertTextButtonClick},
    {"FreeEditTextButton", "Change Selected Text", "Change selected text", ToolIcon::EditText,
     &TMainForm::FreeEditTextButtonClick},
    {"FreeColorPickerButton", "Change / Select Color", "Color picker", ToolIcon::Colour,
     &TMainForm::FreeColorPickerButtonClick},
    {"FreePenWidthButton", "Change / Select Pen Width", "Set pen width", ToolIcon::PenWidth,
     &TMainForm::FreePenWidthButtonClick},
    {"FreeMovePointButton", "Move a Point of Selected Shape", "Move point of a shape",
     ToolIcon::MovePoint, &TMainForm::FreeMovePointButtonClick},
    {"FreeDeleteShapeButton", "Delete Selected Shape", "Delete selected shape",
     ToolIcon::DeleteShape, &TMainForm::FreeDeleteShapeButtonClick},
    {"FreeMeasureDistanceButton", "Measure Distance", "Measure Distance", ToolIcon::Measure,
     &TMainForm::FreeMeasureDistanceButtonClick},
};

// The two tools whose actions are collected in lists are recognised by their handler, so renaming
// a row or moving it does not break this.
bool isEditText(const ToolButton& b) {
    return b.handler == &TMainForm::FreeEditTextButtonClick;
}
bool isDeleteShape(const ToolButton& b) {
    return b.handler == &TMainForm::FreeDeleteShapeButtonClick;
}

} // namespace

// Each call makes new actions of its own and appends to the shared lists. With the menu and both
// tool bars built, FreeEditTextActions holds three entries and FreeDeleteShapeActions four, the
// fourth being the item of the Edit menu.
void TMainForm::addFreehandButtons(QToolBar* bar, const char* prefix) {
    for (const ToolButton& b : kToolButtons) {
        QAction* a = bar->addAction(ToolIconOf(b.icon), b.pageHint);
        a->setToolTip(b.pageHint);
        a->setObjectName(QString(prefix) + b.name);
        connect(a, &QAction::triggered, this, b.handler);
        if (isEditText(b))
            FreeEditTextActions << a;
        if (isDeleteShape(b))
            FreeDeleteShapeActions << a;
    }
}

void TMainForm::buildFreehandTools() {
    AskTextForm = new TAskTextForm(this);
    AskPenWidthForm = new TAskPenWidthForm(this);
    // The host comes first because FreehandTools is given a reference to it.
    FreehandWindow = std::make_unique<WindowFreehandHost>(*this);
    Freehand = std::make_unique<FreehandTools>(App, *FreehandWindow);
    Freehand->DragDistance = QApplication::startDragDistance();

    // Design page: one drop-down button on the design tool bar.
    FreehandPopup = new QMenu(this);
    FreehandPopup->setObjectName("FreehandPopup");
    for (const ToolButton& b : kToolButtons) {
        QAction* a = FreehandPopup->addAction(ToolIconOf(b.icon), b.designCaption);
        a->setObjectName(QString("Design") + b.name);
        connect(a, &QAction::triggered, this, b.handler);
        if (isEditText(b))
            FreeEditTextActions << a;
        if (isDeleteShape(b))
            FreeDeleteShapeActions << a;
    }
    FreehandButton = new QToolButton;
    FreehandButton->setObjectName("FreehandButton");
    FreehandButton->setIcon(ToolIconOf(ToolIcon::Polyline));
    FreehandButton->setToolTip("Insert polyline & Freehand drop down menu");
    FreehandButton->setMenu(FreehandPopup);
    // With this mode the button has two parts: a click on its face starts a polyline, and only the
    // arrow beside it opens the menu.
    FreehandButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(FreehandButton, &QToolButton::clicked, this,
            designOnly([this] { FreeInsertPolylineClick(); }));
    QAction* deleteShape = EditMenu->addAction("Delete Freehand &Shape");
    deleteShape->setObjectName("DeleteFreehandShapeMenu");
    // The key deletes the selected shape. A second action with the same shortcut in the same
    // window would make it ambiguous, and Qt would then trigger neither.
    deleteShape->setShortcut(QKeySequence("Ctrl+S"));
    connect(deleteShape, &QAction::triggered, this, [this] { FreeDeleteShapeButtonClick(); });
    FreeDeleteShapeActions << deleteShape;

    RoomToolbar->addSeparator();
    addFreehandButtons(RoomToolbar, "Room");
    DefineFreehandToolbar = new QToolBar("Freehand");
    DefineFreehandToolbar->setObjectName("DefineFreehandToolbar");
    DefineFreehandToolbar->setOrientation(Qt::Vertical);
    addFreehandButtons(DefineFreehandToolbar, "Define");
    // DefineCanvas must already have a parent widget here. The bar goes in front of the canvas, at
    // index 0, and the layout gives it its parent. With any layout other than a box layout it is
    // not inserted.
    if (auto* layout = qobject_cast<QBoxLayout*>(DefineCanvas->parentWidget()->layout()))
        layout->insertWidget(0, DefineFreehandToolbar, 0, Qt::AlignTop);

    // The part view runs the freehand tools (the design canvas runs them
    // through its edit modes, the room canvas from its own handlers).
    {
        TCanvasPanel* canvas = DefineCanvas;
        canvas->OnMouseDown = [this](QMouseEvent* e) {
            const QPoint p = e->position().toPoint();
            FreehandMouseDown(e->button(), p.x(), p.y());
        };
        canvas->OnMouseMove = [this](QMouseEvent* e) {
            // Moves are ignored until m_created is set. Presses and releases have no such check.
            if (!m_created)
                return;
            const QPoint p = e->position().toPoint();
            ShowCursorPosition(p.x(), p.y());
            FreehandMouseMove(p.x(), p.y());
        };
        canvas->OnMouseUp = [this](QMouseEvent*) { FreehandMouseUp(); };
    }
    // Called last, when the tools exist and both action lists are complete.
    UpdateToolButtons();
}

// Other buttons, such as the middle one, do nothing. The tools learn only whether it was the right
// button, and what they return is shown to the user.
void TMainForm::FreehandMouseDown(Qt::MouseButton button, int x, int y) {
    if (button == Qt::LeftButton || button == Qt::RightButton)
        ShowResult(Freehand->MouseDown(button == Qt::RightButton, x, y));
}

void TMainForm::FreehandMouseMove(int x, int y) {
    Freehand->MouseMove(x, y);
}

void TMainForm::FreehandMouseUp() {
    Freehand->MouseUp();
}

// This handler and the next six only choose a mode. Nothing is drawn, moved or measured until the
// mouse is used on a canvas.
void TMainForm::FreeInsertPolylineClick() {
    SetEditMode(EditMode::emStartPolyline);
}
void TMainForm::FreeInsertPolygonButtonClick() {
    SetEditMode(EditMode::emStartPolygon);
}
void TMainForm::FreeInsertRectangleButtonClick() {
    SetEditMode(EditMode::emStartRectangle);
}
void TMainForm::FreeInsertRectangleFilledButtonClick() {
    SetEditMode(EditMode::emStartRectangleFill);
}
void TMainForm::FreeInsertTextButtonClick() {
    SetEditMode(EditMode::emText);
}
void TMainForm::FreeMovePointButtonClick() {
    SetEditMode(EditMode::emStartMovePoint);
}
void TMainForm::FreeMeasureDistanceButtonClick() {
    SetEditMode(EditMode::emStartMeasurement);
}

void TMainForm::FreeEditTextButtonClick() {
    // The button is enabled only while a text is selected.
    (void)Freehand->EditSelectedText();
}

void TMainForm::FreeColorPickerButtonClick() {
    // Colour and pen width belong to the current view. Without one there is nothing to start the
    // dialog from, so the click does nothing.
    P_PANEL* view = App.CurrentPanel;
    if (!view)
        return;
    QColorDialog dialog(toQColor(view->Colour), this);
    if (Dialogs.Exec && Dialogs.Exec(dialog) == 1)
        view->Colour = fromQColor(dialog.currentColor());
    // The selected shape takes the view's colour whether or not one was chosen.
    Freehand->ApplyColour();
}

void TMainForm::FreePenWidthButtonClick() {
    P_PANEL* view = App.CurrentPanel;
    if (!view)
        return;
    // The dialog object is reused, so its field is set from the view each time and a text left
    // from a cancelled call does not come back.
    AskPenWidthForm->PenWidth->setText(QString::number(view->PenWidth));
    if (Dialogs.Exec && Dialogs.Exec(*AskPenWidthForm) == 1)
        view->PenWidth = ReadTypedInt(AskPenWidthForm->PenWidth->text()).value_or(0);
    // As with the colour, this also runs after a cancel: the selected shape then takes the width
    // the view already had.
    Freehand->ApplyPenWidth();
}

void TMainForm::FreeDeleteShapeButtonClick() {
    Freehand->DeleteSelectedShape();
}

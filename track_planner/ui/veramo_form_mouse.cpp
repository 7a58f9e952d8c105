/*
 * Turns raw mouse events into drawing, resizing and curve button actions. The event filter picks a
 * handler by the watched widget, and the handlers share the Mouse object, which carries a gesture
 * from press through moves to release. Dragging an icon or measuring draws on copies of a stored
 * picture, so each step starts clean and the full refresh waits for the end. The work area handle
 * works the same way with an outline frame.
 */
#include "ui/veramo_form.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>

#include "model/drawing_mapping.h"
#include "model/view_commands.h"
#include "ui/image_view.h"

namespace {

// Buttons other than right and middle, such as the side buttons of a mouse, count as left.
MouseButton modelButton(Qt::MouseButton b) {
    if (b == Qt::RightButton)
        return MouseButton::Right;
    return b == Qt::MiddleButton ? MouseButton::Middle : MouseButton::Left;
}

} // namespace

bool TVeramoForm::eventFilter(QObject* watched, QEvent* e) {
    // Returning true keeps the event from the widget; returning false lets the widget handle it as
    // well.
    const QEvent::Type type = e->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseMove || type == QEvent::MouseButtonDblClick;
    if (!mouse)
        return QMainWindow::eventFilter(watched, e);
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint at = m->position().toPoint();
    if (watched == Image1) {
        // Qt reports the second press of a quick pair as a double click, so it must count as a
        // press or that click would be lost.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            Image1MouseDown(m->button(), m->modifiers() & Qt::ShiftModifier, at);
        else if (type == QEvent::MouseMove)
            Image1MouseMove(at, m->buttons() != Qt::NoButton);
        else if (Mouse.DragArmed)
            Image1EndDrag();
        return true;
    }
    if (watched == Image4) {
        if (type == QEvent::MouseButtonPress)
            Image4MouseDown(at);
        else if (type == QEvent::MouseMove)
            Image4MouseMove(at);
        else if (type == QEvent::MouseButtonRelease)
            Image4MouseUp(at);
        return true;
    }
    // These widgets are only observed: the status text and the curve buttons follow the pointer,
    // and the event goes on.
    if (watched == ScrollBox1->viewport() || watched == ToolBar1) {
        if (type == QEvent::MouseMove)
            ScrollBox1MouseMove();
        return false;
    }
    if (watched == ToolBar2) {
        // Sliding along the bar releases the curve buttons the pointer left.
        if (type == QEvent::MouseMove)
            if (QWidget* under = ToolBar2->childAt(at))
                releaseCurveButtons(under->objectName());
        return false;
    }
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button || !button->defaultAction())
        return QMainWindow::eventFilter(watched, e);
    // The command is known by its action's name, not by the button's, hence the check for a
    // default action above.
    const QString name = button->defaultAction()->objectName();
    if (!button->isEnabled())
        return true;
    // The pressed button goes on receiving the mouse after the pointer has left it, so the release
    // must say whether it happened inside the button.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        CurveButtonMouseDown(name);
    else if (type == QEvent::MouseButtonRelease)
        CurveButtonMouseUp(name, m->button(), button->rect().contains(at));
    // The curve buttons do nothing on a click of their own.
    return true;
}

void TVeramoForm::Image1MouseDown(Qt::MouseButton button, bool shift, QPoint pixel) {
    // A press other than the right button ends the pressed state of the insert icon button.
    if (button != Qt::RightButton)
        setButtonDown(QStringLiteral("ToolButton23"), false);
    const PressResult r = Mouse.Press(Document, modelButton(button), shift, pixel);
    if (r.startDrag) {
        Mouse.ArmDrag(pixel);
        if (Mouse.Measuring)
            Image1->setCursor(Qt::CrossCursor);
        else
            Image1->setCursor(Qt::SizeAllCursor);
    }
    // An empty optional means the press decided nothing about that border, and the button stays as
    // it is.
    if (r.outerBorderDown)
        setButtonDown(QStringLiteral("ToolButton39"), *r.outerBorderDown);
    if (r.innerBorderDown)
        setButtonDown(QStringLiteral("ToolButton38"), *r.innerBorderDown);
    if (r.status)
        m_panels[0]->setText(*r.status);
    if (r.refresh)
        FormActualize();
    if (r.startDrag && !Mouse.Measuring)
        startIconDrag();
}

// The drawing without the dragged icon, to put the icon on at each step.
void TVeramoForm::startIconDrag() {
    // DraggedIcon counts from 1, with 0 for none: icon 3 is Icons[2].
    if (Mouse.DraggedIcon == 0)
        return;
    TCircuit& c = Document.Circuit;
    CircuitIcon& icon = c.Icons[size_t(Mouse.DraggedIcon - 1)];
    // drawCircuit replaces both m_drawing and the shown image, so the current picture is saved
    // here and put back once the base without the icon has been taken.
    const QImage shown = m_drawing;
    const int kind = icon.Kind;
    // Changed in the circuit itself only for this one painting; the real kind must be back before
    // anything else reads the icon.
    icon.Kind = 0;
    drawCircuit();
    icon.Kind = kind;
    m_dragBase = m_drawing;
    m_drawing = shown;
    Image1->setImage(shown);
}

void TVeramoForm::showOverlay(const QImage& image) {
    // m_drawing is left alone, so the picture without the overlay can be shown again without
    // painting the circuit.
    Image1->setImage(image);
}

void TVeramoForm::Image1MouseMove(QPoint pixel, bool buttonDown) {
    if (!buttonDown || !Mouse.DragArmed) {
        m_panels[0]->setText(PositionText(Document.Circuit.Zoom, pixel.x(), pixel.y()));
        releaseCurveButtons();
        return;
    }
    if (!Mouse.DragStep(pixel))
        return;
    markRulers(pixel);
    if (Mouse.Measuring) {
        const std::optional<QString> distance = Mouse.MeasureTo(Document, pixel);
        if (!distance)
            return;
        // A fresh copy at each step makes the previous line disappear.
        QImage image = m_drawing;
        QPainter p(&image);
        // Inverts the pixels under the line, so it is black on white and white on black.
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.drawLine(Mouse.PressX, Mouse.PressY, Mouse.MeasureEndX, Mouse.MeasureEndY);
        p.end();
        showOverlay(image);
        m_panels[0]->setText(*distance);
        return;
    }
    // A null base means startIconDrag prepared nothing to draw on.
    if (!Mouse.DragIconTo(Document, pixel) || m_dragBase.isNull())
        return;
    const CircuitIcon& icon = Document.Circuit.Icons[size_t(Mouse.DraggedIcon - 1)];
    const DrawingMapping m{Document.Circuit.Zoom};
    QImage image = m_dragBase;
    QPainter p(&image);
    // Kind 1 is picture 5, kind 2 is picture 6; the range check below guards the actual access.
    const size_t picture = size_t(icon.Kind - 1 + 5);
    if (icon.Kind >= 1 && icon.Kind <= MaxIconKind)
        p.drawImage(m.ToPixel(QPointF(icon.X, icon.Y)), m_pictures.icons[picture]);
    p.end();
    showOverlay(image);
}

void TVeramoForm::Image1EndDrag() {
    // Both flags are copied first because EndDrag finishes the gesture they describe.
    const bool measuring = Mouse.Measuring;
    const bool dragging = Mouse.Dragging;
    Mouse.EndDrag();
    m_dragBase = QImage();
    Image1->unsetCursor();
    // The plain rulers replace those marked during the drag.
    if (Document.Circuit.ShowRulers && !m_rulers[0].isNull()) {
        Image2->setImage(m_rulers[0]);
        Image3->setImage(m_rulers[1]);
    }
    if (measuring) {
        // The line goes; the distance stays in the status bar.
        showOverlay(m_drawing);
        return;
    }
    if (dragging)
        FormActualize();
}

void TVeramoForm::ScrollBox1MouseMove() {
    m_panels[1]->setText(CircuitStateText(Document.Language, Document.Circuit));
    releaseCurveButtons();
}

void TVeramoForm::Image4MouseDown(QPoint pixel) {
    Mouse.HandlePress(pixel);
    Shape1->setGeometry(Image1->geometry());
    Shape1->show();
}

void TVeramoForm::Image4MouseMove(QPoint pixel) {
    if (!Mouse.ResizingArea)
        return;
    // Only the outline follows the pointer; the work area is left to the release.
    const QSize outline = Mouse.HandleOutline(Document, pixel, Image1->size());
    Shape1->resize(outline);
    Shape1->raise();
    m_panels[0]->setText(AreaSizeText(Document.Circuit.Zoom, outline.width(), outline.height()));
}

void TVeramoForm::Image4MouseUp(QPoint pixel) {
    if (!Mouse.ResizingArea)
        return;
    m_panels[0]->clear();
    Shape1->hide();
    // Must come before FormActualize, which resets Mouse and paints with the document's work area
    // size.
    Mouse.HandleRelease(Document, pixel);
    FormActualize();
}

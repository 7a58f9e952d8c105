/*
 * Translates a Qt mouse event into the plain structure that the edit modes work with.
 */
#include "ui/mouse_events.h"

#include <QMouseEvent>

MouseEvent ToMouseEvent(const QMouseEvent* event) {
    MouseEvent e;
    switch (event->button()) {
    case Qt::RightButton:
        e.Button = mbRight;
        break;
    case Qt::MiddleButton:
        e.Button = mbMiddle;
        break;
    // Move events carry no button in Qt and so arrive here as mbLeft; during a move only the held
    // bits in Shift tell what is pressed.
    default:
        e.Button = mbLeft;
        break;
    }
    const Qt::KeyboardModifiers keys = event->modifiers();
    // On a press this includes the button just pressed, on a release it no longer does.
    const Qt::MouseButtons held = event->buttons();
    auto bit = [](bool on, ShiftKey key) { return on ? ShiftState(key) : ShiftState(0); };
    e.Shift = bit(keys & Qt::ShiftModifier, ssShift) | bit(keys & Qt::AltModifier, ssAlt) |
              bit(keys & Qt::ControlModifier, ssCtrl) | bit(held & Qt::LeftButton, ssLeft) |
              bit(held & Qt::RightButton, ssRight) | bit(held & Qt::MiddleButton, ssMiddle) |
              bit(event->type() == QEvent::MouseButtonDblClick, ssDouble);
    const QPoint p = event->position().toPoint();
    e.X = p.x();
    e.Y = p.y();
    return e;
}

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
    default:
        e.Button = mbLeft;
        break;
    }
    const Qt::KeyboardModifiers keys = event->modifiers();
    const Qt::MouseButtons held = event->buttons();
    e.Shift = (keys & Qt::ShiftModifier ? ssShift : 0) | (keys & Qt::AltModifier ? ssAlt : 0) |
              (keys & Qt::ControlModifier ? ssCtrl : 0) | (held & Qt::LeftButton ? ssLeft : 0) |
              (held & Qt::RightButton ? ssRight : 0) | (held & Qt::MiddleButton ? ssMiddle : 0) |
              (event->type() == QEvent::MouseButtonDblClick ? ssDouble : 0);
    const QPoint p = event->position().toPoint();
    e.X = p.x();
    e.Y = p.y();
    return e;
}

#pragma once

#include <QTest>
#include <QWidget>

// Input as a person gives it: a click at a point of a shown window, routed by
// Qt to whatever lies there, and keys to the window that has the focus.
namespace realinput {

// Clicks the window of `widget` at `point` of the widget (its centre by default).
inline void click(QWidget* widget, QPoint point = {-1, -1}) {
    if (point == QPoint(-1, -1))
        point = widget->rect().center();
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window, point));
}

inline void key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

// Shows a window and waits until Qt has it on screen, as input needs.
inline bool showWindow(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowExposed(window);
}

} // namespace realinput

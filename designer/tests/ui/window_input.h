#pragma once

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Input as a person gives it: presses and keys to the shown top-level
// window, at the place of a widget, so that Qt routes them itself.
namespace window_input {

inline QWindow* windowOf(const QWidget* w) {
    return w->window()->windowHandle();
}

// The point of a widget in its top-level window.
inline QPoint at(const QWidget* w, QPoint local) {
    return w->mapTo(w->window(), local);
}
inline QPoint at(const QWidget* w) {
    return at(w, w->rect().center());
}

inline void click(QWindow* window, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window, button, Qt::NoModifier, point);
}
inline void click(const QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton) {
    click(windowOf(w), at(w, local), button);
}
inline void click(const QWidget* w) {
    click(w, w->rect().center());
}

// The page of a tab widget, chosen by a click on its tab.
inline void showPage(QTabWidget* tabs, int index) {
    QTabBar* bar = tabs->tabBar();
    click(bar, bar->tabRect(index).center());
}

inline void key(const QWidget* w, Qt::Key k, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::keyClick(windowOf(w), k, keys);
}

// Types a text into the focused control of the widget's window.
inline void type(const QWidget* w, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(windowOf(w), c.toLatin1());
}

} // namespace window_input

#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers modal windows as they come up: every few milliseconds the active
// modal window, when it is one not yet answered, goes to the handler. The
// handler must act asynchronously (queued clicks) so that the script keeps
// running while the window it answered is still open.
class ModalScript : public QObject {
public:
    explicit ModalScript(std::function<void(QWidget*)> handler) : m_handler(std::move(handler)) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
        m_timer.start();
    }

private:
    void check() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            m_answered = nullptr;
            return;
        }
        if (modal == m_answered)
            return;
        m_answered = modal;
        m_handler(modal);
    }

    std::function<void(QWidget*)> m_handler;
    QTimer m_timer;
    QPointer<QWidget> m_answered;
};

// Clicks a button once the current event has been handled.
inline void clickLater(QObject* button) {
    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
}

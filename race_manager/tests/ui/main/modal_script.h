#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers modal windows as they come up. Every window shown or hidden makes
// the script look at the top modal window once the event loop turns (by then
// a dialog's exec() runs); a top window not yet answered goes to the handler.
// A dialog shown again counts as a new showing from the moment it hides, so a
// dialog reopened right after it closed is answered again, and a dialog back
// on top after a box above it closed is answered again. The handler must act
// asynchronously (queued clicks) so that the script keeps running while the
// window it answered is still open.
class ModalScript : public QObject {
public:
    explicit ModalScript(std::function<void(QWidget*)> handler) : m_handler(std::move(handler)) {
        qApp->installEventFilter(this);
        QObject::connect(&m_watchdog, &QTimer::timeout, this, [this] { watch(); });
    }
    ~ModalScript() override { qApp->removeEventFilter(this); }

    // Ends a script that stops making progress: when `now` (the test's clock)
    // has moved `quietLimit` past the last window answered, every modal window
    // is closed, as is every one that opens after it, and failure() says
    // which window was open. The limit is on the test's clock, so it does not
    // depend on how busy the machine is; the check only has to run now and
    // then, also inside the modal loops.
    void setWatchdog(std::function<qint64()> now, qint64 quietLimit) {
        m_now = std::move(now);
        m_quietLimit = quietLimit;
        m_lastProgress = m_now();
        m_watchdog.start(10);
    }

    // Runs the event loop until `done` holds, or until the watchdog has ended
    // the script (returns false then).
    bool runUntil(const std::function<bool()>& done) {
        while (!done() && m_failure.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return m_failure.isEmpty();
    }

    const QString& failure() const { return m_failure; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            if (type == QEvent::Hide && watched == m_answered)
                m_answered = nullptr;
            QMetaObject::invokeMethod(
                this, [this] { check(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void check() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_answered)
            return;
        if (!m_failure.isEmpty()) {
            close(modal);
            return;
        }
        m_answered = modal;
        if (m_now)
            m_lastProgress = m_now();
        m_handler(modal);
    }

    void watch() {
        if (m_now() - m_lastProgress <= m_quietLimit)
            return;
        m_watchdog.stop();
        QWidget* modal = QApplication::activeModalWidget();
        m_failure = QString("no new window for %1 ms of the test clock; %2")
                        .arg(m_quietLimit)
                        .arg(!modal ? QString("no modal window was open")
                                    : QString("%1 was open and %2 gone to the script")
                                          .arg(modal->metaObject()->className(),
                                               modal == m_answered ? "had" : "had not"));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isModal())
                close(w);
    }

    static void close(QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    std::function<void(QWidget*)> m_handler;
    QPointer<QWidget> m_answered;
    std::function<qint64()> m_now;
    qint64 m_quietLimit = 0;
    qint64 m_lastProgress = 0;
    QTimer m_watchdog;
    QString m_failure;
};

// A test clock for scripts without timing of their own: it moves one step
// each turn of the event loop, also inside modal loops.
class EventLoopTurns : public QObject {
public:
    EventLoopTurns() {
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { ++m_turns; });
        m_timer.start(0);
    }
    qint64 count() const { return m_turns; }

private:
    QTimer m_timer;
    qint64 m_turns = 0;
};

// Clicks a button once the current event has been handled.
inline void clickLater(QObject* button) {
    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
}

#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Answers every message box that opens while it lives: takes its text and
// presses its default button.
class MessageBoxCatcher {
public:
    MessageBoxCatcher() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            box->done(QMessageBox::Ok);
        });
        m_timer.start(5);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

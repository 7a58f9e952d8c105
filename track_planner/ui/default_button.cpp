/*
 * Watches a dialog's show events and makes a chosen button the default again, with an event filter
 * that the dialog owns and deletes.
 */
#include "ui/default_button.h"

#include <QEvent>
#include <QPointer>
#include <QPushButton>

namespace {

class DefaultOnShow : public QObject {
public:
    DefaultOnShow(QWidget* dialog, QPushButton* button) : QObject(dialog), m_button(button) {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent() && m_button) {
            m_button->setDefault(true);
            QWidget* focus = m_button->window()->focusWidget();
            // Focus moves just when nothing or a push button holds it, so an input field keeps its
            // focus.
            if (!focus || qobject_cast<QPushButton*>(focus))
                m_button->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    QPointer<QPushButton> m_button;
};

} // namespace

void KeepDefaultButton(QPushButton* button) {
    button->setDefault(true);
    // window() is read now, so the button must already have its dialog as an ancestor.
    new DefaultOnShow(button->window(), button);
}

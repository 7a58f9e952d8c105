/*
 * Builds a small tool window with two display-only length fields and, on request, moves it next to
 * the mouse pointer.
 */
#include "ui/track_popup_form.h"

#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TTrackPopupForm::TTrackPopupForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("TrackPopupForm");
    setWindowTitle("Info");
    // It must not take the focus from the canvas whose button is held.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QGridLayout(this);
    Travel1 = new QLineEdit;
    Travel2 = new QLineEdit;
    Travel1->setObjectName("Travel1");
    Travel2->setObjectName("Travel2");
    // Disabled fields refuse typing and focus, yet code can still set their text.
    for (QLineEdit* edit : {Travel1, Travel2}) {
        edit->setEnabled(false);
        edit->setMinimumWidth(90);
    }
    layout->addWidget(new QLabel("Lane 1:"), 0, 0);
    layout->addWidget(Travel1, 0, 1);
    layout->addWidget(new QLabel("Lane 2:"), 1, 0);
    layout->addWidget(Travel2, 1, 1);
}

void TTrackPopupForm::FollowPointer() {
    // In screen coordinates: a pointer at (200, 100) puts the window's corner at (201, 101).
    move(QCursor::pos() + QPoint(1, 1));
}

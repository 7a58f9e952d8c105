/*
 * Small widget helpers for the dialogs: placing, filling and colouring.
 */
#include "ui/dialogs/dialog_helpers.h"

#include "ui/main/lane_contrast.h"

#include <QComboBox>
#include <QWidget>

void centreOverParent(QWidget* dialog) {
    QWidget* parent = dialog->parentWidget();
    if (!parent)
        return;
    // The frame includes the title bar and borders. A main window at left 100, 800 wide, puts a
    // dialog 300 wide at 350.
    const QRect main = parent->window()->frameGeometry();
    dialog->move(main.left() + (main.width() - dialog->width()) / 2,
                 main.top() + (main.height() - dialog->height()) / 2);
}

void fillDriverCombo(QComboBox* combo, const QString& noneText, const QStringList& roster) {
    combo->clear();
    combo->addItem(noneText);
    combo->addItems(roster);
}

void setPanelColour(QWidget* panel, const QColor& colour) {
    // Without this a child widget would not paint its Window colour.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    // The number on it stays readable whatever colour the user chose.
    palette.setColor(QPalette::WindowText, contrastingColour(colour));
    panel->setPalette(palette);
}

#pragma once

#include <QDialog>

#include <functional>

#include "model/info_message.h"

class QLabel;
class QPushButton;

// The information window every command reports through: a picture, the
// message and an OK button. Captioned "Veramo" unless the message has a
// caption of its own.
class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    // Shows the message modally, its slots in the language.
    void ShowInfo(const InfoMessage& message, int language);
    // Shows a message that has no slot in the text table.
    void ShowText(const QString& text);

    // Runs the window; tests replace it to answer without a display.
    std::function<void(TForm7&)> runModal;

    QLabel* Label1;
    QPushButton* Button1;
};

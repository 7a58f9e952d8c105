#pragma once

#include "model/new_room.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "New Room Wizard": the room's shape from a template, its sides A to F in
// metres or feet, mirror or flip, and whether it is filled. The form keeps
// its choices between showings.
class TNewRoomWizard : public QDialog {
    Q_OBJECT
public:
    explicit TNewRoomWizard(QWidget* parent = nullptr);

    QRadioButton* NoneButton = nullptr;
    QRadioButton* RectangleButton = nullptr;
    QRadioButton* LButton = nullptr;
    QRadioButton* MButton = nullptr;
    QRadioButton* TButton = nullptr;
    QLabel* Room1Image = nullptr;
    QLabel* Room2Image = nullptr;
    QLabel* Room3Image = nullptr;
    QLabel* Room4Image = nullptr;
    QLineEdit* qA = nullptr;
    QLineEdit* qB = nullptr;
    QLineEdit* qC = nullptr;
    QLineEdit* qD = nullptr;
    QLineEdit* qE = nullptr;
    QLineEdit* qF = nullptr;
    QLabel* ALabel = nullptr;
    QLabel* BLabel = nullptr;
    QLabel* CLabel = nullptr;
    QLabel* DLabel = nullptr;
    QLabel* ELabel = nullptr;
    QLabel* FLabel = nullptr;
    QCheckBox* InvertToggle = nullptr;
    QCheckBox* FilledToggle = nullptr;
    QPushButton* OkButton = nullptr;

    void NoneButtonClick();
    void RectangleButtonClick();
    void LButtonClick();
    void MButtonClick();
    void TButtonClick();
    // Before showing: OK is the default button, the unit labels follow the units.
    void FormShow(bool metric);

    // The choices as the model takes them; sides that are no number read 0.
    RoomTemplate Template() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void choose(QLabel* picture, int edits, const QString& invertCaption, bool filledShown);
};

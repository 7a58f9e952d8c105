#pragma once

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

// "New Design Wizard": the brand to use and the number of lanes.
class TNewDesignWizard : public QDialog {
    Q_OBJECT
public:
    explicit TNewDesignWizard(QWidget* parent = nullptr);

    QListWidget* BrandBox = nullptr;
    QRadioButton* TwoLane = nullptr;
    QRadioButton* FourLane = nullptr;
    QRadioButton* SixLane = nullptr;
    QRadioButton* EightLane = nullptr;
    QRadioButton* TenLane = nullptr;
    QCheckBox* StartupCheckBox = nullptr;
    QPushButton* OkButton = nullptr;

    // Number of tracks that the checked radio button asks for (1 to 5).
    int TrackCount() const;

    void BrandBoxDblClick();

protected:
    // Centred on the screen, not on the main window.
    void showEvent(QShowEvent* event) override;
};

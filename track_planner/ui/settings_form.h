#pragma once

#include <QDialog>

#include <functional>

#include "model/work_settings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The settings dialog: work area, grid, lanes, starting brand, detail
// level, colour code, board colour and language. It only edits a
// WorkSettings; the main window reads and stores the document.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // Fills the controls; `workWidth` and `workHeight` (mm) are what an
    // emptied work-area field falls back to.
    void setSettings(const WorkSettings& settings, int workWidth, int workHeight);
    WorkSettings settings() const;

    void Edit1Exit();
    void Edit2Exit();

    // Told when OK is pressed with a field that holds no usable number; the
    // dialog then stays open with nothing stored.
    std::function<void()> onInvalidField;

    QGroupBox* GroupBox1; // work area
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QGroupBox* GroupBox2; // grid
    QLabel* Label3;
    QLineEdit* Edit3;
    QGroupBox* RadioGroup1; // lanes
    QGroupBox* RadioGroup2; // starting brand
    QGroupBox* GroupBox3;   // detail level
    QSlider* TrackBar1;
    QCheckBox* CheckBox1;
    QGroupBox* GroupBox4; // language
    QComboBox* ComboBox1;
    QGroupBox* GroupBox5; // board colour
    QComboBox* ComboBox2;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void accept() override;

private:
    QGroupBox* radioGroup(const QString& name, int items, QButtonGroup*& buttons);

    QButtonGroup* m_lanes = nullptr;
    QButtonGroup* m_brands = nullptr;
    int m_workWidth = 0;
    int m_workHeight = 0;
};

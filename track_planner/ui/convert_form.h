#pragma once

#include <QDialog>

#include <vector>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

// "Convert": the lane-count conversions offered for the circuit's lane
// factor, the first one chosen.
class TForm12 : public QDialog {
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);
    void applyTexts(int language);
    // Fills the radio group with the texts of these slots.
    void setItems(const std::vector<int>& textSlots, int language);
    int itemIndex() const;
    void setItemIndex(int index);

    QGroupBox* RadioGroup1;
    QPushButton* Button1; // OK
    QPushButton* Button2; // Cancel

private:
    QButtonGroup* m_group;
    QVBoxLayout* m_items;
};

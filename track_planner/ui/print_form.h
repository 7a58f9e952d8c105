#pragma once

#include <QDialog>

#include <functional>

class QGroupBox;
class QPushButton;
class QButtonGroup;

// Chooses what to print, the drawing or the track list, and opens the
// printer setup. The choice stays for the next printout.
class TForm10 : public QDialog {
    Q_OBJECT
public:
    enum Choice { Drawing = 0, TrackList = 1 };

    explicit TForm10(QWidget* parent = nullptr);

    Choice choice() const;
    void Button3Click();

    // The printer setup dialog; the main window supplies it.
    std::function<void()> runPrinterSetup;

    QGroupBox* RadioGroup1;
    QGroupBox* GroupBox1;
    QPushButton* Button1; // Cancel
    QPushButton* Button2; // OK
    QPushButton* Button3; // Setup...

private:
    QButtonGroup* m_items;
};

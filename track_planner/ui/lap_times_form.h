#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class TCircuit;

// Estimated lap times of every lane from two model settings; the times are
// worked out again whenever a setting changes. The settings stay as the
// user left them between showings.
class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);

    // The circuit to measure and the language of the lane labels; lanes the
    // circuit does not have are shown disabled and without a time.
    void setCircuit(const TCircuit* circuit, int language);
    // Recomputes and shows the times.
    void FormActivate();

    QGroupBox* GroupBox1;
    QLabel* Label15;
    QLabel* Label16;
    QSlider* TrackBar1; // curve stability
    QSlider* TrackBar2; // engine power
    QCheckBox* CheckBox1;
    std::array<QLabel*, 8> LaneLabels{}; // Label7..Label14
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const TCircuit* m_circuit = nullptr;
    int m_language = 1;
};

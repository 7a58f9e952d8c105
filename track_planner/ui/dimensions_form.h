#pragma once

#include <QDialog>

#include <array>

#include "model/circuit_dimensions.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TCircuit;

// The circuit dimensions: size, lane lengths and their mean, the closing
// gap and how much of its rectangle the track covers. Read only.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // Writes every label for the circuit in the language.
    void showDimensions(const TCircuit& circuit, const CircuitDimensions& d, int language);

    QGroupBox* GroupBox1;             // size
    QGroupBox* GroupBox2;             // lane lengths
    QGroupBox* GroupBox3;             // closing
    QGroupBox* GroupBox4;             // area use
    std::array<QLabel*, 15> Labels{}; // Label1..Label14 at indexes 1..14
    QPushButton* Button1;
};

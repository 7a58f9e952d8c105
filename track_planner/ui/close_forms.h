#pragma once

#include <QDialog>

#include <array>

#include "model/closing_codes.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

// "Close Circuit": the pieces the closing may use, the tolerance in cm, and
// the stock-limited or random search.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    void applyTexts(int language);

    // The pieces' boxes are remembered when the dialog is shown; Cancel puts
    // them back.
    void FormActivate();
    void Button1Click();
    // OK is enabled while at least one piece box is ticked.
    void CheckBox1Exit();
    void CheckBox8Click();
    void CheckBox9Click();

    // Unticks and disables the curves that do not exist at a lane factor
    // and enables the others.
    void presetForLaneFactor(int laneFactor);
    // The codes the unticked boxes exclude.
    ExcludedCodes excluded() const;

    // Standard, Half, Quarter Straight; Inner, Standard, Outer, Super Outer
    // Curve; Use Stock; Random Search.
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;
    QCheckBox* CheckBox7;
    QCheckBox* CheckBox8;
    QCheckBox* CheckBox9;
    QSlider* TrackBar1;
    QPushButton* Button2; // OK
    QPushButton* Button1; // Cancel

    // Escape and the window's close button answer as Cancel does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::array<QCheckBox*, 7> pieceBoxes() const;
    std::array<bool, 7> m_remembered{};
    QLabel* m_pieces;
    QLabel* m_tolerance;
};

// The progress window of the exhaustive searches.
class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    void applyTexts(int language);
    QLabel* Label1;
    QProgressBar* ProgressBar1; // 0 to 132
};

// "Do you wish to search another solution?" after a random search.
class TForm15 : public QDialog {
    Q_OBJECT
public:
    enum Answer { Yes = 6, No = 2 };
    explicit TForm15(QWidget* parent = nullptr);
    void applyTexts(int language);
    QLabel* Label1;
    QPushButton* Button2; // Yes
    QPushButton* Button1; // No
};

/*
 * Implements the three dialogs around closing a circuit: the choice of pieces and search, a
 * progress window, and a yes or no question. In TForm5 the seven piece boxes are snapshotted at
 * each show and put back on Cancel, while OK stays disabled as long as none is ticked. A caller
 * sets the lane factor's limits first, shows the dialog, and then reads the result as a mask of
 * excluded codes. Captions stay empty until applyTexts runs, which can be repeated to change the
 * language.
 */
#include "ui/close_forms.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include "texts/text_table.h"
#include "ui/default_button.h"

namespace {

QCheckBox* box(QWidget* parent, const char* name) {
    auto* b = new QCheckBox(parent);
    b->setObjectName(QLatin1String(name));
    b->setChecked(true);
    return b;
}

QPushButton* button(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

TForm5::TForm5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form5"));
    CheckBox1 = box(this, "CheckBox1");
    CheckBox2 = box(this, "CheckBox2");
    CheckBox3 = box(this, "CheckBox3");
    CheckBox4 = box(this, "CheckBox4");
    CheckBox5 = box(this, "CheckBox5");
    CheckBox6 = box(this, "CheckBox6");
    CheckBox7 = box(this, "CheckBox7");
    CheckBox8 = box(this, "CheckBox8");
    CheckBox9 = box(this, "CheckBox9");
    // box() ticks every box it makes, so the two search options, which exclude each other, are
    // cleared here.
    CheckBox8->setChecked(false);
    CheckBox9->setChecked(false);
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, 5);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    TrackBar1->setValue(1);
    Button2 = button(this, "Button2");
    Button1 = button(this, "Button1");
    // The button must already sit inside the dialog, since the helper looks up its window at once.
    KeepDefaultButton(Button2);
    m_pieces = new QLabel(this);
    m_tolerance = new QLabel(this);

    auto* grid = new QGridLayout;
    const auto pieces = pieceBoxes();
    // Fills the grid by columns, four rows deep: box 3 lands in row 3 of column 0, box 4 in row 0
    // of column 1.
    for (int i = 0; i < 7; ++i)
        grid->addWidget(pieces[size_t(i)], i % 4, i / 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pieces);
    layout->addLayout(grid);
    layout->addWidget(m_tolerance);
    layout->addWidget(TrackBar1);
    layout->addWidget(CheckBox8);
    layout->addWidget(CheckBox9);
    layout->addLayout(buttons);

    // clicked fires for user input but not for setChecked(), so code that changes the boxes has to
    // call CheckBox1Exit itself.
    for (QCheckBox* b : pieces)
        connect(b, &QCheckBox::clicked, this, &TForm5::CheckBox1Exit);
    connect(CheckBox8, &QCheckBox::clicked, this, &TForm5::CheckBox8Click);
    connect(CheckBox9, &QCheckBox::clicked, this, &TForm5::CheckBox9Click);
    connect(Button2, &QPushButton::clicked, this, [this] { done(1); });
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
}

std::array<QCheckBox*, 7> TForm5::pieceBoxes() const {
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7};
}

void TForm5::applyTexts(int language) {
    setWindowTitle(Text(language, 99));
    m_pieces->setText(Text(language, 100));
    m_tolerance->setText(Text(language, 125));
    // Entries run in step with boxes[] below. Slot 18 before 17 is deliberate order, not a slip to
    // sort: CheckBox4 takes 18 and CheckBox5 takes 17.
    const int boxTexts[9] = {14, 15, 16, 18, 17, 19, 20, 124, 205};
    QCheckBox* const boxes[9] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5,
                                 CheckBox6, CheckBox7, CheckBox8, CheckBox9};
    for (int i = 0; i < 9; ++i)
        boxes[i]->setText(Text(language, boxTexts[i]));
    Button2->setText(Text(language, 123));
    Button1->setText(Text(language, 72));
}

void TForm5::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

// Takes the snapshot that Cancel restores, and brings OK in line with the boxes, which may have
// been changed by code while the dialog was hidden.
void TForm5::FormActivate() {
    const auto pieces = pieceBoxes();
    for (size_t i = 0; i < pieces.size(); ++i)
        m_remembered[i] = pieces[i]->isChecked();
    CheckBox1Exit();
}

// Restores the seven piece boxes and ends with 2. The slider and the two search boxes aren't part
// of the snapshot and keep their current values.
void TForm5::Button1Click() {
    const auto pieces = pieceBoxes();
    for (size_t i = 0; i < pieces.size(); ++i)
        pieces[i]->setChecked(m_remembered[i]);
    done(2);
}

// QDialog sends Escape and the close button here. Its own version would end with 0 and leave the
// changed ticks in place.
void TForm5::reject() {
    Button1Click();
}

void TForm5::CheckBox1Exit() {
    bool any = false;
    for (QCheckBox* b : pieceBoxes())
        any = any || b->isChecked();
    Button2->setEnabled(any);
}

// The box has already toggled when clicked arrives. Ticking it clears and locks CheckBox9;
// unticking it unlocks CheckBox9 but leaves that one unticked, so both can be off but clicks can't
// turn both on.
void TForm5::CheckBox8Click() {
    if (CheckBox8->isChecked())
        CheckBox9->setChecked(false);
    CheckBox9->setEnabled(!CheckBox8->isChecked());
}

void TForm5::CheckBox9Click() {
    if (CheckBox9->isChecked())
        CheckBox8->setChecked(false);
    CheckBox8->setEnabled(!CheckBox9->isChecked());
}

// Call this before showing the dialog, so that the snapshot taken at show already holds the
// limited ticks.
void TForm5::presetForLaneFactor(int laneFactor) {
    // Super Outer from two lane pairs on, Outer from three, Standard at four.
    const std::pair<QCheckBox*, int> limited[] = {{CheckBox7, 1}, {CheckBox6, 2}, {CheckBox5, 3}};
    // The number is the highest lane factor at which the curve is still offered. With a factor of
    // 3, CheckBox7 (1) and CheckBox6 (2) are cleared and locked, while CheckBox5 (3) stays
    // available.
    for (auto [b, most] : limited) {
        if (laneFactor > most) {
            b->setChecked(false);
            b->setEnabled(false);
        } else {
            // Unlocking doesn't tick the box again: a curve cleared at a higher factor stays
            // unticked until someone ticks it.
            b->setEnabled(true);
        }
    }
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        b->setEnabled(true);
    // setChecked() above emits no clicked, so the state of OK is refreshed by hand.
    CheckBox1Exit();
}

ExcludedCodes TForm5::excluded() const {
    using namespace ClosingExclusion;
    const std::pair<QCheckBox*, ExcludedCodes> bits[] = {
        {CheckBox1, StandardStraight}, {CheckBox2, HalfStraight},  {CheckBox3, QuarterStraight},
        {CheckBox4, InnerCurve},       {CheckBox5, StandardCurve}, {CheckBox6, OuterCurve},
        {CheckBox7, SuperOuterCurve}};
    // Starts with nothing excluded and adds one bit per unticked box, so the result is 0 when all
    // seven are ticked. The search options have no bit here.
    ExcludedCodes out = 0;
    for (auto [b, bit] : bits)
        if (!b->isChecked())
            out |= bit;
    return out;
}

TForm6::TForm6(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form6"));
    Label1 = new QLabel(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 132);
    ProgressBar1->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    setMinimumWidth(360);
}

void TForm6::applyTexts(int language) {
    setWindowTitle(Text(language, 102));
    Label1->setText(Text(language, 101));
}

TForm15::TForm15(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form15"));
    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    Label1 = new QLabel(this);
    Button2 = button(this, "Button2");
    Button1 = button(this, "Button1");
    KeepDefaultButton(Button2);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(Label1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The answers double as exec() results: 6 for Yes and 2 for No.
    connect(Button2, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(Button1, &QPushButton::clicked, this, [this] { done(No); });
}

void TForm15::applyTexts(int language) {
    setWindowTitle(Text(language, 205));
    Label1->setText(Text(language, 206));
    Button2->setText(Text(language, 117));
    Button1->setText(Text(language, 118));
}

/*
 * Edits a WorkSettings through a set of controls. setSettings fills them and keeps the work size,
 * the user changes them, and settings() reads them back into a new value. Item numbers double as
 * radio ids and combo rows, so the order in which items are created is part of their meaning. The
 * two work-area fields are tidied whenever they are left and again on OK, and accept() then checks
 * the whole result before it lets the dialog close.
 */
#include "ui/settings_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "model/colour.h"
#include "ui/default_button.h"

namespace {

// Each board colour is a swatch: the item's rectangle less a pixel on every
// side, filled with the colour; no text.
class SwatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only the row number is used, so the items need no data, but their order must match the board
    // colours. The base class is not called, so no selection highlight is drawn either.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Painted first: it shows as the one-pixel border round the swatch.
        painter->fillRect(option.rect, option.palette.base());
        painter->fillRect(option.rect.adjusted(1, 1, -1, -1), toQColor(BoardColourOf(index.row())));
    }
};

// The pattern also accepts empty text. That matters because QLineEdit withholds editingFinished
// while its validator finds the text unacceptable, and an emptied work-area field depends on that
// signal to be refilled.
QLineEdit* digitField(QWidget* parent, const QString& name, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    // Only digits reach the field.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

} // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm2"));
    setModal(true);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label1 = new QLabel(GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit1 = digitField(GroupBox1, QStringLiteral("Edit1"), 4);
    Edit2 = digitField(GroupBox1, QStringLiteral("Edit2"), 4);
    auto* area = new QFormLayout(GroupBox1);
    area->addRow(Label1, Edit1);
    area->addRow(Label2, Edit2);
    // The signal comes on Enter as well as on loss of focus. Edit3 has no such handler, so an
    // emptied grid field stays empty until OK checks it.
    connect(Edit1, &QLineEdit::editingFinished, this, &TForm2::Edit1Exit);
    connect(Edit2, &QLineEdit::editingFinished, this, &TForm2::Edit2Exit);

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Label3 = new QLabel(GroupBox2);
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit3 = digitField(GroupBox2, QStringLiteral("Edit3"), 2);
    auto* grid = new QFormLayout(GroupBox2);
    grid->addRow(Label3, Edit3);

    // The call also sets m_lanes, which setSettings and settings() use without a null check.
    RadioGroup1 = radioGroup(QStringLiteral("RadioGroup1"), 4, m_lanes);
    RadioGroup2 = radioGroup(QStringLiteral("RadioGroup2"), 2, m_brands);

    GroupBox3 = new QGroupBox(this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    TrackBar1 = new QSlider(Qt::Horizontal, GroupBox3);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(1, 5);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    CheckBox1 = new QCheckBox(GroupBox3);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    auto* detail = new QVBoxLayout(GroupBox3);
    detail->addWidget(TrackBar1);
    detail->addWidget(CheckBox1);

    GroupBox4 = new QGroupBox(this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    ComboBox1 = new QComboBox(GroupBox4);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The row is the LanguageItem: 0 for Spanish, 1 for English.
    ComboBox1->addItems({QStringLiteral("Español"), QStringLiteral("English")});
    (new QVBoxLayout(GroupBox4))->addWidget(ComboBox1);

    GroupBox5 = new QGroupBox(this);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    ComboBox2 = new QComboBox(GroupBox5);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The items are empty because only their rows count; the delegate paints them.
    for (int i = 0; i < 4; ++i)
        ComboBox2->addItem(QString());
    ComboBox2->setItemDelegate(new SwatchDelegate(ComboBox2));
    ComboBox2->setMinimumWidth(120);
    (new QVBoxLayout(GroupBox5))->addWidget(ComboBox2);
    // The closed box shows the chosen swatch too.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int index) {
        QPalette p = ComboBox2->palette();
        // Index -1 means that nothing is selected and has no board colour.
        p.setColor(QPalette::Button, index >= 0 ? toQColor(BoardColourOf(index)) : QColor());
        ComboBox2->setPalette(p);
    });

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    KeepDefaultButton(Button1);
    connect(Button1, &QPushButton::clicked, this, &TForm2::accept);
    connect(Button2, &QPushButton::clicked, this, &TForm2::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(GroupBox1, 0, 0);
    layout->addWidget(GroupBox2, 1, 0);
    layout->addWidget(GroupBox4, 2, 0);
    layout->addWidget(GroupBox5, 3, 0);
    layout->addWidget(RadioGroup1, 0, 1);
    layout->addWidget(RadioGroup2, 1, 1);
    // Spans two rows, beside the language and board colour boxes.
    layout->addWidget(GroupBox3, 2, 1, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons, 4, 0, 1, 2);
}

// Makes a box with the given number of radio buttons, with ids counting from 0, and hands their
// button group back through `buttons`. The box owns the group, so the caller must not delete it.
QGroupBox* TForm2::radioGroup(const QString& name, int items, QButtonGroup*& buttons) {
    auto* group = new QGroupBox(this);
    group->setObjectName(name);
    buttons = new QButtonGroup(group);
    auto* layout = new QVBoxLayout(group);
    for (int i = 0; i < items; ++i) {
        auto* radio = new QRadioButton(group);
        buttons->addButton(radio, i);
        layout->addWidget(radio);
    }
    return group;
}

void TForm2::setSettings(const WorkSettings& s, int workWidth, int workHeight) {
    // Kept for the exit handlers, which run later, when the user leaves a field.
    m_workWidth = workWidth;
    m_workHeight = workHeight;
    ComboBox2->setCurrentIndex(s.BoardItem);
    RadioGroup1->setEnabled(s.LaneChoiceEnabled);
    RadioGroup2->setEnabled(s.BrandChoiceEnabled);
    ComboBox1->setCurrentIndex(s.LanguageItem);
    CheckBox1->setChecked(s.ColourCode);
    // LaneItem must be 0 to 3 and BrandItem 0 or 1: for an unknown id button() returns null, and
    // the call would crash. A disabled group can still be checked from code.
    m_lanes->button(s.LaneItem)->setChecked(true);
    m_brands->button(s.BrandItem)->setChecked(true);
    TrackBar1->setValue(s.DetailLevel);
    Edit1->setText(s.LengthCm);
    Edit2->setText(s.WidthCm);
    Edit3->setText(s.GridCm);
}

// Copies the controls as they stand, without checking the texts. The two enabled flags are read
// from the group boxes, so they come back along with the choices.
WorkSettings TForm2::settings() const {
    WorkSettings s;
    s.LengthCm = Edit1->text();
    s.WidthCm = Edit2->text();
    s.GridCm = Edit3->text();
    s.LaneItem = m_lanes->checkedId();
    s.BrandItem = m_brands->checkedId();
    s.DetailLevel = TrackBar1->value();
    s.ColourCode = CheckBox1->isChecked();
    s.LanguageItem = ComboBox1->currentIndex();
    s.BoardItem = ComboBox2->currentIndex();
    s.LaneChoiceEnabled = RadioGroup1->isEnabled();
    s.BrandChoiceEnabled = RadioGroup2->isEnabled();
    return s;
}

void TForm2::Edit1Exit() {
    // The stored width in millimetres goes along with the text, as the fallback for an emptied
    // field.
    Edit1->setText(WorkFieldOnExit(Edit1->text(), m_workWidth));
}

void TForm2::Edit2Exit() {
    Edit2->setText(WorkFieldOnExit(Edit2->text(), m_workHeight));
}

// OK closes the dialog only when every field holds a usable number, so
// that nothing is stored half; otherwise it beeps and stays open.
void TForm2::accept() {
    // Run here too, since pressing OK need not take the focus out of a field. They must come
    // before settings(), so that the check sees the tidied texts.
    Edit1Exit();
    Edit2Exit();
    if (!WorkSettingsValid(settings())) {
        QApplication::beep();
        if (onInvalidField)
            onInvalidField();
        // The focus goes to the first empty field in this order. If none is empty, it stays where
        // it is.
        for (QLineEdit* edit : {Edit1, Edit2, Edit3}) {
            if (edit->text().isEmpty()) {
                edit->setFocus();
                break;
            }
        }
        return;
    }
    // The base version is named explicitly; a plain accept() would call this method again without
    // end.
    QDialog::accept();
}

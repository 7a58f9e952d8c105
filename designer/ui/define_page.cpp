/*
 * Carries texts between the Define page's controls and the brand and part that the part view holds
 * as current. The constructor builds the controls and wires their signals to handlers; after that
 * the Show and Fill methods copy from the library to the controls and the Store methods copy back.
 * View.Updating is raised while fields are shown and makes the Store methods return, and m_filling
 * does the like for edits reported by the parts grid. Turning values into texts and back is left
 * to the free functions of the same names, reached with a leading ::.
 */
#include "ui/define_page.h"

#include "model/app/a_appl.h"
#include "ui/define_new_brand.h"
#include "ui/main_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows a field's text without disturbing an edit that already holds it,
// and without cutting a longer value to the typing limit.
void showText(QLineEdit* edit, const QString& text, int limit) {
    // The limit goes up first, since setText cuts at the maximum length: a 12 character value in a
    // field limited to 10 gets a limit of 12 and stays whole. The next value of 10 or fewer brings
    // the limit back to 10.
    edit->setMaxLength(std::max<int>(limit, int(text.size())));
    if (edit->text() != text)
        edit->setText(text);
}

constexpr int kLengthLimit = 10;
constexpr int kStepLimit = 2;
constexpr int kDescriptionLimit = 50;
constexpr int kZoomLimit = 8;

} // namespace

// Editor is declared before App and View in the class and so is initialised before them; its
// arguments therefore come from the form parameter, not from these members.
TDefinePage::TDefinePage(TMainForm& form, QWidget* parent)
    : QWidget(parent), Editor(form.App.Library, form.App.DefineView, form.App.DesignView.Design),
      Form(form), App(form.App), View(form.App.DefineView) {
    setObjectName("DefinePage");
    DefineZoomBar = new QSlider(Qt::Vertical);
    DefineZoomBar->setObjectName("DefineZoomBar");
    DefineZoomBar->setRange(1, 24);
    DefineZoomBar->setValue(13);
    DefineZoomBar->setInvertedAppearance(true);
    // Connected after the range and value are set, so that building the slider does not call the
    // zoom handler. The inverted look puts the smallest value at the top.
    connect(DefineZoomBar, &QSlider::valueChanged, this, [this] { DefineZoomBarChange(); });

    // The brand and the part fields above each other; a window smaller
    // than all of them scrolls them rather than growing.
    auto* content = new QWidget;
    auto* fields = new QVBoxLayout;
    fields->addWidget(buildBrandBox());
    fields->addWidget(buildPartBox(), 1);
    auto* contentColumns = new QHBoxLayout(content);
    contentColumns->setContentsMargins(0, 0, 0, 0);
    contentColumns->addLayout(fields);
    contentColumns->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(DefineZoomBar);
    columns->addWidget(scroll, 1);
    PartsBox = buildPartsBox();

    DefineNewBrand = new TDefineNewBrand(this);
    buildMenu();
    // The filter sees key presses that arrive at the tab itself, among them those a child widget
    // leaves unaccepted and Qt passes up to it. Without a tab no filter is installed.
    if (form.DefTab)
        form.DefTab->installEventFilter(this);
}

QLineEdit* TDefinePage::edit(const char* name, int maxLength) {
    auto* e = new QLineEdit;
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setFixedWidth(75);
    return e;
}

QWidget* TDefinePage::buildBrandBox() {
    auto* box = new QGroupBox("Track definition type");
    auto* grid = new QGridLayout(box);
    DBrandBox = new QComboBox;
    DBrandBox->setObjectName("DBrandBox");
    DNewBrandButton = new QPushButton("New");
    DDeleteBrandButton = new QPushButton("Delete");
    DBrandDescription = new QLineEdit;
    DBrandDescription->setObjectName("DBrandDescription");
    DBrandDescription->setMaxLength(kDescriptionLimit);
    DDefaultWidth = edit("DDefaultWidth", kLengthLimit);
    DPartZoom = edit("DPartZoom", kZoomLimit);
    // Never shown, but owned by the box so that it goes with the page.
    DMetric = new QCheckBox("Metric", box);
    // Though hidden, the box still carries the brand's flag: ShowBrandFields sets it and
    // StoreBrandFields reads it back, so the value goes along with the other fields.
    DMetric->setVisible(false);

    auto* lanes = new QGroupBox("Number of lanes:");
    auto* laneRow = new QHBoxLayout(lanes);
    m_lanes = new QButtonGroup(this);
    int lane = 2;
    for (QRadioButton** r : {&DTwoLane, &DFourLane, &DSixLane, &DEightLane, &DTenLane}) {
        *r = new QRadioButton(QString::number(lane));
        // The id is the lane count itself, 2, 4, 6, 8 and 10 in turn, so checkedId gives
        // StoreBrandFields the number directly.
        m_lanes->addButton(*r, lane);
        laneRow->addWidget(*r);
        lane += 2;
    }

    grid->addWidget(DBrandBox, 0, 0, 1, 2);
    grid->addWidget(DNewBrandButton, 0, 2);
    grid->addWidget(DDeleteBrandButton, 0, 3);
    grid->addWidget(new QLabel("Description:"), 1, 0);
    grid->addWidget(DBrandDescription, 1, 1, 1, 3);
    grid->addWidget(new QLabel("Default width:"), 2, 0);
    grid->addWidget(DDefaultWidth, 2, 1);
    grid->addWidget(new QLabel("cm"), 2, 2);
    grid->addWidget(new QLabel("Part selector zoom:"), 3, 0);
    grid->addWidget(DPartZoom, 3, 1);
    grid->addWidget(lanes, 4, 0, 1, 4);

    // activated comes only from a choice by the user, so the setCurrentIndex calls in FillBrandBox
    // and ShowBrandFields do not look like a change of brand. For the same reason the wiring below
    // uses textEdited and clicked, which setText and setChecked do not emit.
    connect(DBrandBox, &QComboBox::activated, this, [this] { DBrandBoxChange(); });
    connect(DNewBrandButton, &QPushButton::clicked, this, [this] { DNewBrandButtonClick(); });
    connect(DDeleteBrandButton, &QPushButton::clicked, this, [this] { DDeleteBrandButtonClick(); });
    connect(DBrandDescription, &QLineEdit::textEdited, this, [this] { DBrandDescriptionChange(); });
    connect(DBrandDescription, &QLineEdit::editingFinished, this,
            [this] { DBrandDescriptionChange(); });
    connect(DPartZoom, &QLineEdit::editingFinished, this, [this] { DBrandDescriptionChange(); });
    // Leaving the width stores it too, so that the field never shows a
    // width the brand does not have.
    connect(DDefaultWidth, &QLineEdit::editingFinished, this,
            [this] { DBrandDescriptionChange(); });
    connect(DMetric, &QCheckBox::clicked, this, [this] { DBrandDescriptionChange(); });
    connect(m_lanes, &QButtonGroup::buttonClicked, this, [this] { DBrandDescriptionChange(); });
    return box;
}

QWidget* TDefinePage::buildPartsBox() {
    auto* box = new QGroupBox("Parts");
    auto* layout = new QHBoxLayout(box);
    DPartsGrid = new QTableWidget(0, 2);
    DPartsGrid->setObjectName("DPartsGrid");
    DPartsGrid->setHorizontalHeaderLabels({" Code", " Description"});
    DPartsGrid->verticalHeader()->hide();
    DPartsGrid->verticalHeader()->setDefaultSectionSize(20);
    DPartsGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    DPartsGrid->horizontalHeader()->setStretchLastSection(true);
    DPartsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DPartsGrid->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    DPartsGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(DPartsGrid, 1);

    auto* buttons = new QVBoxLayout;
    DNewPartButton = new QPushButton("New");
    DDeletePartButton = new QPushButton("Delete");
    DUpButton = new QToolButton;
    DUpButton->setObjectName("DUpButton");
    DUpButton->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    DDownButton = new QToolButton;
    DDownButton->setObjectName("DDownButton");
    DDownButton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    buttons->addWidget(DNewPartButton);
    buttons->addWidget(DDeletePartButton);
    buttons->addStretch();
    buttons->addWidget(DUpButton, 0, Qt::AlignHCenter);
    buttons->addWidget(DDownButton, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);

    // The signal gives row before column and the handler takes column before row. Both are -1 when
    // no cell is current.
    connect(DPartsGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { DPartsGridSelectCell(column, row); });
    // setItem reports each new item through itemChanged as if it had been edited; m_filling keeps
    // FillPartsGrid from writing the texts back while it goes through the parts. It does not hold
    // back currentCellChanged, which can fire when the row count shrinks.
    connect(DPartsGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_filling)
            DPartsGridSetEditText(item->column(), item->row(), item->text());
    });
    connect(DNewPartButton, &QPushButton::clicked, this, [this] { DNewPartButtonClick(); });
    connect(DDeletePartButton, &QPushButton::clicked, this, [this] { DDeletePartButtonClick(); });
    connect(DUpButton, &QToolButton::clicked, this, [this] { DUpButtonClick(); });
    connect(DDownButton, &QToolButton::clicked, this, [this] { DDownButtonClick(); });
    return box;
}

QWidget* TDefinePage::buildPartBox() {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* types = new QGroupBox("Type");
    auto* typeRow = new QHBoxLayout(types);
    m_types = new QButtonGroup(this);
    DCurve = new QRadioButton("Curve");
    DStraight = new QRadioButton("Straight");
    DInterface = new QRadioButton("Interface");
    DFreeform = new QRadioButton("Freeform");
    // Ids count up from PART_CURVE, so the order of this list must be that of the part type
    // constants. ShowPartFields finds the button by that id, and its list of boxes follows the
    // same order.
    int type = PART_CURVE;
    for (QRadioButton* r : {DCurve, DStraight, DInterface, DFreeform}) {
        m_types->addButton(r, type++);
        typeRow->addWidget(r);
    }
    layout->addWidget(types);

    auto* common = new QGroupBox("All in cm");
    auto* grid = new QGridLayout(common);
    DInnerBorderStep = edit("DInnerBorderStep", kStepLimit);
    DInnerBorderWidth = edit("DInnerBorderWidth", kLengthLimit);
    DOuterBorderStep = edit("DOuterBorderStep", kStepLimit);
    DOuterBorderWidth = edit("DOuterBorderWidth", kLengthLimit);
    DTravelLane1 = edit("DTravelLane1", kLengthLimit);
    DTravelLane2 = edit("DTravelLane2", kLengthLimit);
    DLaneDistance = edit("DLaneDistance", kLengthLimit);
    DCrossTrack = new QCheckBox("Lane swap");
    grid->addWidget(new QLabel("Inner border steps, width:"), 0, 0);
    grid->addWidget(DInnerBorderStep, 0, 1);
    grid->addWidget(DInnerBorderWidth, 0, 2);
    grid->addWidget(new QLabel("Outer border steps, width:"), 1, 0);
    grid->addWidget(DOuterBorderStep, 1, 1);
    grid->addWidget(DOuterBorderWidth, 1, 2);
    grid->addWidget(new QLabel("Travel lane 1, lane 2:"), 2, 0);
    grid->addWidget(DTravelLane1, 2, 1);
    grid->addWidget(DTravelLane2, 2, 2);
    grid->addWidget(new QLabel("Lane distance:"), 3, 0);
    grid->addWidget(DLaneDistance, 3, 1);
    grid->addWidget(DCrossTrack, 3, 2);
    layout->addWidget(common);
    layout->addWidget(buildTypeBoxes());
    layout->addStretch();

    connect(m_types, &QButtonGroup::buttonClicked, this, [this] { DCurveClick(); });
    connect(DCrossTrack, &QCheckBox::clicked, this, [this] { DCurveClick(); });
    // This search has to come after the boxes are added to the panel's layout, for that is what
    // makes the fields children of the panel. It picks up the fields of the common group and of
    // the four types; the inner radius, being disabled, is skipped because nobody can type in it.
    for (QLineEdit* e : panel->findChildren<QLineEdit*>())
        if (e->isEnabled())
            connect(e, &QLineEdit::editingFinished, this, [this] { DCurveClick(); });
    return panel;
}

QWidget* TDefinePage::buildTypeBoxes() {
    // The four boxes share one place; the current part's type shows its own.
    auto* place = new QWidget;
    auto* stack = new QGridLayout(place);
    stack->setContentsMargins(0, 0, 0, 0);
    // group is a reference to the member, so the call both creates the box and stores it. Each box
    // goes into cell 0, 0 of the stack, one over the other, and so only one should be visible at a
    // time.
    auto box = [stack](QGroupBox*& group, const char* name,
                       std::initializer_list<std::pair<const char*, QLineEdit*>> rows) {
        group = new QGroupBox(name);
        auto* grid = new QGridLayout(group);
        int r = 0;
        for (const auto& [label, e] : rows) {
            grid->addWidget(new QLabel(label), r, 0);
            grid->addWidget(e, r++, 1);
        }
        stack->addWidget(group, 0, 0, Qt::AlignTop);
    };
    DC_Angle = edit("DC_Angle", kLengthLimit);
    DC_Width = edit("DC_Width", kLengthLimit);
    DC_OuterRadius = edit("DC_OuterRadius", kLengthLimit);
    DC_InnerRadius = edit("DC_InnerRadius", kLengthLimit);
    // Shown but not typed: ShowPartFields fills it from the part. It has to be disabled before
    // buildPartBox connects the fields.
    DC_InnerRadius->setEnabled(false);
    box(DCurveGroup, "Curve",
        {{"Angle (degrees):", DC_Angle},
         {"Width:", DC_Width},
         {"Outer radius:", DC_OuterRadius},
         {"Inner radius:", DC_InnerRadius}});
    DS_Width = edit("DS_Width", kLengthLimit);
    DS_Length = edit("DS_Length", kLengthLimit);
    box(DStraightGroup, "Straight", {{"Width:", DS_Width}, {"Length:", DS_Length}});
    DI_Width1 = edit("DI_Width1", kLengthLimit);
    DI_Width2 = edit("DI_Width2", kLengthLimit);
    DI_Length = edit("DI_Length", kLengthLimit);
    box(DInterfaceGroup, "Interface",
        {{"Width at start:", DI_Width1}, {"Width at end:", DI_Width2}, {"Length:", DI_Length}});
    DF_Width = edit("DF_Width", kLengthLimit);
    DF_Length = edit("DF_Length", kLengthLimit);
    DF_NextX = edit("DF_NextX", kLengthLimit);
    DF_NextY = edit("DF_NextY", kLengthLimit);
    DF_Angle = edit("DF_Angle", kLengthLimit);
    box(DFreeformGroup, "Freeform",
        {{"Width:", DF_Width},
         {"Length:", DF_Length},
         {"Next X:", DF_NextX},
         {"Next Y:", DF_NextY},
         {"Angle (degrees):", DF_Angle}});
    return place;
}

bool TDefinePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The Enter key of the number pad comes with KeypadModifier, so that one is let through as
        // well. With Shift, Ctrl or Alt held the key keeps its usual path.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                DNewPartButtonClick();
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                DDownButtonClick();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The brand box comes before the brand fields: FillBrandBox leaves the first brand chosen, and
// ShowBrandFields then moves the choice to the current one.
void TDefinePage::FillAll() {
    FillBrandBox();
    FillPartsGrid();
    ShowBrandFields();
    ShowPartFields();
}

void TDefinePage::FillBrandBox() {
    DBrandBox->clear();
    for (int i = 0; i < App.Library.BrandCount; ++i)
        DBrandBox->addItem(App.Library.Brands[i].Code);
    DBrandBox->setCurrentIndex(App.Library.BrandCount > 0 ? 0 : -1);
}

void TDefinePage::ShowBrandFields() {
    const L_BRAND* brand = View.CurrentBrand;
    if (!brand)
        return;
    // StoreBrandFields and StorePartFields return at once while this is set, so a handler
    // triggered by the filling cannot write half-shown fields into the brand. Each way out after
    // this point has to clear it, or nothing would be stored from then on.
    View.Updating = 1;
    const BrandFields f = ::ShowBrandFields(*brand);
    showText(DBrandDescription, f.Description, kDescriptionLimit);
    showText(DPartZoom, f.PartZoom, kZoomLimit);
    showText(DDefaultWidth, f.DefaultWidth, kLengthLimit);
    DMetric->setChecked(f.Metric);
    if (QAbstractButton* lane = m_lanes->button(f.Lanes); lane && f.Lanes != 10)
        lane->setChecked(true);
    DBrandBox->setCurrentIndex(Editor.CurrentBrandIndex());
    View.Updating = 0;
}

QString TDefinePage::StoreBrandFields(QStringList* refusedNumbers) {
    if (View.Updating || !View.CurrentBrand)
        return QString();
    BrandFields f;
    f.Description = DBrandDescription->text();
    f.PartZoom = DPartZoom->text();
    f.DefaultWidth = DDefaultWidth->text();
    f.Metric = DMetric->isChecked();
    f.Lanes = m_lanes->checkedId();
    return ::StoreBrandFields(*View.CurrentBrand, f, refusedNumbers);
}

// Rebuilds the grid from the current brand; no brand counts as no parts and empties it. Row k
// stands for Parts[k], so the grid must be refilled whenever parts are added, removed or
// reordered.
void TDefinePage::FillPartsGrid() {
    const L_BRAND* brand = View.CurrentBrand;
    const int count = brand ? brand->PartCount : 0;
    m_filling = true;
    DPartsGrid->setRowCount(count);
    for (int k = 0; k < count; ++k) {
        const L_PARTDEF& p = brand->Parts[k];
        DPartsGrid->setItem(k, 0, new QTableWidgetItem(p.Code));
        DPartsGrid->setItem(k, 1, new QTableWidgetItem(p.Description));
    }
    m_filling = false;
}

void TDefinePage::ShowPartFields() {
    // Done before CurrentPart is read, so that the pointer used below is the one in force after
    // the call. A null part leaves the controls untouched.
    View.ShowCurrentPart();
    L_PARTDEF* part = View.CurrentPart;
    if (!part)
        return;
    View.Updating = 1;
    const PartFields f = ::ShowPartFields(*part);
    // Pairs of a control and the address of its text in f, which has to outlive the loop below.
    // All take the same length limit; the two step fields have a shorter one and are shown on
    // their own.
    const std::pair<QLineEdit*, const QString*> fields[] = {
        {DInnerBorderWidth, &f.InnerBorderWidth},
        {DOuterBorderWidth, &f.OuterBorderWidth},
        {DTravelLane1, &f.TravelLane1},
        {DTravelLane2, &f.TravelLane2},
        {DLaneDistance, &f.LaneDistance},
        {DC_Angle, &f.CurveAngle},
        {DC_Width, &f.CurveWidth},
        {DC_OuterRadius, &f.CurveOuterRadius},
        {DC_InnerRadius, &f.CurveInnerRadius},
        {DS_Width, &f.StraightWidth},
        {DS_Length, &f.StraightLength},
        {DI_Width1, &f.InterfaceWidth1},
        {DI_Width2, &f.InterfaceWidth2},
        {DI_Length, &f.InterfaceLength},
        {DF_Width, &f.FreeformWidth},
        {DF_Length, &f.FreeformLength},
        {DF_NextX, &f.FreeformNextX},
        {DF_NextY, &f.FreeformNextY},
        {DF_Angle, &f.FreeformAngle},
    };
    for (const auto& [control, text] : fields)
        showText(control, *text, kLengthLimit);
    showText(DInnerBorderStep, f.InnerBorderStep, kStepLimit);
    showText(DOuterBorderStep, f.OuterBorderStep, kStepLimit);
    // An unknown type leaves the boxes and the type buttons as they were, and the test keeps the
    // index below within the four boxes. For PART_CURVE, t - PART_CURVE is 0 and box 0 alone is
    // shown; the loop hides the other three.
    if (f.Type >= PART_CURVE && f.Type <= PART_FREEFORM) {
        QGroupBox* boxes[] = {DCurveGroup, DStraightGroup, DInterfaceGroup, DFreeformGroup};
        for (int t = PART_CURVE; t <= PART_FREEFORM; ++t)
            boxes[t - PART_CURVE]->setVisible(t == f.Type);
        m_types->button(f.Type)->setChecked(true);
    }
    DCrossTrack->setChecked(f.CrossTrack);
    View.Updating = 0;
}

// Reads the controls alone and changes nothing. The fields of all four types are taken, hidden
// boxes included, with Type saying which button is checked.
PartFields TDefinePage::PartFieldTexts() const {
    PartFields f;
    f.Type = std::max(0, m_types->checkedId());
    f.InnerBorderStep = DInnerBorderStep->text();
    f.InnerBorderWidth = DInnerBorderWidth->text();
    f.OuterBorderStep = DOuterBorderStep->text();
    f.OuterBorderWidth = DOuterBorderWidth->text();
    f.TravelLane1 = DTravelLane1->text();
    f.TravelLane2 = DTravelLane2->text();
    f.LaneDistance = DLaneDistance->text();
    f.CrossTrack = DCrossTrack->isChecked();
    f.CurveAngle = DC_Angle->text();
    f.CurveWidth = DC_Width->text();
    f.CurveOuterRadius = DC_OuterRadius->text();
    f.CurveInnerRadius = DC_InnerRadius->text();
    f.StraightWidth = DS_Width->text();
    f.StraightLength = DS_Length->text();
    f.InterfaceWidth1 = DI_Width1->text();
    f.InterfaceWidth2 = DI_Width2->text();
    f.InterfaceLength = DI_Length->text();
    f.FreeformWidth = DF_Width->text();
    f.FreeformLength = DF_Length->text();
    f.FreeformNextX = DF_NextX->text();
    f.FreeformNextY = DF_NextY->text();
    f.FreeformAngle = DF_Angle->text();
    return f;
}

// Does nothing while ShowPartFields is filling the controls or when no part is current; the list
// of refused numbers then stays as it was.
void TDefinePage::StorePartFields(QStringList* refusedNumbers) {
    if (View.Updating || !View.CurrentPart)
        return;
    ::StorePartFields(*View.CurrentPart, PartFieldTexts(), refusedNumbers);
}

// A row outside the grid, such as -1 or one past the last, is ignored. Moving the current cell
// fires currentCellChanged and so runs DPartsGridSelectCell, just as a click would.
void TDefinePage::selectRow(int row) {
    if (row >= 0 && row < DPartsGrid->rowCount())
        DPartsGrid->setCurrentCell(row, std::max(0, DPartsGrid->currentColumn()));
}

void TDefinePage::redraw() {
    App.RedrawActivePanel();
}

void TDefinePage::showError(const QString& text) {
    if (!text.isEmpty())
        Form.ShowError(text);
}

/*
 * Asks for the shape and side lengths of a new room and hands them back as a RoomTemplate. The
 * constructor draws one sample picture per shape with AddRoomOutline, the routine that turns a
 * template into an outline, and then starts on the rectangle. Each shape button goes through
 * choose, which shows the matching picture and opens only the fields that shape uses. FormShow
 * sets the unit signs and is to be called before the dialog is shown; Template reads the widgets
 * afterwards.
 */
#include "ui/new_room_wizard.h"

#include "files/value_lines.h"
#include "model/f_freehand.h"
#include "ui/screen_centre.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr int kPictureSize = 120;

// Where a picture names its sides: the letter, the point in centimetres of
// the sample room (A 4, B 3, C and D 1, E 1, F 1.5 metres) and the way out
// from the wall, in pixels.
struct SideLabel {
    char Letter;
    double X;
    // The origin is the middle of the room and Y grows downwards, so Y = -150 is the top wall of
    // the 400 by 300 sample and X = -200 its left wall.
    double Y;
    int Dx;
    int Dy;
};

// The points must agree with the sample sides in templatePicture; if those change, the letters no
// longer sit beside their walls. Side E of the M shape has no offset, so its letter is centred on
// the point itself.
std::vector<SideLabel> sideLabels(RoomShape shape) {
    switch (shape) {
    case ROOM_RECTANGLE:
        return {{'A', 0, -150, 0, -7}, {'B', -200, 0, -8, 0}};
    case ROOM_L:
        return {{'A', 0, -150, 0, -7},
                {'B', -200, 0, -8, 0},
                {'C', -150, 150, 0, 8},
                {'D', 200, -100, 8, 0}};
    case ROOM_M:
        return {{'A', 0, -150, 0, -7},
                {'B', -200, 0, -8, 0},
                {'C', -150, 150, 0, 8},
                {'D', 150, 150, 0, 8},
                {'E', 0, -100, 0, 0}};
    case ROOM_T:
        return {{'A', 0, -150, 0, -7}, {'B', -200, 60, -8, 0},   {'C', -150, -50, 0, 8},
                {'D', -50, 150, 0, 8}, {'E', -200, -100, -8, 0}, {'F', 200, -75, 8, 0}};
    case ROOM_NONE:
        break;
    }
    return {};
}

// A template picture: the shape's outline for the sample sides, scaled into
// the picture box, with the letters of its sides.
QPixmap templatePicture(RoomShape shape) {
    RoomTemplate sample;
    sample.Shape = shape;
    // The lengths are in metres and in the order A to F; a shape with fewer sides has no letters
    // for the rest.
    sample.Sides = {4, 3, 1, 1, 1, 1.5};
    F_FREEHAND outline;
    (void)AddRoomOutline(outline, sample, true); // one shape always fits an empty outline
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(QPen(Qt::darkGreen, 2));
    const F_SHAPE& s = outline.ShapeList[0];
    // The widest sample side, 400 cm, gets 120 - 36 = 84 pixels, or 0.21 pixel per centimetre.
    // That leaves 18 pixels on the left and right for the letters.
    const double scale = (kPictureSize - 36) / 400.0;
    // Moves the origin to the middle of the picture: the corner (-200, -150) lands on pixel (18,
    // 28.5).
    auto at = [&](double x, double y) {
        return QPointF(kPictureSize / 2 + x * scale, kPictureSize / 2 + y * scale);
    };
    // A filled rectangle is given by two opposite corners, the other shapes by a list of points.
    // Only the outline is drawn in both cases, as no brush is set.
    if (s.Type == SHAPE_FILLEDRECTANGLE) {
        p.drawRect(QRectF(at(s.Points[0].X, s.Points[0].Y), at(s.Points[1].X, s.Points[1].Y)));
    } else {
        QPolygonF polygon;
        for (int i = 0; i < s.PointCount; ++i)
            polygon << at(s.Points[i].X, s.Points[i].Y);
        // drawPolyline adds no closing line, so the outline is closed only when its last point
        // repeats the first.
        p.drawPolyline(polygon);
    }
    p.setPen(Qt::black);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    for (const SideLabel& label : sideLabels(shape)) {
        // The letter is centred in a 12 pixel box around the moved point. For side A, (0, -150)
        // maps to (60, 28.5), and 7 pixels up puts the middle at (60, 21.5), just above the wall.
        const QPointF c = at(label.X, label.Y) + QPointF(label.Dx, label.Dy);
        p.drawText(QRectF(c.x() - 6, c.y() - 6, 12, 12), Qt::AlignCenter, QString(label.Letter));
    }
    return picture;
}

QLabel* pictureLabel(RoomShape shape, const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setPixmap(templatePicture(shape));
    return label;
}

// A side as typed, read like the C library reads a number (no number reads 0).
double side(const QLineEdit* edit) {
    return parseReal(edit->text().toUtf8());
}

} // namespace

TNewRoomWizard::TNewRoomWizard(QWidget* parent) : QDialog(parent) {
    setObjectName("NewRoomWizard");
    setWindowTitle("New Room Wizard");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QHBoxLayout(this);

    auto* shapes = new QGroupBox("Room Shape");
    auto* shapeLayout = new QVBoxLayout(shapes);
    NoneButton = new QRadioButton("None");
    RectangleButton = new QRadioButton("Rectangle ");
    LButton = new QRadioButton("L shaped ");
    MButton = new QRadioButton("M shaped ");
    TButton = new QRadioButton("T shaped ");
    // The names must stay in the same order as the buttons in the loop below.
    const char* names[] = {"NoneButton", "RectangleButton", "LButton", "MButton", "TButton"};
    int k = 0;
    for (QRadioButton* b : {NoneButton, RectangleButton, LButton, MButton, TButton}) {
        b->setObjectName(names[k++]);
        shapeLayout->addWidget(b);
    }
    // clicked comes only from the user, not from setChecked. Code that ticks a button must also
    // call its click method, or the picture and fields stay on the former shape.
    connect(NoneButton, &QRadioButton::clicked, this, [this] { NoneButtonClick(); });
    connect(RectangleButton, &QRadioButton::clicked, this, [this] { RectangleButtonClick(); });
    connect(LButton, &QRadioButton::clicked, this, [this] { LButtonClick(); });
    connect(MButton, &QRadioButton::clicked, this, [this] { MButtonClick(); });
    connect(TButton, &QRadioButton::clicked, this, [this] { TButtonClick(); });
    layout->addWidget(shapes);

    auto* pictures = new QWidget;
    pictures->setFixedSize(kPictureSize, kPictureSize);
    auto* pictureLayout = new QVBoxLayout(pictures);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    Room1Image = pictureLabel(ROOM_RECTANGLE, "Room1Image");
    Room2Image = pictureLabel(ROOM_L, "Room2Image");
    Room3Image = pictureLabel(ROOM_M, "Room3Image");
    Room4Image = pictureLabel(ROOM_T, "Room4Image");
    // All four pictures share one box of a single picture's size. This works because choose shows
    // at most one at a time and the layout gives hidden widgets no room.
    for (QLabel* picture : {Room1Image, Room2Image, Room3Image, Room4Image})
        pictureLayout->addWidget(picture);
    layout->addWidget(pictures);

    auto* right = new QVBoxLayout;
    auto* sides = new QGridLayout;
    // These arrays hold the addresses of the member pointers, so the loop can create the widgets
    // and fill in the fields. Row 2, for example, makes qC and CLabel.
    QLineEdit** edits[] = {&qA, &qB, &qC, &qD, &qE, &qF};
    QLabel** units[] = {&ALabel, &BLabel, &CLabel, &DLabel, &ELabel, &FLabel};
    for (int i = 0; i < 6; ++i) {
        const QString letter(QChar('A' + i));
        *edits[i] = new QLineEdit;
        (*edits[i])->setObjectName("q" + letter);
        *units[i] = new QLabel("m");
        (*units[i])->setObjectName(letter + "Label");
        sides->addWidget(new QLabel(letter + ":"), i, 0);
        sides->addWidget(*edits[i], i, 1);
        sides->addWidget(*units[i], i, 2);
    }
    right->addLayout(sides);
    InvertToggle = new QCheckBox("Invert");
    InvertToggle->setObjectName("InvertToggle");
    FilledToggle = new QCheckBox("Filled In");
    FilledToggle->setObjectName("FilledToggle");
    FilledToggle->setChecked(true);
    right->addWidget(InvertToggle);
    right->addWidget(FilledToggle);
    OkButton = new QPushButton("OK");
    OkButton->setObjectName("OkButton");
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    right->addWidget(OkButton, 0, Qt::AlignCenter);
    layout->addLayout(right);

    // Ticking the button sends no clicked signal, so the method is called directly to match the
    // rest of the dialog to it. It must come last, because choose uses the pictures, fields and
    // toggles made above.
    RectangleButton->setChecked(true);
    RectangleButtonClick();
}

// Sets the dialog up for one shape. The first so many fields are enabled, so 4 opens A to D and
// closes E and F. A null picture hides all four, and an empty caption hides the invert box. Closed
// fields and hidden boxes keep their contents, and Template still reads them.
void TNewRoomWizard::choose(QLabel* picture, int edits, const QString& invertCaption,
                            bool filledShown) {
    for (QLabel* p : {Room1Image, Room2Image, Room3Image, Room4Image})
        p->setVisible(p == picture);
    QLineEdit* all[] = {qA, qB, qC, qD, qE, qF};
    for (int i = 0; i < 6; ++i)
        all[i]->setEnabled(i < edits);
    InvertToggle->setText(invertCaption);
    InvertToggle->setVisible(!invertCaption.isEmpty());
    FilledToggle->setVisible(filledShown);
}

void TNewRoomWizard::NoneButtonClick() {
    choose(nullptr, 0, QString(), false);
}
void TNewRoomWizard::RectangleButtonClick() {
    choose(Room1Image, 2, QString(), true);
}
void TNewRoomWizard::LButtonClick() {
    choose(Room2Image, 4, "Mirror", true);
}
void TNewRoomWizard::MButtonClick() {
    choose(Room3Image, 5, "Flip", true);
}
void TNewRoomWizard::TButtonClick() {
    choose(Room4Image, 6, "Flip", true);
}

// Changes only the unit signs; lengths already typed are not converted.
void TNewRoomWizard::FormShow(bool metric) {
    OkButton->setDefault(true);
    for (QLabel* unit : {ALabel, BLabel, CLabel, DLabel, ELabel, FLabel})
        unit->setText(metric ? "m" : "'");
}

RoomTemplate TNewRoomWizard::Template() const {
    RoomTemplate room;
    // The rectangle needs no test, being what remains when no other button is ticked.
    room.Shape = NoneButton->isChecked() ? ROOM_NONE
                 : LButton->isChecked()  ? ROOM_L
                 : MButton->isChecked()  ? ROOM_M
                 : TButton->isChecked()  ? ROOM_T
                                         : ROOM_RECTANGLE;
    const QLineEdit* edits[] = {qA, qB, qC, qD, qE, qF};
    // The six lengths are passed on as typed, in the unit the labels show, with no conversion or
    // range check. An empty field gives 0.
    for (int i = 0; i < 6; ++i)
        room.Sides[size_t(i)] = side(edits[i]);
    room.Invert = InvertToggle->isChecked();
    room.Filled = FilledToggle->isChecked();
    return room;
}

// Centres the dialog again at every show, wherever it was last moved to.
void TNewRoomWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

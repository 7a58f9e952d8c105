/*
 * Drives the main form as a user would: actions are triggered by name, and mouse events are sent
 * straight to the drawing, the buttons and the corner handle. Results are read from the circuit,
 * the status panel and the messages, which are caught instead of being shown in a modal window.
 * Order matters within a test: insertion needs a selected piece except on an empty circuit, so
 * several tests first lay a straight and click it. Pixel positions depend on the circuit's Zoom,
 * the circuit units that one pixel covers.
 */
#include "form_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

#include "model/rounding.h"
#include "texts/text_bindings.h"
#include "ui/image_view.h"

namespace {

// Builds the event and delivers it at once, so its effect can be checked on the next line. As Qt
// reports it, the buttons held at a release no longer include the one let go; for a move, the
// button passed counts as held, which makes the move a drag.
void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, modifiers);
    QCoreApplication::sendEvent(w, &e);
}

void click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    send(w, QEvent::MouseButtonPress, at, button, modifiers);
    send(w, QEvent::MouseButtonRelease, at, button, modifiers);
}

} // namespace

// Adds the common start of the tests that need a selected piece. A failed ASSERT in the helper
// ends only the helper, and the test goes on.
class EditingFormTest : public FormTest {
protected:
    // A straight laid by its button and selected by a click, as a user starts.
    void startWithAStraight() {
        // On an empty circuit the straight goes in without a selection but isn't selected itself,
        // hence the click that follows.
        form->control(QStringLiteral("ToolButton24"))->trigger();
        click(form->Image1, pixelOf(doc().Circuit, 1));
        ASSERT_EQ(doc().Circuit.SelFirst, 1);
    }
};

TEST_F(EditingFormTest, CurveButtonsInsertOnReleaseByMouseButton) {
    startWithAStraight();
    QToolButton* curve = toolButton("ToolButton30");
    ASSERT_NE(curve, nullptr);
    // A known size puts (5, 5) inside the button and (60, 5) outside it.
    curve->resize(24, 24);
    click(curve, QPoint(5, 5), Qt::LeftButton);
    ASSERT_EQ(doc().Circuit.Count(), 2);
    EXPECT_EQ(doc().Circuit.Piece(2).TrackType, StandardCurve);
    EXPECT_EQ(doc().Circuit.Piece(2).Mirror, 1);
    // The right button gives the opposite Mirror. The curve becomes piece 3 with no click on the
    // drawing in between, so insertion goes on from the piece just laid.
    click(curve, QPoint(5, 5), Qt::RightButton);
    ASSERT_EQ(doc().Circuit.Count(), 3);
    EXPECT_EQ(doc().Circuit.Piece(3).Mirror, 0);
    EXPECT_FALSE(curve->isDown());

    // Slid off before the release: nothing.
    send(curve, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    EXPECT_TRUE(curve->isDown());
    send(curve, QEvent::MouseButtonRelease, QPoint(60, 5), Qt::LeftButton);
    EXPECT_EQ(doc().Circuit.Count(), 3);
    EXPECT_FALSE(curve->isDown());
}

TEST_F(EditingFormTest, RefusalsAreShownAndUndoIsAChangeToSave) {
    form->control(QStringLiteral("ToolButton24"))->trigger();
    form->control(QStringLiteral("ToolButton24"))->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("You must select a track before inserting."));
    EXPECT_EQ(form->Form7->windowTitle(), Text(LangEnglish, 105));

    click(form->Image1, pixelOf(doc().Circuit, 1));
    form->control(QStringLiteral("ToolButton25"))->trigger();
    ASSERT_EQ(doc().Circuit.Count(), 2);
    // Clears the flag as a save would, so the question on closing can come only from the undo.
    doc().Circuit.Modified = 0;
    form->control(QStringLiteral("Undo1"))->trigger();
    EXPECT_EQ(doc().Circuit.Count(), 1);
    answer = TForm9::Cancel;
    EXPECT_FALSE(form->FormCloseQuery());
    EXPECT_EQ(questions, 1);
}

// The information window is shared: each message shows its own caption, in
// the current language, and none keeps the caption of the one before.
TEST_F(EditingFormTest, EachMessageShowsItsOwnCaption) {
    QStringList captions;
    form->Form7->runModal = [&](TForm7& f) { captions << f.windowTitle(); };
    // This first trigger lays a straight on the empty circuit and shows no message; the later ones
    // are refused, each in the language set at the time.
    form->control(QStringLiteral("ToolButton24"))->trigger();
    doc().Language = LangSpanish;
    form->ApplyWindowTexts();
    form->control(QStringLiteral("ToolButton24"))->trigger(); // nothing selected
    form->ShowOwnText(OwnText::CannotPrint);
    doc().Language = LangEnglish;
    form->ApplyWindowTexts();
    form->control(QStringLiteral("ToolButton24"))->trigger();
    EXPECT_EQ(captions, QStringList({QString::fromUtf8("Información"), QStringLiteral("Veramo"),
                                     QStringLiteral("Information")}));
}

TEST_F(EditingFormTest, InformationWindowTakesTheSizeOfEachMessage) {
    form->Form7->ShowText(QStringLiteral("Short."));
    const int small = form->Form7->height();
    const QString longText =
        QStringList(12, QStringLiteral("A much longer line of text.")).join('\n');
    form->Form7->ShowText(longText);
    QLabel* label = form->Form7->Label1;
    EXPECT_GT(form->Form7->height(), small);
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    form->Form7->ShowText(QStringLiteral("Short."));
    // Exactly the first height again: the window shrinks as well as grows.
    EXPECT_EQ(form->Form7->height(), small);
}

TEST_F(EditingFormTest, FirstStatusPanelFitsTheLongestHint) {
    const QFontMetrics metrics(form->panel(0)->font());
    int longest = 0;
    for (const QString& hint : statusHintTexts())
        longest = std::max(longest, metrics.horizontalAdvance(hint));
    // Guards against an empty list of hints, with which the width check would pass without testing
    // anything.
    EXPECT_GT(longest, 0);
    EXPECT_GE(form->panel(0)->contentsRect().width(), longest);
}

TEST_F(EditingFormTest, PointerPositionSelectionAndMeasuring) {
    startWithAStraight();
    send(form->Image1, QEvent::MouseMove, QPoint(5, 8), Qt::NoButton);
    // One centimetre is two pixels here: 5 / 2 = 2.5 shows as 2, and 8 / 2 as 4.
    EXPECT_EQ(form->panel(0)->text(), QStringLiteral("x = 2 cm; y = 4 cm"));

    // Right-drag: the distance in whole centimetres, the drawing left as it was.
    const QImage before = form->Image1->image();
    send(form->Image1, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
    send(form->Image1, QEvent::MouseMove, QPoint(40, 50), Qt::RightButton);
    // 30 pixels across and 40 down make 50 along the line, which is 25 cm.
    EXPECT_EQ(form->panel(0)->text(), QStringLiteral("Distance: 25 cm"));
    EXPECT_NE(form->Image1->image(), before);
    send(form->Image1, QEvent::MouseButtonRelease, QPoint(40, 50), Qt::RightButton);
    EXPECT_EQ(form->Image1->image(), before);
    EXPECT_EQ(form->panel(0)->text(), QStringLiteral("Distance: 25 cm"));
}

TEST_F(EditingFormTest, IconsArePlacedFromTheMenuAndDragged) {
    form->IconItemClick(2);
    EXPECT_TRUE(form->Mouse.IconMode);
    click(form->Image1, QPoint(100, 100));
    const CircuitIcon& icon = doc().Circuit.Icons[0];
    EXPECT_EQ(icon.Kind, 2);
    // The icon lands 16 pixels left of the click, 100 - 16 = 84, and is stored in circuit units,
    // hence the factor Zoom. Placing it also ends icon mode.
    EXPECT_EQ(icon.X, 84 * doc().Circuit.Zoom);
    EXPECT_FALSE(form->Mouse.IconMode);

    send(form->Image1, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
    // With two moves the icon must still end just 30 and 20 pixels away, the distance from the
    // press to the last move; the 10 and 4 of the first move must not be added on top.
    send(form->Image1, QEvent::MouseMove, QPoint(110, 104), Qt::LeftButton);
    send(form->Image1, QEvent::MouseMove, QPoint(130, 120), Qt::LeftButton);
    send(form->Image1, QEvent::MouseButtonRelease, QPoint(130, 120), Qt::LeftButton);
    EXPECT_EQ(icon.X, (84 + 30) * doc().Circuit.Zoom);
    EXPECT_EQ(icon.Y, (84 + 20) * doc().Circuit.Zoom);
}

TEST_F(EditingFormTest, CornerHandleRulersTemplateAndTheChord) {
    form->FormActualize();
    send(form->Image4, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
    // isVisibleTo tells whether the shape would show if the form did, so the check doesn't need
    // the form on screen.
    EXPECT_TRUE(form->Shape1->isVisibleTo(form.get()));
    send(form->Image4, QEvent::MouseMove, QPoint(102, 2), Qt::LeftButton);
    EXPECT_EQ(form->panel(0)->text(), QStringLiteral("350 cm x 200 cm"));
    send(form->Image4, QEvent::MouseButtonRelease, QPoint(102, 2), Qt::LeftButton);
    // WorkWidth is in millimetres: the 350 cm shown are stored as 3500.
    EXPECT_EQ(doc().WorkWidth, 3500);
    EXPECT_FALSE(form->Shape1->isVisibleTo(form.get()));

    form->control(QStringLiteral("Reglas1"))->trigger();
    // The drawing moves 16 pixels right and down to make room for the rulers, and back to the
    // corner when they go.
    EXPECT_EQ(form->Image1->pos(), QPoint(16, 16));
    EXPECT_TRUE(form->Image2->isVisibleTo(form.get()));
    form->control(QStringLiteral("Reglas1"))->trigger();
    EXPECT_EQ(form->Image1->pos(), QPoint(0, 0));

    // A picture that cannot be read is reported and changes nothing.
    QFile bad(inFolder(QStringLiteral("plan.BMP")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    form->dialogs.chooseTemplateFile = [&] { return bad.fileName(); };
    form->OpenTemplate1Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("plan.BMP")));
    EXPECT_TRUE(doc().Circuit.TemplateFile.isEmpty());
    EXPECT_EQ(doc().Circuit.ShowTemplate, 0);

    QAction* terrain = form->control(QStringLiteral("ToolButton33"));
    QAction* lapTimes = form->control(QStringLiteral("TiemposEstimados1"));
    EXPECT_FALSE(terrain->isVisible());
    EXPECT_FALSE(lapTimes->isVisible());
    // The same Ctrl+2 event serves twice: the first time it shows both actions, the second time it
    // takes the terrain one away again.
    QKeyEvent chord(QEvent::KeyPress, Qt::Key_2, Qt::ControlModifier);
    form->FormKeyDown(&chord);
    EXPECT_TRUE(terrain->isVisible());
    EXPECT_TRUE(lapTimes->isVisible());
    form->FormKeyDown(&chord);
    EXPECT_FALSE(terrain->isVisible());
}

TEST_F(EditingFormTest, ViewButtonsRunTheirCrossedHandlersAndCopyTheDrawing) {
    startWithAStraight();
    // Zoom In is ToolButton10, Zoom Out ToolButton8; rotations likewise crossed.
    doc().Circuit.Zoom = 6;
    // Zooming in lowers Zoom, since fewer circuit units then fall on a pixel: 6 becomes 5.
    form->control(QStringLiteral("ToolButton10"))->trigger();
    EXPECT_EQ(doc().Circuit.Zoom, 5);
    form->control(QStringLiteral("ToolButton8"))->trigger();
    EXPECT_EQ(doc().Circuit.Zoom, 6);
    const double heading = doc().Circuit.Piece(1).Angle;
    form->control(QStringLiteral("ToolButton12"))->trigger();
    // Angle is in radians: 22.5 degrees is about 0.3927.
    EXPECT_NEAR(doc().Circuit.Piece(1).Angle - heading, 22.5 * 3.14159265358979 / 180, 1e-9);
    form->control(QStringLiteral("ToolButton11"))->trigger();
    EXPECT_NEAR(doc().Circuit.Piece(1).Angle, heading, 1e-9);

    form->control(QStringLiteral("ToolButton56"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), form->Image1->image().size());
}

TEST_F(EditingFormTest, BorderButtonShowsTheSelectedPiecesBorder) {
    startWithAStraight();
    QAction* outer = form->control(QStringLiteral("ToolButton39"));
    outer->trigger();
    EXPECT_TRUE(outer->isChecked());
    outer->trigger(); // half A: no full border
    EXPECT_FALSE(outer->isChecked());
    form->control(QStringLiteral("ToolButton24"))->trigger();
    form->control(QStringLiteral("SelectAll1"))->trigger();
    // trigger() flips a checkable action before its handler runs, so for a range the form has to
    // put the unchecked state back. The border itself is still laid, as piece 2 shows.
    outer->trigger(); // a range: the button keeps its state
    EXPECT_FALSE(outer->isChecked());
    EXPECT_EQ(doc().Circuit.Piece(2).OuterBorder, 1);
}

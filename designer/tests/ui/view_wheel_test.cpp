#include "main_form_fixture.h"

#include "common/canvas.h"

#include <QCoreApplication>
#include <QSlider>

namespace {

QImage shown(TMainForm& form) {
    form.TrackCanvas->Canvas.flush();
    return form.TrackCanvas->Canvas.image()->copy();
}

} // namespace

// Ctrl+wheel zooms round the pointer: the design point under it stays there
// (to half a pixel), in and out, near the corners and the middle; at the
// end of the zoom bar a notch changes nothing.
TEST_F(MainFormTest, WheelZoomKeepsTheDesignPointUnderThePointer) {
    ASSERT_TRUE(create(file("design.tr3")));
    struct Case {
        QPoint at;
        int delta;
    };
    const Case cases[] = {{{40, 30}, 120},   {{40, 30}, -360}, {{300, 200}, 240},
                          {{12, 400}, -120}, {{500, 15}, 600}, {{250, 250}, -120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y() << " by " << c.delta);
        const float x = view().WorldX(c.at.x());
        const float y = view().WorldY(c.at.y());
        const int position = form->ZoomBar->value();
        wheelOverDesign(c.at, c.delta, Qt::ControlModifier);
        EXPECT_EQ(form->ZoomBar->value(), position + c.delta / 120);
        EXPECT_FLOAT_EQ(view().Zoom, TMainForm::DesignZoomOf(form->ZoomBar->value()));
        EXPECT_LE(std::abs(view().ScreenX(x) - c.at.x()), 0.5f);
        EXPECT_LE(std::abs(view().ScreenY(y) - c.at.y()), 0.5f);
        // The pan stays in whole pixels.
        EXPECT_EQ(view().OffsetX, std::round(view().OffsetX));
        EXPECT_EQ(view().OffsetY, std::round(view().OffsetY));
    }
    form->ZoomBar->setValue(form->ZoomBar->maximum());
    QCoreApplication::processEvents();
    const float zoom = view().Zoom;
    const float offsetX = view().OffsetX;
    const unsigned redraws = view().Redraws;
    wheelOverDesign({100, 100}, 120, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(view().Zoom, zoom);
    EXPECT_EQ(view().OffsetX, offsetX);
    EXPECT_EQ(view().Redraws, redraws);
}

// Notches that come before the view is drawn again are drawn once, at the
// place of the last: the picture is then the one a full redraw gives there.
TEST_F(MainFormTest, WheelNotchesWaitingForTheRedrawAreDrawnOnce) {
    ASSERT_TRUE(create(file("design.tr3")));
    QCoreApplication::processEvents();
    const unsigned redraws = view().Redraws;
    const QImage before = shown(*form);
    const QPoint at(200, 150);
    wheelOverDesign(at, -120);
    wheelOverDesign(at, 240, Qt::ControlModifier);
    wheelOverDesign(at, 120, Qt::ShiftModifier);
    wheelOverDesign(at, -120, Qt::ControlModifier);
    wheelOverDesign(at, -120);
    EXPECT_EQ(view().Redraws, redraws);
    EXPECT_EQ(shown(*form), before);

    QCoreApplication::processEvents();
    EXPECT_EQ(view().Redraws, redraws + 1);
    const QImage merged = shown(*form);
    EXPECT_NE(merged, before);
    app->RedrawActivePanel();
    EXPECT_EQ(merged, shown(*form));
}

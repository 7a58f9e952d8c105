/*
 * Checks which text colour is put on a lane's background, first on the colour functions alone and
 * then on a LanePanel. The panel gets its lanes, fonts and colours in that order, and its palettes
 * and grabbed images are then read back.
 */
#include "ui/main/lane_contrast.h"

#include "common/colour.h"
#include "race/settings/settings_values.h"
#include "ui/main/lane_rows.h"
#include "ui/settings/settings_widgets.h"

#include <QImage>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

const QColor kNavy(0, 0, 128);

// The lane colours of a first start.
std::array<QColor, 8> defaultLaneColours() {
    std::array<QColor, 8> c;
    // Index 0 holds the colour of lane 1, while the panel counts lanes from 1: c[4] is the blue of
    // lane 5.
    for (int i = 0; i < 8; ++i)
        c[i] = toQColor(XlqSettings{}.laneColours[i]);
    return c;
}

} // namespace

TEST(LaneContrast, TextKeepsItsColourWhereItReads) {
    struct Case {
        QColor text, background, shown;
    };
    const std::vector<Case> cases{
        {kNavy, Qt::blue, Qt::white}, // lane 5 of a first start
        {kNavy, Qt::gray, kNavy},     // lane 1
        {kNavy, Qt::yellow, kNavy},   // lane 2
        {kNavy, Qt::white, kNavy},    // lane 4
        {Qt::yellow, Qt::white, Qt::black}, {Qt::black, Qt::black, Qt::white},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readableOn(c.text, c.background), c.shown)
            << c.text.name().toStdString() << " on " << c.background.name().toStdString();
    // The usual relative-luminance formula gives (1.0 + 0.05) / (0.0 + 0.05) = 21, the largest
    // ratio there is.
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
    // Red is the close case: black on it reaches about 5.3, white only about 4.0.
    EXPECT_EQ(contrastingColour(Qt::red), QColor(Qt::black));
    EXPECT_EQ(contrastingColour(Qt::blue), QColor(Qt::white));
    EXPECT_EQ(contrastingColour(Qt::white), QColor(Qt::black));
}

TEST(LaneContrast, MarkerDigitsAndGaugeShowOnEveryLaneColour) {
    LanePanel panel;
    panel.SetupQtyLanes(8);
    panel.SetupFonts("Arial", kNavy, 8);
    panel.SetupLaneColours(defaultLaneColours());
    EXPECT_EQ(panel.Cell[5][1]->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(panel.Cell[1][1]->palette().color(QPalette::WindowText), kNavy);
    EXPECT_EQ(panel.Cell[5][3]->palette().color(QPalette::WindowText), kNavy)
        << "only the lane-coloured cell changes";

    // Lane 3 is red: its red marker has a black ring around it.
    panel.PenL[3]->show();
    const QImage row = panel.PanelL[3]->grab().toImage();
    // geometry() is in the coordinates of the parent, so the corners index the row's image
    // directly.
    const QRect marker = panel.PenL[3]->geometry();
    EXPECT_EQ(QColor(row.pixel(marker.topLeft())), QColor(Qt::black));
    EXPECT_EQ(QColor(row.pixel(marker.center())), QColor(Qt::red));

    // Lane 4 is white on the white trough: its full gauge has a dark edge.
    panel.SetProgressMaxValues(4);
    panel.ProgL[4]->setValue(4);
    const QImage gauge = panel.ProgL[4]->grab().toImage();
    int dark = 0;
    // Chunk and trough are both white, so only an outline can count as dark; two pixels at each
    // end are left out.
    for (int x = 2; x < gauge.width() - 2; ++x)
        dark += QColor(gauge.pixel(x, 1)).lightness() < 64;
    EXPECT_GT(dark, gauge.width() / 2) << "the chunk's outline along its top";
}

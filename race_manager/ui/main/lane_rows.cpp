/*
 * Creates all eight lane rows once and lays them out from design sizes times two scale factors.
 * setScale() is the full pass: panel size, rows, footer, then fonts, while the other setters redo
 * just what they touch. The footer hangs under the last lane in use, so its height, the gauges and
 * the clock's digits all follow from the lane count. Fonts come after placing, because they are
 * fitted to the sizes the widgets have by then.
 */
#include "ui/main/lane_rows.h"

#include "ui/main/lane_contrast.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

namespace {

// The header and eight rows take 30 + 8 * 36 = 318 of the 394 design pixels, so the footer keeps
// 76 with all lanes in use.
constexpr int kHeaderHeight = 30;
constexpr int kRowHeight = 36;
// Slot 0 is unused, so that cells count from 1; the other widths add up to 632, the design width.
constexpr std::array<int, 7> kCellWidths{0, 48, 214, 70, 100, 100, 100};
const char* const kHeaders[7] = {"", "Lane", " Name", "Lap", "FLap", "LLap", "ALap"};

// The race clock's height as a share of the footer, by lane count.
double clockShare(int lanes) {
    // Fewer lanes leave a taller footer, so a smaller share is enough. At design size two lanes
    // leave 292 pixels and a clock of 88; eight leave 76 and a clock of 68, before applyFonts()
    // checks the width.
    if (lanes <= 2)
        return 0.3;
    if (lanes <= 4)
        return 0.4;
    if (lanes <= 6)
        return 0.6;
    return 0.9;
}

QLabel* makeCell(QWidget* parent, const QString& text, Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // Makes the label paint its own background; without it the lane colour that SetupLaneColours()
    // puts in the palette would not show.
    l->setAutoFillBackground(true);
    return l;
}

} // namespace

LanePanel::LanePanel(QWidget* parent) : QWidget(parent) {
    setObjectName("MainPanel");
    for (int c = 1; c <= 6; ++c) {
        HP[c] = makeCell(this, kHeaders[c], c == 2 ? Qt::AlignLeft : Qt::AlignHCenter);
        HP[c]->setObjectName(QString("HP%1").arg(c));
        HP[c]->setFrameShadow(QFrame::Raised);
    }
    for (int lane = 1; lane <= 8; ++lane) {
        auto* row = new QFrame(this);
        row->setObjectName(QString("PanelL%1").arg(lane));
        PanelL[lane] = row;
        for (int c = 1; c <= 6; ++c) {
            const QString text = c == 1 ? QString::number(lane) : c == 2 ? QString() : "0";
            Cell[lane][c] =
                makeCell(row, c >= 4 ? "0.000" : text, c == 2 ? Qt::AlignLeft : Qt::AlignHCenter);
            Cell[lane][c]->setObjectName(QString("L%1P%2").arg(lane).arg(c));
        }
        PenL[lane] = new QLabel(row);
        PenL[lane]->setObjectName(QString("PenL%1").arg(lane));
        PenL[lane]->setStyleSheet("background-color: red;");
        PenL[lane]->hide();
    }
    FooterPanel = new QWidget(this);
    FooterPanel->setObjectName("FooterPanel");
    ProgressPanel = new QWidget(FooterPanel);
    ProgressPanel->setObjectName("ProgressPanel");
    for (int lane = 1; lane <= 8; ++lane) {
        ProgL[lane] = new QProgressBar(ProgressPanel);
        ProgL[lane]->setObjectName(QString("ProgL%1").arg(lane));
        ProgL[lane]->setTextVisible(false);
        ProgL[lane]->setRange(0, 5);
        ProgL[lane]->setValue(0);
    }
    TimerPanel = makeCell(FooterPanel, "00:00:00", Qt::AlignHCenter);
    TimerPanel->setObjectName("TimerPanel");
    // Comes last, since it places and sets the fonts of every widget made above.
    setScale(1.0, 1.0);
}

int LanePanel::s(int designPixels) const {
    return static_cast<int>(std::lround(designPixels * m_scale));
}

int LanePanel::sy(int designPixels) const {
    return static_cast<int>(std::lround(designPixels * m_scaleY));
}

void LanePanel::setScale(double scaleX, double scaleY) {
    m_scale = scaleX;
    m_scaleY = scaleY;
    setFixedSize(s(DesignWidth), sy(DesignHeight));
    placeRows();
    placeFooter();
    applyFonts();
}

void LanePanel::placeRows() {
    int x = 0;
    for (int c = 1; c <= 6; ++c) {
        // The running sum is scaled, not added up from scaled widths, so rounding errors do not
        // pile up towards the right.
        HP[c]->setGeometry(s(x), 0, s(kCellWidths[c]), sy(kHeaderHeight));
        x += kCellWidths[c];
    }
    for (int lane = 1; lane <= 8; ++lane) {
        PanelL[lane]->setGeometry(0, sy(kHeaderHeight + (lane - 1) * kRowHeight), s(DesignWidth),
                                  sy(kRowHeight));
        int cx = 0;
        for (int c = 1; c <= 6; ++c) {
            Cell[lane][c]->setGeometry(s(cx), 0, s(kCellWidths[c]), sy(kRowHeight));
            cx += kCellWidths[c];
        }
        // Both sides use the across scale, so the marker stays square when the two scales differ.
        // In the 48 pixel lane cell it runs from 34 to 44.
        PenL[lane]->setGeometry(s(kCellWidths[1] - 14), sy(4), s(10), s(10));
        PenL[lane]->raise();
    }
}

void LanePanel::placeFooter() {
    // m_lanes stays within 1..8 through its start value and the clamps, so this row exists and the
    // division below is not by zero.
    const QFrame* last = PanelL[m_lanes];
    const int top = last->y() + last->height();
    FooterPanel->setGeometry(0, top, width(), height() - top);
    // The rows past the last lane are not hidden, only covered, so the footer has to lie on top of
    // them.
    FooterPanel->raise();
    // The gauges take a third; the race clock needs the rest for its digits.
    const int gaugeWidth = width() / 3;
    ProgressPanel->setGeometry(0, 0, gaugeWidth, FooterPanel->height());
    const int gauge = FooterPanel->height() / m_lanes;
    for (int lane = 1; lane <= 8; ++lane)
        ProgL[lane]->setGeometry(0, (lane - 1) * gauge, gaugeWidth, gauge);
    TimerPanel->setGeometry(gaugeWidth, 0, width() - gaugeWidth, FooterPanel->height());
}

void LanePanel::SetupQtyLanes(int laneCount) {
    m_lanes = std::clamp(laneCount, 1, 8);
    // The footer goes first: applyFonts() sizes the clock from the height and width TimerPanel
    // gets here.
    placeFooter();
    applyFonts();
}

void LanePanel::SetupFonts(const QString& face, const QColor& colour, int laneCount) {
    m_face = face;
    m_fontColour = colour;
    // The count matters here for the clock's share of the footer; moving the footer is left to
    // SetupQtyLanes().
    m_lanes = std::clamp(laneCount, 1, 8);
    applyFonts();
}

void LanePanel::applyFonts() {
    // Text grows with the smaller of the two scales so it stays in its cells.
    const double textScale = std::min(m_scale, m_scaleY);
    QFont font(m_face);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(24 * textScale))));
    font.setBold(true);
    // Kept at full size as the starting point of fitCellFont(), so a cell whose text gets shorter
    // grows back.
    m_cellFont = font;
    for (int lane = 1; lane <= 8; ++lane)
        for (int c = 1; c <= 6; ++c) {
            Cell[lane][c]->setFont(font);
            if (c >= 3)
                fitCellFont(Cell[lane][c]);
            QPalette p = Cell[lane][c]->palette();
            p.setColor(QPalette::WindowText, m_fontColour);
            Cell[lane][c]->setPalette(p);
        }
    // The loop above gave the lane numbers the plain font colour too; this chooses the readable
    // one again for lanes that have a colour.
    colourLaneNumbers();
    QFont clock = font;
    int clockPixels =
        std::max(1, static_cast<int>(std::nearbyint(TimerPanel->height() * clockShare(m_lanes))));
    clock.setPixelSize(clockPixels);
    // A wide screen may give more height than the digits have room across.
    const int room = TimerPanel->width() - 8;
    const int needed = QFontMetrics(clock).horizontalAdvance("00:00:00");
    if (needed > room && room > 0) {
        // Scales by room over need: 88 pixels that need 460 across with 414 of room become 88 *
        // 414 / 460 = 79.
        clockPixels = std::max(1, clockPixels * room / needed);
        clock.setPixelSize(clockPixels);
    }
    TimerPanel->setFont(clock);
    QPalette tp = TimerPanel->palette();
    tp.setColor(QPalette::WindowText, m_fontColour);
    TimerPanel->setPalette(tp);
    QFont header = font;
    header.setPixelSize(std::max(1, static_cast<int>(std::lround(16 * textScale))));
    for (int c = 1; c <= 6; ++c)
        HP[c]->setFont(header);
}

void LanePanel::setLaneCellText(int lane, int cell, const QString& text) {
    // The indexes are not checked: lane must be 1..8 and cell 1..6, as the slots at 0 hold null
    // pointers.
    QLabel* label = Cell[lane][cell];
    label->setText(text);
    fitCellFont(label);
}

void LanePanel::fitCellFont(QLabel* cell) const {
    // The cells keep the width of the layout; a lap count in the thousands
    // or a long lap time takes a smaller size of the row's font instead.
    QFont font = m_cellFont;
    const int room = cell->contentsRect().width() - 2 * cell->margin();
    int pixels = font.pixelSize();
    int needed = QFontMetrics(font).horizontalAdvance(cell->text());
    while (needed > room && pixels > 1) {
        // Shrinks by the ratio but by at least one pixel a round, so the loop ends even when the
        // ratio rounds back to the same size. 24 pixels needing 120 with 96 of room go to 24 * 96
        // / 120 = 19, and are then measured again, since text width does not follow the pixel size
        // exactly. Where there is no room at all it stops at 1.
        pixels = std::max(1, std::min(pixels - 1, pixels * std::max(room, 1) / needed));
        font.setPixelSize(pixels);
        needed = QFontMetrics(font).horizontalAdvance(cell->text());
    }
    if (cell->font() != font)
        cell->setFont(font);
}

void LanePanel::SetupLaneColours(const std::array<QColor, 8>& colours) {
    for (int lane = 1; lane <= 8; ++lane) {
        // The settings count lanes from 0, the panel from 1.
        const QColor c = colours[lane - 1];
        m_laneColours[lane] = c;
        QPalette p = Cell[lane][1]->palette();
        p.setColor(QPalette::Window, c);
        Cell[lane][1]->setPalette(p);
        // The marker and the gauge keep their colours and get an outline
        // that shows on the lane colour (a red marker on a red lane, a white
        // gauge on the white trough).
        const QString outline = contrastingColour(c).name();
        PenL[lane]->setStyleSheet(
            QString("background-color: red; border: 2px solid %1;").arg(outline));
        ProgL[lane]->setStyleSheet(
            QString("QProgressBar { border: 1px solid gray; background: white; }"
                    " QProgressBar::chunk { background-color: %1; border: 1px solid %2; }")
                .arg(c.name(), outline));
    }
    // Needs the new lane colours stored above, because they decide whether the font colour can be
    // read.
    colourLaneNumbers();
}

void LanePanel::colourLaneNumbers() {
    for (int lane = 1; lane <= 8; ++lane) {
        // Until SetupLaneColours() has run the entries are default colours, which are not valid,
        // and the numbers keep the font colour.
        if (!m_laneColours[lane].isValid())
            continue;
        QPalette p = Cell[lane][1]->palette();
        p.setColor(QPalette::WindowText, readableOn(m_fontColour, m_laneColours[lane]));
        Cell[lane][1]->setPalette(p);
    }
}

void LanePanel::SetProgressMaxValues(int maximum) {
    // A range of 0 to 0 would turn the bar into Qt's moving busy display, so the maximum is at
    // least 1.
    for (int lane = 1; lane <= 8; ++lane)
        ProgL[lane]->setMaximum(std::max(1, maximum));
}

#pragma once

#include <QFont>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QProgressBar;

// The main window's lane display: the header, eight lane rows with their
// penalty markers, and the footer with the lap gauges and the race clock.
// Rows and the footer are placed by hand so that the footer can start right
// under the last lane in use and cover the rows beyond it.
class LanePanel : public QWidget {
    Q_OBJECT
public:
    explicit LanePanel(QWidget* parent = nullptr);

    static constexpr int DesignWidth = 632;
    static constexpr int DesignHeight = 394;

    // 1 at design size; the full-screen option scales across and down.
    void setScale(double scaleX, double scaleY);

    void SetupQtyLanes(int laneCount);
    void SetupFonts(const QString& face, const QColor& colour, int laneCount);
    void SetupLaneColours(const std::array<QColor, 8>& colours);
    void SetProgressMaxValues(int maximum);
    // Shows a count or a time in a lane's cell (3..6), shrinking the cell's
    // font where the text is wider than the cell, so it always shows whole.
    void setLaneCellText(int lane, int cell, const QString& text);

    int laneCount() const { return m_lanes; }
    QColor laneColour(int lane) const { return m_laneColours[lane]; }

    std::array<QLabel*, 7> HP{};                  // header cells 1..6
    std::array<QFrame*, 9> PanelL{};              // lane rows 1..8
    std::array<std::array<QLabel*, 7>, 9> Cell{}; // Cell[lane][1..6] = L<lane>P<n>
    std::array<QLabel*, 9> PenL{};                // penalty markers
    std::array<QProgressBar*, 9> ProgL{};         // lap gauges
    QWidget* FooterPanel = nullptr;
    QWidget* ProgressPanel = nullptr;
    QLabel* TimerPanel = nullptr;

private:
    void placeRows();
    void placeFooter();
    void applyFonts();
    void fitCellFont(QLabel* cell) const;
    // The lane numbers in the font colour, or black or white where that
    // would not read on the lane colour.
    void colourLaneNumbers();
    int s(int designPixels) const;  // across
    int sy(int designPixels) const; // down

    double m_scale = 1.0;
    double m_scaleY = 1.0;
    int m_lanes = 2;
    QString m_face = "Arial";
    QFont m_cellFont;
    QColor m_fontColour = Qt::darkBlue;
    std::array<QColor, 9> m_laneColours{};
};

/*
 * Paints 16 by 16 pixel faces for tool buttons and holds the tables that link button names, their
 * signs and piece types. A name returned by PieceToolButton is also a key of ToolGlyph, whose sign
 * can then be painted by GlyphFace; TerrainFace stands apart and paints a coloured square. The
 * tables are constant and built on the first call, and a failed lookup gives an empty string
 * rather than an error.
 */
#include "ui/tool_faces.h"

#include <QFont>
#include <QPainter>

#include <map>

#include "model/track.h"

QImage GlyphFace(const QString& glyph) {
    QImage img(16, 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before anything is drawn over it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    QFont font(QStringLiteral("Sans Serif"));
    // Longer signs get a smaller font to fit the 16 pixels: "Pr" and "[ ]" are drawn at 8, while
    // "+" or a single arrow is drawn at 12.
    font.setPixelSize(glyph.size() > 1 ? 8 : 12);
    font.setBold(true);
    // Asks for hard-edged letters, since smoothing would blur strokes this small.
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(QColor(20, 20, 90));
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, glyph);
    return img;
}

QString ToolGlyph(const QString& name) {
    // Keys are the buttons' object names and must match them exactly, including case. Signs
    // outside ASCII are written as code points, each a single QChar, so GlyphFace gives them the
    // larger size. If a name were listed twice, the map would keep the first entry and silently
    // ignore the second.
    static const std::map<QString, QString> glyphs = {
        {QStringLiteral("ToolButton53"), QStringLiteral("Pr")},
        {QStringLiteral("ToolButton49"), QString(QChar(0x2699))},
        {QStringLiteral("ToolButton4"), QString(QChar(0x2194))},
        {QStringLiteral("ToolButton56"), QStringLiteral("Cp")},
        {QStringLiteral("ToolButton47"), QStringLiteral("TL")},
        {QStringLiteral("ToolButton50"), QStringLiteral("St")},
        {QStringLiteral("ToolButton51"), QStringLiteral("SC")},
        {QStringLiteral("ToolButton6"), QStringLiteral("Cl")},
        {QStringLiteral("ToolButton54"), QStringLiteral("=")},
        {QStringLiteral("ToolButton58"), QStringLiteral("Cv")},
        {QStringLiteral("ToolButton59"), QStringLiteral("1")},
        {QStringLiteral("ToolButton52"), QStringLiteral("AB")},
        {QStringLiteral("ToolButton61"), QStringLiteral("LT")},
        {QStringLiteral("ToolButton23"), QString(QChar(0x2605))},
        {QStringLiteral("ToolButton8"), QString(QChar(0x2212))},
        {QStringLiteral("ToolButton10"), QStringLiteral("+")},
        {QStringLiteral("ToolButton57"), QStringLiteral("[ ]")},
        {QStringLiteral("ToolButton18"), QStringLiteral("#")},
        {QStringLiteral("ToolButton11"), QString(QChar(0x21BA))},
        {QStringLiteral("ToolButton12"), QString(QChar(0x21BB))},
        {QStringLiteral("ToolButton14"), QString(QChar(0x2193))},
        {QStringLiteral("ToolButton15"), QString(QChar(0x2191))},
        {QStringLiteral("ToolButton16"), QString(QChar(0x2190))},
        {QStringLiteral("ToolButton17"), QString(QChar(0x2192))},
        {QStringLiteral("ToolButton43"), QString(QChar(0x2295))},
        {QStringLiteral("ToolButton5"), QStringLiteral("C")},
        {QStringLiteral("ToolButton42"), QStringLiteral("T")},
        {QStringLiteral("ToolButton44"), QString(QChar(0x21B6))},
        {QStringLiteral("ToolButton20"), QStringLiteral("F")},
        {QStringLiteral("ToolButton19"), QString(QChar(0x2715))},
        {QStringLiteral("ToolButton22"), QStringLiteral("SS")},
        {QStringLiteral("ToolButton24"), QStringLiteral("S")},
        {QStringLiteral("ToolButton25"), QString(QChar(0x00BD))},
        {QStringLiteral("ToolButton26"), QString(QChar(0x00BC))},
        {QStringLiteral("ToolButton27"), QStringLiteral("X")},
        {QStringLiteral("ToolButton28"), QStringLiteral("SC")},
        {QStringLiteral("ToolButton45"), QStringLiteral("CS")},
        {QStringLiteral("ToolButton29"), QStringLiteral("c1")},
        {QStringLiteral("ToolButton30"), QStringLiteral("c2")},
        {QStringLiteral("ToolButton31"), QStringLiteral("c3")},
        {QStringLiteral("ToolButton32"), QStringLiteral("c4")},
        {QStringLiteral("ToolButton46"), QStringLiteral("cc")},
        {QStringLiteral("ToolButton34"), QStringLiteral("A")},
        {QStringLiteral("ToolButton36"), QString(QChar(0x21C4))},
        {QStringLiteral("ToolButton38"), QStringLiteral("bi")},
        {QStringLiteral("ToolButton39"), QStringLiteral("bo")},
        {QStringLiteral("ToolButton62"), QStringLiteral("B")},
        {QStringLiteral("ToolButton65"), QStringLiteral("-i")},
        {QStringLiteral("ToolButton64"), QStringLiteral("-o")},
        {QStringLiteral("ToolButton63"), QStringLiteral("-B")},
    };
    const auto it = glyphs.find(name);
    return it == glyphs.end() ? QString() : it->second;
}

QString PieceToolButton(int pieceType) {
    // Each name here needs an entry in ToolGlyph as well, or the button would have no sign. A new
    // piece type that gets a button therefore needs a line in both tables.
    static const std::map<int, QString> buttons = {
        {StartingStraight, QStringLiteral("ToolButton22")},
        {StandardStraight, QStringLiteral("ToolButton24")},
        {HalfStraight, QStringLiteral("ToolButton25")},
        {QuarterStraight, QStringLiteral("ToolButton26")},
        {ChangeoverTrack, QStringLiteral("ToolButton27")},
        {StartingChicane, QStringLiteral("ToolButton28")},
        {StraightChicane, QStringLiteral("ToolButton45")},
        {InnerCurve, QStringLiteral("ToolButton29")},
        {StandardCurve, QStringLiteral("ToolButton30")},
        {OuterCurve, QStringLiteral("ToolButton31")},
        {SuperOuterCurve, QStringLiteral("ToolButton32")},
        {CurvedChicane, QStringLiteral("ToolButton46")},
        {AdaptationChicane, QStringLiteral("ToolButton34")},
    };
    const auto it = buttons.find(pieceType);
    return it == buttons.end() ? QString() : it->second;
}

QImage TerrainFace(int terrain) {
    // The position in the array is the terrain number, so the order must not change: 1 is the sand
    // colour and 3 the blue of water.
    static const QColor colours[] = {QColor(70, 70, 70), QColor(220, 190, 110),
                                     QColor(235, 245, 255), QColor(60, 120, 220)};
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(Qt::black);
    // A number outside 0 to 3 falls back to entry 0, so -1 or 7 gives the dark grey of asphalt
    // instead of reading past the array.
    p.setBrush(colours[terrain >= 0 && terrain < 4 ? terrain : 0]);
    // With the one-pixel outline the square covers pixels 2 to 13, leaving two transparent pixels
    // on each side.
    p.drawRect(2, 2, 11, 11);
    return img;
}

/*
 * Builds the design report as one HTML byte string in memory, which WriteHtmlReport then hands to
 * SaveWholeFile. HtmlReportPage writes the head and the picture and calls the three table
 * functions in a fixed order: stockTable leaves its table open, lengthsTable and sectionList each
 * begin by closing the table before them, and the caller closes the last one. Part counts and lane
 * lengths are computed into the library and the design while the page grows. Texts from either
 * pass through HtmlText, so the page stays plain ASCII.
 */
#include "files/html_report.h"

#include "common/number_text.h"

#include "files/file_save.h"
#include "files/value_lines.h"
#include "model/l_brand.h"
#include "model/t_design.h"
#include "model/views/c_plandor.h"

namespace {

constexpr double kFeetPerCentimetre = 0.03280839895013123;
const char* const kTableStart = "<TABLE border=1 cellPadding=1 cellSpacing=1>";

class Page {
public:
    void line(const QByteArray& text) { m_data += text + "\r\n"; }
    QByteArray& data() { return m_data; }

private:
    QByteArray m_data;
};

// The text goes in as it stands, so library and design texts must have been through HtmlText
// before. Attributes need a leading space because they follow "<TD" directly.
QByteArray cell(const QByteArray& text, const char* attributes = "") {
    return QByteArray("<TD") + attributes + ">" + text + "</TD>";
}

// Lengths are held in centimetres: 250 prints as "2.50 m", or as "8.20 ft" when the view is not
// metric.
QByteArray laneCell(float length, bool metric) {
    return metric ? cell(fixedText(double(length) * 0.01, 2) + " m", " align=right")
                  : cell(fixedText(double(length) * kFeetPerCentimetre, 2) + " ft", " align=right");
}

void stockTable(Page& page, const T_DESIGN& design) {
    page.line("<H3>Track Sections Info</H3>");
    page.line(kTableStart);
    page.line("<TR>");
    page.line("<TD>Code</TD><TD>Section</TD><TD align=right>Stock</TD>"
              "<TD align=right>Used</TD><TD align=right>Free</TD>");
    page.line("</TR>");
    L_BRAND* brand = design.ActiveBrand;
    // Leaving here is allowed with the table still open, since lengthsTable closes it whether or
    // not it has rows.
    if (!brand)
        return;
    // The counts are zeroed before the design is counted, so that a part the count does not touch
    // shows 0 and not an earlier figure.
    for (int i = 0; i < brand->PartCount; ++i)
        brand->Parts[i].Used = 0;
    design.CountUsedParts();
    for (int i = 0; i < brand->PartCount; ++i) {
        const L_PARTDEF& part = brand->Parts[i];
        page.line("<TR>");
        // Free goes negative when the design uses more than is in stock: stock 4 and used 6 print
        // -2.
        page.line(cell(HtmlText(part.Code)) + cell(HtmlText(part.Description), " width=200") +
                  cell(QByteArray::number(part.Stock), " align=right") +
                  cell(QByteArray::number(part.Used), " align=right") +
                  cell(QByteArray::number(part.Stock - part.Used), " align=right") + "</TR>");
    }
}

void lengthsTable(Page& page, T_DESIGN& design, bool metric) {
    page.line("</TABLE>");
    page.line("<H3>Track Lengths</H3>");
    page.line(kTableStart);
    page.line("<TR>");
    page.line("<TD>Track</TD><TD align=right>Lane 1</TD><TD align=right>Lane 2</TD>");
    page.line("</TR>");
    // The rows below print the lengths stored in the tracks, so these must be brought up to date
    // first.
    design.ComputeLaneLengths();
    int k = 0;
    for (const T_TRACK& track : design.Tracks) {
        if (!track.InUse)
            continue;
        page.line("<TR>");
        // Only tracks in use are numbered: with the first and third in use, the rows read 1 and 2.
        // sectionList counts the same way, so a number means the same track in both tables.
        page.line(cell(QByteArray::number(++k)) + laneCell(track.Lane1Length, metric) +
                  laneCell(track.Lane2Length, metric) + "</TR>");
    }
}

QByteArray markCell(bool set, const char* mark) {
    return cell(set ? QByteArray(mark) : QByteArray("&nbsp;"));
}

// Left wins if both direction bits are set, and with neither the cell holds only a space.
QByteArray directionCell(std::uint8_t status) {
    if (status & SECTION_LEFT)
        return cell("L");
    return markCell(status & SECTION_RIGHT, "R");
}

void sectionList(Page& page, const T_DESIGN& design) {
    page.line("</TABLE>");
    page.line("<H3>Track Section List</H3>");
    page.line(kTableStart);
    page.line("<TR>");
    page.line("<TD>#</TD><TD>Code</TD><TD>Section</TD>"
              "<TD>Dir</TD><TD>Height</TD><TD>&nbsp;I&nbsp;</TD><TD>&nbsp;O&nbsp;</TD>");
    page.line("</TR>");
    int t = 0;
    for (const T_TRACK& track : design.Tracks) {
        if (!track.InUse)
            continue;
        ++t;
        for (int i = 0; i < track.SectionCount; ++i) {
            const T_SECTION& s = track.Sections[i];
            // The placeholder is the design's own object and is recognised by its address. Like a
            // section without a part, it gets no row.
            if (!s.Part || s.Part == &design.Placeholder)
                continue;
            page.line("<TR>");
            page.line(cell(QByteArray::number(t)) + cell(HtmlText(s.Part->Code)) +
                      cell(HtmlText(s.Part->Description), " width=200") + directionCell(s.Status) +
                      cell(QByteArray::number(int(s.Height))) +
                      markCell(s.Status & SECTION_INNERBORDER, "x") +
                      markCell(s.Status & SECTION_OUTERBORDER, "x") + "</TR>");
        }
    }
}

} // namespace

QByteArray HtmlText(const QString& text) {
    QByteArray out;
    // Going by code points and not by UTF-16 units turns a surrogate pair into one reference:
    // U+1F600 becomes &#128512; and not two halves that no browser can show.
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            if (c < 0x80)
                out += char(c);
            else
                out += "&#" + QByteArray::number(uint(c)) + ";";
        }
    }
    return out;
}

QByteArray HtmlReportPage(C_PLANDOR& view) {
    T_DESIGN& design = view.Design;
    Page page;
    page.line("<HTML>");
    page.line("<HEAD><TITLE>Plandor 2000 Design</TITLE></HEAD>");
    page.line("<BODY>");
    page.line("<H1 align=left>PLANDOR 2000 - " + HtmlText(design.FileName) + "</H1>");
    page.line("<a href=\"screen.gif\">");
    page.line("<P align=left><IMG border=0 src=\"screen.gif\"></P>");
    page.line("</a>");
    stockTable(page, design);
    lengthsTable(page, design, view.Metric());
    sectionList(page, design);
    page.line("</TABLE>");
    page.line("</BODY>");
    page.line("</HTML>");
    return page.data();
}

QString WriteHtmlReport(C_PLANDOR& view, const QString& path) {
    return SaveWholeFile(path, HtmlReportPage(view));
}

#pragma once

#include <QByteArray>
#include <QString>

class C_PLANDOR;

// The design report: a web page with the design's file name, its screenshot
// ("screen.gif" beside the page), the stock table of the design's brand, the
// lane lengths of every track and the list of all sections.

// Every text from the library or the design as page text: the characters
// that mark up a page (& < > ") and those beyond ASCII as character
// references, so that the page shows them whatever its encoding is taken to be.
QByteArray HtmlText(const QString& text);

// The page for the view's design, lines ending in CR LF. Counts the parts
// used and the lane lengths into the library and the design on the way.
QByteArray HtmlReportPage(C_PLANDOR& view);

// Writes the page to the path; an error text when it cannot be written (an
// old page is then kept).
[[nodiscard]] QString WriteHtmlReport(C_PLANDOR& view, const QString& path);

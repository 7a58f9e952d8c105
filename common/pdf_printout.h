#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPdfWriter>
#include <QString>

// A printout drawn as a PDF in memory, to be written to its file once it is
// whole. Qt's PDF writer does not report a failed write: drawn straight into
// the file on a full disk, the printout would replace the old file with a
// cut-off one and look printed. Written through saveFileSafely instead, a
// failed write keeps the old file and gives the system's reason.
class PdfPrintout {
public:
    // The page and names come from the printer the printout stands for, so
    // that the drawing sees the same page size in pixels.
    PdfPrintout(const QPageLayout& layout, int resolution, const QString& title,
                const QString& creator);
    PdfPrintout(const PdfPrintout&) = delete;
    PdfPrintout& operator=(const PdfPrintout&) = delete;

    // What to draw on. The document is whole when the painter on it ends.
    QPdfWriter& device() { return m_writer; }
    // Writes the drawn PDF to path. Returns the system's reason for a failure
    // (such as "No space left on device"), empty when the file was written.
    QString saveTo(const QString& path);

private:
    QByteArray m_bytes;
    QBuffer m_buffer{&m_bytes};
    QPdfWriter m_writer;
};

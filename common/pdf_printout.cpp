#include "common/pdf_printout.h"

#include "common/safe_save.h"

PdfPrintout::PdfPrintout(const QPageLayout& layout, int resolution, const QString& title,
                         const QString& creator)
    : m_writer(&m_buffer) {
    m_buffer.open(QIODevice::WriteOnly);
    m_writer.setResolution(resolution);
    m_writer.setPageLayout(layout);
    m_writer.setTitle(title);
    m_writer.setCreator(creator);
}

QString PdfPrintout::saveTo(const QString& path) {
    return saveFileSafely(path, m_bytes);
}

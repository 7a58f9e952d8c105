#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QString>

#include <memory>

class QPaintEngine;

// A printout drawn as a PDF in memory, to be written to its file once it is
// whole. Qt's PDF writer does not report a failed write: drawn straight into
// the file on a full disk, the printout would replace the old file with a
// cut-off one and look printed. Written through saveFileSafely instead, a
// failed write keeps the old file and gives the system's reason.
class PdfPrintout {
public:
    // The colour mode of the printer the printout stands for: a grayscale
    // printout has every colour and picture in shades of gray.
    enum class ColourMode { Colour, Grayscale };

    // The page and names come from the printer the printout stands for, so
    // that the drawing sees the same page size in pixels.
    PdfPrintout(const QPageLayout& layout, int resolution, const QString& title,
                const QString& creator, ColourMode mode = ColourMode::Colour);
    ~PdfPrintout();
    PdfPrintout(const PdfPrintout&) = delete;
    PdfPrintout& operator=(const PdfPrintout&) = delete;

    // What to draw on. The document is whole when the painter on it ends.
    QPagedPaintDevice& device();
    // Writes the drawn PDF to path. Returns the system's reason for a failure
    // (such as "No space left on device"), empty when the file was written.
    QString saveTo(const QString& path);

private:
    class Writer;
    QByteArray m_bytes;
    QBuffer m_buffer{&m_bytes};
    std::unique_ptr<Writer> m_writer;
};

// A paint device that draws everything painted on it onto another device in
// shades of gray: pens, brushes, gradients and pictures take the gray of
// their colours (the usual weighting of red, green and blue), alpha kept.
// It has the other device's size and resolution; painting on it paints on
// the other device, which must not have a painter of its own meanwhile.
class GrayscaleDevice : public QPaintDevice {
public:
    explicit GrayscaleDevice(QPaintDevice& target);
    ~GrayscaleDevice() override;
    GrayscaleDevice(const GrayscaleDevice&) = delete;
    GrayscaleDevice& operator=(const GrayscaleDevice&) = delete;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QPaintDevice& m_target;
    std::unique_ptr<Engine> m_engine;
};

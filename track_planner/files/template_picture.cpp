#include "files/template_picture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <limits>

#include "texts/own_texts.h"

namespace {

// The size in a bitmap file's header. The image reader refuses the headers
// of very large bitmaps outright, yet such a bitmap is too large rather than
// broken. Invalid when the file is no bitmap or its header makes no sense.
QSize bitmapHeaderSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = file.read(26);
    if (header.size() < 26 || !header.startsWith("BM"))
        return {};
    const char* h = header.constData();
    qint64 width = 0, height = 0;
    const quint32 infoSize = qFromLittleEndian<quint32>(h + 14);
    if (infoSize == 12) { // the oldest header, with 16-bit sizes
        width = qFromLittleEndian<quint16>(h + 18);
        height = qFromLittleEndian<quint16>(h + 20);
    } else if (infoSize >= 40) { // a negative height runs top-down
        width = qFromLittleEndian<qint32>(h + 18);
        height = std::abs(qint64(qFromLittleEndian<qint32>(h + 22)));
    }
    if (width <= 0 || height <= 0)
        return {};
    constexpr qint64 most = std::numeric_limits<int>::max();
    return QSize(int(std::min(width, most)), int(std::min(height, most)));
}

// Too large: its image, at four bytes a pixel, would pass the limit the
// image reader keeps for one image.
bool tooLarge(QSize size) {
    const double limit = double(QImageReader::allocationLimit()) * 1024 * 1024;
    return size.isValid() && limit > 0 && double(size.width()) * size.height() * 4 > limit;
}

} // namespace

QString ReadTemplatePicture(const QString& path, int language, QImage& picture) {
    const QString shown = QDir::toNativeSeparators(path);
    QImageReader reader(path);
    QSize size = reader.size();
    if (!size.isValid())
        size = bitmapHeaderSize(path);
    if (tooLarge(size))
        return OwnTextIn(language, OwnText::TemplateTooLarge)
            .arg(shown)
            .arg(size.width())
            .arg(size.height());
    QImage read;
    if (!reader.read(&read))
        return OwnTextIn(language, OwnText::TemplateUnreadable).arg(shown);
    picture = read;
    return QString();
}

#include "files/template_picture.h"

#include <QDir>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <limits>

#include "common/user_file.h"
#include "files/named_file.h"
#include "texts/own_texts.h"

namespace {

// What a bitmap file's header tells: the picture's size and how many bytes
// the file needs to hold all of its pixels (0 when compressed pixels make
// that unknown).
struct BitmapHeader {
    QSize size;
    qint64 fileBytes = 0;
};

// Bytes of a file holding `rows` rows of `rowBytes` after `offset` bytes of
// header; the largest number when no file could hold them.
qint64 bytesNeeded(qint64 offset, qint64 rowBytes, qint64 rows) {
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    if (rowBytes > 0 && rows > (most - offset) / rowBytes)
        return most;
    return offset + rowBytes * rows;
}

// The image reader refuses the headers of very large bitmaps outright, yet
// such a bitmap is too large rather than broken; and it takes a bitmap cut
// short without a word. The size is invalid when the file is no bitmap or
// its header makes no sense.
BitmapHeader readBitmapHeader(QFile& file) {
    const QByteArray header = file.read(34);
    if (header.size() < 26 || !header.startsWith("BM"))
        return {};
    const char* h = header.constData();
    qint64 width = 0, height = 0;
    qint64 bitsPerPixel = 0;
    quint32 compression = 0;
    const quint32 infoSize = qFromLittleEndian<quint32>(h + 14);
    if (infoSize == 12) { // the oldest header, with 16-bit sizes
        width = qFromLittleEndian<quint16>(h + 18);
        height = qFromLittleEndian<quint16>(h + 20);
        bitsPerPixel = qFromLittleEndian<quint16>(h + 24);
    } else if (infoSize >= 40 && header.size() == 34) { // a negative height runs top-down
        width = qFromLittleEndian<qint32>(h + 18);
        height = std::abs(qint64(qFromLittleEndian<qint32>(h + 22)));
        bitsPerPixel = qFromLittleEndian<quint16>(h + 28);
        compression = qFromLittleEndian<quint32>(h + 30);
    }
    if (width <= 0 || height <= 0)
        return {};
    constexpr qint64 most = std::numeric_limits<int>::max();
    BitmapHeader b;
    b.size = QSize(int(std::min(width, most)), int(std::min(height, most)));
    // Plain rows, and rows with colour masks, are padded to four bytes.
    constexpr quint32 plain = 0, masks = 3;
    if (compression == plain || compression == masks) {
        const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        b.fileBytes = bytesNeeded(qFromLittleEndian<quint32>(h + 10), rowBytes, height);
    }
    return b;
}

// Too large: the reader would refuse to decode it. Its limit on one image
// counts at least four bytes a pixel, whatever the picture's own depth, and
// more for deeper formats. A reader that cannot tell the size leaves the
// format unset, so the format counts only beside a valid size, and only
// when it is one that exists.
bool tooLarge(QSize size, QImage::Format format) {
    const double limit = double(QImageReader::allocationLimit()) * 1024 * 1024;
    if (!size.isValid() || limit <= 0)
        return false;
    int bytes = 4;
    if (format > QImage::Format_Invalid && format < QImage::NImageFormats)
        bytes = std::max(bytes, QImage::toPixelFormat(format).bitsPerPixel() / 8);
    return double(size.width()) * size.height() * bytes > limit;
}

} // namespace

QString ReadTemplatePicture(const QString& path, int language, QImage& picture, TemplateLeft left) {
    const QString shown = QDir::toNativeSeparators(path);
    const QString leftText =
        OwnTextIn(language, left == TemplateLeft::None ? OwnText::TemplateLeftNone
                                                       : OwnText::TemplateLeftPrevious);
    const QString unreadable =
        OwnTextIn(language, OwnText::TemplateUnreadable).arg(shown, leftText);
    // A pipe or a device would block the reader or never end; the picture
    // is read from the descriptor judged here.
    UserFile opened = UserFile::open(path, TemplateFileLimit());
    if (opened.failure() == UserFile::Failure::TooLarge)
        return OwnTextIn(language, OwnText::TemplateFileTooLarge)
            .arg(shown)
            .arg(opened.size())
            .arg(leftText);
    if (!opened.isOpen())
        return unreadable;
    QFile& file = opened.file();
    const BitmapHeader bitmap = readBitmapHeader(file);
    file.seek(0);
    QImageReader reader(&file);
    QSize size = reader.size();
    QImage::Format format = QImage::Format_Invalid;
    if (size.isValid())
        format = reader.imageFormat();
    else
        size = bitmap.size;
    if (tooLarge(size, format))
        return OwnTextIn(language, OwnText::TemplateTooLarge)
            .arg(shown)
            .arg(size.width())
            .arg(size.height())
            .arg(leftText);
    if (bitmap.fileBytes > file.size())
        return unreadable;
    QImage read;
    if (!reader.read(&read))
        return unreadable;
    picture = read;
    return QString();
}

#include "race/driver_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {
// Old lists were written in a Windows code page; take UTF-8 when the bytes
// are valid UTF-8 and fall back to Latin-1 otherwise.
QString decodeLine(const QByteArray& raw) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8(raw);
    if (utf8.hasError())
        return QString::fromLatin1(raw);
    return text;
}
} // namespace

QStringList parseDriverLines(const QByteArray& bytes) {
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QStringList lines;
    qsizetype pos = 0;
    const qsizetype size = data.size();
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        lines.append(decodeLine(data.mid(pos, end - pos)));
        pos = end;
        if (pos < size && data[pos] == '\r')
            ++pos;
        if (pos < size && data[pos] == '\n')
            ++pos;
    }
    return lines;
}

QByteArray formatDriverLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

QString readDriverFile(const QString& fileName, QStringList& lines) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString("Cannot read %1: %2").arg(fileName, file.errorString());
    lines = parseDriverLines(file.readAll());
    return {};
}

QString writeDriverFile(const QString& fileName, const QStringList& lines) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QString("Cannot write %1: %2").arg(fileName, file.errorString());
    file.write(formatDriverLines(lines));
    if (!file.commit())
        return QString("Cannot write %1: %2").arg(fileName, file.errorString());
    return {};
}

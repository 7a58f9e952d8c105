#include "files/stock/stock_file.h"

#include "common/safe_save.h"
#include "common/user_file.h"
#include "files/named_file.h"
#include "texts/own_texts.h"

#include <vector>

namespace {

// The counters in file order, after the language line.
std::vector<int*> countersInFileOrder(TTrackList& list) {
    std::vector<int*> out;
    for (int brand = BrandSCX; brand <= BrandNINCO; ++brand)
        for (int t = 0; t < PieceTypeCount; ++t)
            out.push_back(&list.Counts[brand][t]);
    for (int brand = BrandSCX; brand <= BrandNINCO; ++brand)
        for (int c = 0; c < BorderCategoryCount; ++c)
            out.push_back(&list.BorderCounts[brand][c]);
    return out;
}

// Lines may end in CR LF, LF or CR alone; the end of the last line is not
// the start of another.
QList<QByteArray> splitLines(const QByteArray& data) {
    QByteArray text = data;
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    if (text.isEmpty())
        return {};
    if (text.endsWith('\n'))
        text.chop(1);
    return text.split('\n');
}

bool parseInt(const QByteArray& line, int& value) {
    bool ok = false;
    const int v = line.trimmed().toInt(&ok, 10);
    if (ok)
        value = v;
    return ok;
}

// Reads line `index` (0-based) of the file; the error names it by number,
// in the language known so far.
QString readLine(const QList<QByteArray>& lines, qsizetype index, const QString& path, int language,
                 int& value) {
    if (index >= lines.size())
        return OwnTextIn(language, OwnText::StockLineMissing).arg(path).arg(index + 1);
    if (!parseInt(lines[index], value))
        return OwnTextIn(language, OwnText::StockNotWholeNumber).arg(path).arg(index + 1);
    return QString();
}

} // namespace

QString LoadStock(const QString& path, TTrackList& list, int& language) {
    UserFile file = UserFile::open(path, StockFileLimit);
    QByteArray data;
    if (!file.isOpen() || !file.readAll(data)) {
        if (file.missing())
            return QString(); // no stock yet
        if (file.failure() == UserFile::Failure::TooLarge)
            return OwnTextIn(language, OwnText::StockTooLarge).arg(path).arg(file.size());
        return OwnTextIn(language, OwnText::StockCannotOpen)
            .arg(path, RefusalReason(language, file));
    }
    const QList<QByteArray> lines = splitLines(data);

    int value = 0;
    QString error = readLine(lines, 0, path, language, value);
    if (!error.isEmpty())
        return error;
    language = value == 2 ? 2 : 1;

    const std::vector<int*> counters = countersInFileOrder(list);
    for (size_t i = 0; i < counters.size(); ++i) {
        error = readLine(lines, qsizetype(i) + 1, path, language, value);
        if (!error.isEmpty())
            return error; // the counts read so far stay
        *counters[i] = value;
    }
    return QString();
}

QString SaveStock(const QString& path, const TTrackList& list, int language) {
    TTrackList copy = list;
    QByteArray text = QByteArray::number(language == 2 ? 2 : 1) + "\r\n";
    for (int* counter : countersInFileOrder(copy))
        text += QByteArray::number(*counter) + "\r\n";

    const QString reason = saveFileSafely(path, text);
    if (!reason.isEmpty())
        return OwnTextIn(language, OwnText::StockCannotWrite).arg(path, reason);
    return QString();
}

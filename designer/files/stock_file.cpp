/*
 * Reads and writes the stock figures of the library's parts, matched by brand and part code and
 * not by position, so the table may differ from the library in order and content. ReadStock needs
 * the library loaded: it indexes the parts once and looks up each pair as it comes. Parts the
 * table does not name keep the stock they have.
 */
#include "files/library_file.h"

#include "files/file_limits.h"
#include "files/read_messages.h"
#include "files/value_lines.h"
#include "model/l_definitions.h"

#include <QHash>
#include <climits>
#include <utility>

namespace {

// Brand and part codes to parts, the first match winning as in FindPart.
QHash<std::pair<QString, QString>, L_PARTDEF*> partsByCode(L_DEFINITIONS& library) {
    // The index points into the library's own parts, so it holds only while none are added or
    // removed.
    QHash<std::pair<QString, QString>, L_PARTDEF*> index;
    // Walk backwards so that the earliest definition of a code pair wins.
    for (int i = library.BrandCount - 1; i >= 0; --i) {
        L_BRAND& b = library.Brands[i];
        // insert() replaces the value of a key already there: if parts 0 and 3 share a code, 3
        // goes in first and 0 then takes its place.
        for (int j = b.PartCount - 1; j >= 0; --j)
            index.insert({b.Code, b.Parts[j].Code}, &b.Parts[j]);
    }
    return index;
}

} // namespace

QString ReadStock(L_DEFINITIONS& library, ValueLineReader& f) {
    const auto index = partsByCode(library);
    // A damaged count reads as 0, so the loop is passed over and the message below reports it.
    const int brands = f.readCount(INT_MAX);
    for (int i = 0; i < brands && !f.stopped(); ++i) {
        const QString brandCode = f.readString();
        const int parts = f.readCount(INT_MAX);
        for (int j = 0; j < parts && !f.stopped(); ++j) {
            const QString partCode = f.readString();
            const int stock = f.readInt();
            if (f.stopped())
                break; // a pair cut short sets no stock
            // A pair the library does not know is passed over; both its values have been read, so
            // the next pair still starts in the right place. If a pair comes twice, the later
            // figure stays.
            if (L_PARTDEF* p = index.value({brandCode, partCode}, nullptr))
                p->Stock = stock;
        }
    }
    // Values beyond the announced counts are reported as damage, but the stock set so far stays.
    f.expectEnd();
    // The stock table is written whole after every change of stock.
    return StoppedText("Stock file", f,
                       "The stock of the parts from there on is taken as 0, and the next change "
                       "of stock saves it so.",
                       "The stock of the parts after its end is taken as 0, and the next change "
                       "of stock saves it so.");
}

void WriteStock(const L_DEFINITIONS& library, ValueLineWriter& f) {
    f.comment("# PLANDOR 2000 Stock Table");
    f.comment("#");
    f.comment("# Number of BRANDS");
    f.writeInt(library.BrandCount);
    for (int i = 0; i < library.BrandCount; ++i) {
        const L_BRAND& b = library.Brands[i];
        f.comment("#");
        f.comment("# BRAND DEF");
        f.writeString(b.Code);
        f.comment("# Number of parts");
        f.writeInt(b.PartCount);
        f.comment("#");
        // Every part is written, also those with no stock, because the part count above announces
        // them all.
        for (int j = 0; j < b.PartCount; ++j) {
            f.comment("# Stock");
            f.writeString(b.Parts[j].Code);
            f.writeInt(b.Parts[j].Stock);
        }
    }
}

QString LoadStock(L_DEFINITIONS& library, const QString& programDir) {
    ValueLineReader file;
    if (file.open(fileInFolder(programDir, QString::fromLatin1(StockFileName)), FileLimits::Stock))
        return ReadStock(library, file);
    // No table yet: no stock.
    if (file.missing())
        return QString();
    return file.openError() +
           ". The stock of every part is taken as 0, and the next change of stock saves it so.";
}

QString SaveStock(const L_DEFINITIONS& library, const QString& programDir) {
    ValueLineWriter file;
    WriteStock(library, file);
    return file.saveTo(fileInFolder(programDir, QString::fromLatin1(StockFileName)));
}

/*
 * Sets the size cap for template pictures and picks the words for a file that could not be opened.
 */
#include "files/named_file.h"

#include <QImageReader>

#include "texts/own_texts.h"

qint64 TemplateFileLimit() {
    constexpr qint64 MiB = 1024 * 1024;
    // Qt gives the limit in MiB, so 256 makes the cap 1 GiB.
    const qint64 limit = QImageReader::allocationLimit();
    // No allocation limit: the largest image a QImage holds, 2 GB.
    return 4 * (limit > 0 ? limit * MiB : 2048 * MiB);
}

QString RefusalReason(int language, const UserFile& file) {
    switch (file.failure()) {
    case UserFile::Failure::Directory:
        return OwnTextIn(language, OwnText::ReasonFolder);
    case UserFile::Failure::NotRegular:
        return OwnTextIn(language, OwnText::ReasonNotRegular);
    default:
        return file.reason();
    }
}

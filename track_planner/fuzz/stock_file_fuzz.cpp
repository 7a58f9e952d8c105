// Feeds arbitrary bytes to the stock file reader; what it reads is written
// and must read back without an error and to the same counts.
// Seeds: tests/fixtures/stock
#include "files/stock/stock_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* dir = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir tempDir;
    dir = &tempDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = dir->path() + "/input.VMs";
    {
        QFile f(input);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    TTrackList list;
    int language = 1;
    LoadStock(input, list, language);
    if (language != 1 && language != 2)
        std::abort();
    const QString output = dir->path() + "/output.VMs";
    if (!SaveStock(output, list, language).isEmpty())
        std::abort();
    TTrackList again;
    int languageAgain = 0;
    if (!LoadStock(output, again, languageAgain).isEmpty() || languageAgain != language)
        std::abort();
    QFile a(output);
    if (!a.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray first = a.readAll();
    if (!SaveStock(output, again, languageAgain).isEmpty())
        std::abort();
    QFile b(output);
    if (!b.open(QIODevice::ReadOnly) || b.readAll() != first)
        std::abort();
    return 0;
}

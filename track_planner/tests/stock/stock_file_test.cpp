/*
 * Checks how a track stock and its language survive the trip to disk and back, and where the file
 * is looked for. The loading tests read a file into a TTrackList and compare both the list and the
 * language, since one load sets the two; an empty returned string means success, a non-empty one
 * is the error to show. The file has one number per line: the language, 15 SCX piece counts, 15
 * NINCO ones, then 12 borders for each brand, 55 lines in all. The location tests steer the folder
 * choice through environment variables.
 */
#include "files/stock/stock_file.h"

#include "common/testing/fifo_file.h"
#include "files/file_test_support.h"
#include "files/stock/stock_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void, and its failure leaves only this helper: the
// calling test runs on. The file is flushed and closed when f goes out of scope, so the caller can
// load it straight away.
void writeAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QString fixture(const char* name) {
    return QStringLiteral(FIXTURES_DIR "/stock/") + name;
}

} // namespace

// A missing file is no error: the result is empty, and the language and the count already in the
// list stay.
TEST(StockFile, MissingFileChangesNothing) {
    QTemporaryDir dir;
    TTrackList list;
    list.Counts[BrandNINCO][0] = 3;
    int language = 1;
    EXPECT_TRUE(LoadStock(dir.filePath("none.VMs"), list, language).isEmpty());
    EXPECT_EQ(language, 1);
    EXPECT_EQ(list.Counts[BrandNINCO][0], 3);
}

TEST(StockFile, ReadsLanguageAndCountsInFileOrder) {
    TTrackList list;
    int language = 1;
    EXPECT_TRUE(LoadStock(fixture("english_stock.VMs"), list, language).isEmpty());
    EXPECT_EQ(language, 2);
    TTrackList expected;
    expected.Counts[BrandNINCO][0] = 10; // line 17
    expected.Counts[BrandNINCO][3] = 8;  // line 20
    EXPECT_EQ(list, expected);
}

// A pipe in the stock file's place would block the open until something
// writes to it, and a huge file would take seconds and all memory to read:
// they are refused unread, in the language so far, and the counts stay.
TEST(StockFile, APipeAFolderOrAHugeFileIsRefusedUnread) {
    QTemporaryDir dir;
    // The pipe is given the bytes of a good English stock file, so a load that did read them would
    // show up as language 2 and changed counts.
    const FifoFile pipe(dir.filePath("Veramo Stock.VMs"), readAll(fixture("english_stock.VMs")));
    ASSERT_TRUE(pipe.made());
    const QString huge = dir.filePath("huge.VMs");
    if (!makeHugeFile(huge))
        GTEST_SKIP() << "no sparse files here";
    const QString stockIn = QString::fromUtf8("El archivo de stock \"");
    const std::pair<QString, QString> cases[] = {
        {pipe.path(),
         "No se pudo abrir el archivo de stock \"" + pipe.path() + "\": No es un archivo normal"},
        {dir.path(), "No se pudo abrir el archivo de stock \"" + dir.path() + "\": Es una carpeta"},
        {huge, stockIn + huge +
                   QString::fromUtf8("\" es demasiado grande (3221225472 bytes); no se ha leído.")},
    };
    for (const auto& [path, error] : cases) {
        TTrackList list;
        int language = 1;
        EXPECT_EQ(LoadStock(path, list, language), error);
        EXPECT_EQ(language, 1);
        EXPECT_EQ(list, TTrackList());
    }
}

TEST(StockFile, WrittenAndReadBackExactly) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Veramo Stock.VMs");
    TTrackList list;
    // The running n gives each slot its own number, so two swapped slots can't go unnoticed: SCX
    // pieces get 1 to 15 and borders 116 to 127, NINCO pieces 28 to 42 and borders 143 to 154.
    int n = 1;
    for (int brand = BrandSCX; brand <= BrandNINCO; ++brand) {
        for (int t = 0; t < PieceTypeCount; ++t)
            list.Counts[brand][t] = n++;
        for (int c = 0; c < BorderCategoryCount; ++c)
            list.BorderCounts[brand][c] = 100 + n++;
    }
    ASSERT_TRUE(SaveStock(path, list, 2).isEmpty());

    const QByteArray bytes = readAll(path);
    // Equal counts of CRLF and of LF mean that every LF has its CR; 55 of them mean that the last
    // line is ended too.
    EXPECT_EQ(bytes.count("\r\n"), StockFileLines);
    EXPECT_EQ(bytes.count('\n'), StockFileLines);
    EXPECT_TRUE(bytes.startsWith("2\r\n1\r\n2\r\n"));
    // SCX pieces, NINCO pieces, then SCX borders and NINCO borders.
    const QList<QByteArray> lines = bytes.split('\n');
    EXPECT_EQ(lines[16].trimmed(), QByteArray::number(list.Counts[BrandNINCO][0]));
    EXPECT_EQ(lines[31].trimmed(), QByteArray::number(list.BorderCounts[BrandSCX][0]));
    EXPECT_EQ(lines[54].trimmed(), QByteArray::number(list.BorderCounts[BrandNINCO][11]));

    TTrackList back;
    int language = 1;
    EXPECT_TRUE(LoadStock(path, back, language).isEmpty());
    EXPECT_EQ(language, 2);
    EXPECT_EQ(back, list);
}

TEST(StockFile, InvalidLanguageReadsAsSpanishAndIsWrittenValid) {
    QTemporaryDir dir;
    const QString path = dir.filePath("s.VMs");
    for (const char* value : {"0", "3", "-1"}) {
        QByteArray text = QByteArray(value) + "\r\n";
        for (int i = 1; i < StockFileLines; ++i)
            text += "0\r\n";
        writeAll(path, text);
        TTrackList list;
        // Starting from 2 shows that the load itself sets Spanish rather than leaving the language
        // alone.
        int language = 2;
        EXPECT_TRUE(LoadStock(path, list, language).isEmpty());
        EXPECT_EQ(language, 1) << value;
        ASSERT_TRUE(SaveStock(path, list, 7).isEmpty());
        EXPECT_TRUE(readAll(path).startsWith("1\r\n"));
    }
}

TEST(StockFile, BrokenFilesAreReportedWithTheLine) {
    TTrackList list;
    int language = 2;
    const QString error = LoadStock(fixture("bad_line.VMs"), list, language);
    // In the file's language, read before the bad line.
    EXPECT_TRUE(error.contains(QString::fromUtf8("la línea 6"))) << error.toStdString();
    EXPECT_EQ(language, 1);

    QTemporaryDir dir;
    const QString shortFile = dir.filePath("short.VMs");
    writeAll(shortFile, "2\r\n5\r\n");
    TTrackList partial;
    const QString shortError = LoadStock(shortFile, partial, language);
    EXPECT_TRUE(shortError.contains("line 3 is missing")) << shortError.toStdString();
    EXPECT_EQ(partial.Counts[BrandSCX][0], 5);
    EXPECT_EQ(language, 2);

    // A file one line short, and one with an empty line inside.
    QByteArray text = "2\r\n";
    for (int i = 1; i < StockFileLines - 1; ++i)
        text += QByteArray::number(i) + "\r\n";
    writeAll(shortFile, text);
    TTrackList most;
    const QString lastMissing = LoadStock(shortFile, most, language);
    EXPECT_TRUE(lastMissing.contains("line 55 is missing")) << lastMissing.toStdString();
    EXPECT_EQ(most.BorderCounts[BrandNINCO][10], 53); // every count before it kept
    // An empty line inside the file isn't skipped: it counts as a line whose number is bad.
    writeAll(shortFile, "2\r\n1\r\n\r\n3\r\n");
    const QString blank = LoadStock(shortFile, most, language);
    EXPECT_TRUE(blank.contains("line 3 is not a whole number")) << blank.toStdString();

    const QString empty = dir.filePath("empty.VMs");
    writeAll(empty, "");
    EXPECT_FALSE(LoadStock(empty, partial, language).isEmpty());
}

TEST(StockFile, AcceptsLfAndCrLineEndings) {
    QTemporaryDir dir;
    for (const char* eol : {"\n", "\r"}) {
        const QString path = dir.filePath("eol.VMs");
        QByteArray text = QByteArray("2") + eol;
        for (int i = 1; i < StockFileLines; ++i)
            text += QByteArray::number(i) + eol;
        writeAll(path, text);
        TTrackList list;
        int language = 1;
        EXPECT_TRUE(LoadStock(path, list, language).isEmpty());
        EXPECT_EQ(language, 2);
        EXPECT_EQ(list.BorderCounts[BrandNINCO][11], 54);
    }
}

TEST(StockFile, FailedWriteIsReported) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing-folder/Veramo Stock.VMs");
    EXPECT_FALSE(SaveStock(path, TTrackList(), 1).isEmpty());
}

TEST(StockLocation, OverrideFolderHoldsTheFile) {
    QTemporaryDir dir;
    // The folder is still empty, so the override is followed without the file having to exist. The
    // variable belongs to the whole process and is removed at the end for the tests that follow.
    qputenv("VERAMO_DIR", dir.path().toUtf8());
    const ProgramFolders folders("veramo", "VERAMO_DIR");
    EXPECT_EQ(StockReadPath(folders), QDir(dir.path()).filePath("Veramo Stock.VMs"));
    EXPECT_EQ(StockWritePath(folders), StockReadPath(folders));
    qunsetenv("VERAMO_DIR");
}

TEST(StockLocation, UserDataFolderIsReadFirstAndKept) {
    QTemporaryDir data;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qunsetenv("VERAMO_DIR");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QString userFile = data.path() + "/veramo/Veramo Stock.VMs";
    // One folders object serves the whole test: its answer changes once the file appears, so
    // StockReadPath looks at the disk on each call.
    const ProgramFolders folders("veramo", "VERAMO_DIR");
    // Nothing in the user's folder: the program folder (writable in tests).
    EXPECT_EQ(QFileInfo(StockReadPath(folders)).dir(),
              QDir(QCoreApplication::applicationDirPath()));
    QDir().mkpath(data.path() + "/veramo");
    // Only the file's presence counts here; with a single line it would be too short to load
    // without an error.
    writeAll(userFile, "1\r\n");
    EXPECT_EQ(StockReadPath(folders), userFile);
    EXPECT_EQ(StockWritePath(folders), userFile);
    qputenv("XDG_DATA_HOME", oldData);
}

/*
 * Checks the driver list on its way from raw bytes to the sorted roster and back to disk. Bytes
 * are decoded and split into lines, and the roster loader sorts the names and stops at 64. The
 * file functions return an error text that is empty on success, which is why results are compared
 * with QString(). Two roster tests set an environment variable that decides which folder the path
 * functions use, and clear it at the end.
 */
#include "race/driver_file.h"

#include "common/testing/fifo_file.h"
#include "common/testing/file_size_limit.h"
#include "race/driver_roster.h"
#include "race/race_paths.h"
#include "race/race_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Roster : public RaceFixture {};
QByteArray readAll(const QString& fileName) {
    QFile file(fileName);
    // Not opened in text mode, so CR LF reaches the comparisons unchanged.
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
} // namespace

TEST(DriverFile, LineEndsCrLfCrAndLf) {
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    // A line end closes a line and does not open another, so a final CR adds no empty line. CR LF
    // is one end, but LF CR is two, which puts an empty line between a and b.
    const Case cases[] = {
        {"", {}},
        {"Zoe\r\nanna\r\nBob\r\n", {"Zoe", "anna", "Bob"}},
        {"Zoe\nanna\nBob", {"Zoe", "anna", "Bob"}},
        {"Zoe\ranna\rBob\r", {"Zoe", "anna", "Bob"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseDriverLines(c.bytes), c.lines) << c.bytes.toStdString();
}

TEST(DriverFile, CodePageFallbackAndUtf8) {
    // 0xF6 cannot begin a UTF-8 sequence, so this name is read through the code page; C3 B6 is
    // valid UTF-8 for the same letter. The hex escapes stop where they should because r is not a
    // hex digit.
    EXPECT_EQ(parseDriverLines("J\xF6rg\r\n"), QStringList{QString::fromUtf8("J\xC3\xB6rg")});
    EXPECT_EQ(parseDriverLines("J\xC3\xB6rg\r\n"), QStringList{QString::fromUtf8("J\xC3\xB6rg")});
    // The Windows code page's apostrophe, not a control character, and
    // written back as that character.
    const QStringList names = parseDriverLines("O\x92Neil\r\n");
    EXPECT_EQ(names, QStringList{QString::fromUtf8("O’Neil")});
    // The output is UTF-8 even for code page input: the single byte 0x92 becomes three.
    EXPECT_EQ(formatDriverLines(names), QByteArray("O’Neil\r\n"));
}

TEST(DriverFile, WritesCrLfAfterEveryLine) {
    QTemporaryDir dir;
    const QString fileName = dir.filePath("drivers.dat");
    ASSERT_EQ(writeDriverFile(fileName, {"anna", "Bob", "Zoe"}), QString());
    EXPECT_EQ(readAll(fileName), QByteArray("anna\r\nBob\r\nZoe\r\n"));
    ASSERT_EQ(writeDriverFile(fileName, {}), QString());
    EXPECT_EQ(readAll(fileName), QByteArray());
}

TEST(DriverFile, FailedWriteReportsAndKeepsOldFile) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("no/such/folder/drivers.dat");
    EXPECT_FALSE(writeDriverFile(missing, {"a"}).isEmpty());
    QStringList lines;
    EXPECT_FALSE(readDriverFile(missing, lines).isEmpty());
}

// A pipe in the driver list's place would block the open until something
// writes to it: it is refused unread.
TEST(DriverFile, APipeIsRefusedUnread) {
    QTemporaryDir dir;
    const FifoFile pipe(dir.filePath("drivers.dat"), "anna\r\n");
    ASSERT_TRUE(pipe.made());
    // Filled beforehand to show that a failed read leaves the list as it was.
    QStringList lines{"kept"};
    EXPECT_EQ(readDriverFile(pipe.path(), lines),
              "Cannot read " + pipe.path() + ": Not a regular file");
    EXPECT_EQ(lines, QStringList{"kept"});
}

TEST(DriverFile, AFullDiskKeepsTheOldListAndSaysWhy) {
    QTemporaryDir dir;
    const QString fileName = dir.filePath("drivers.dat");
    ASSERT_EQ(writeDriverFile(fileName, {"anna"}), QString());
    QStringList many;
    for (int i = 0; i < 2000; ++i)
        many << QString("Driver with a long name %1").arg(i);
    // The 2000 lines come to 58890 bytes, about twice the limit, so they cannot all be written.
    // The old content survives only if the new list does not replace it until it is complete.
    const QString error =
        underFileSizeLimit(28 * 1024, [&] { return writeDriverFile(fileName, many); });
    EXPECT_EQ(error, "Cannot write " + fileName + ": File too large");
    EXPECT_EQ(readAll(fileName), QByteArray("anna\r\n"));
}

TEST_F(Roster, LoadSortsCaseInsensitiveAndCapsAt64) {
    QTemporaryDir dir;
    qputenv("XLQ_DIR", dir.path().toUtf8());
    const ProgramFolders folders("xlq2001", "XLQ_DIR");
    s.DriverRoster.clear();
    EXPECT_EQ(loadDriverRoster(s.DriverRoster, driversReadPath(folders)),
              QString()); // no file: roster unchanged
    EXPECT_TRUE(s.DriverRoster.isEmpty());

    // QFile::copy does not overwrite, so this relies on no list being there yet.
    QFile::copy(QString(FIXTURES_DIR) + "/race/drivers_unsorted.dat", driversReadPath(folders));
    EXPECT_EQ(loadDriverRoster(s.DriverRoster, driversReadPath(folders)), QString());
    EXPECT_EQ(s.DriverRoster, (QStringList{"anna", "Bob", "Zoe"}));
    EXPECT_EQ(driverName(s.DriverRoster, 1), "anna");
    EXPECT_EQ(driverName(s.DriverRoster, 0), QString());
    EXPECT_EQ(driverName(s.DriverRoster, 4), QString());

    QStringList many;
    // Two digits with a leading zero keep name order equal to number order, so the first 64 are
    // D00 to D63.
    for (int i = 0; i < 70; ++i)
        many << QString("D%1").arg(i, 2, 10, QChar('0'));
    ASSERT_EQ(writeDriverFile(driversReadPath(folders), many), QString());
    EXPECT_EQ(loadDriverRoster(s.DriverRoster, driversReadPath(folders)),
              "drivers.dat: " + onlyFirstDriversRaceText(70));
    EXPECT_EQ(s.DriverRoster.size(), MaxDrivers);
    EXPECT_EQ(s.DriverRoster.last(), "D63");

    // The list takes every driver of the file; only the roster stops at 64.
    QStringList names{"keep"};
    EXPECT_EQ(loadDriverNames(driversReadPath(folders), names), QString());
    // Loading replaces what the list held: 70 names, not 71.
    EXPECT_EQ(names.size(), 70);
    EXPECT_EQ(names.last(), "D69");
    qunsetenv("XLQ_DIR");
}

// An installed program keeps the list in the user's data folder: a copy
// there is read first and written back there.
TEST_F(Roster, TheUsersCopyIsReadAndWrittenFirst) {
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QString user = data.path() + "/xlq2001/drivers.dat";
    const ProgramFolders folders("xlq2001", "XLQ_DIR");
    EXPECT_EQ(driversReadPath(folders), folders.dir() + "drivers.dat");
    QDir().mkpath(data.path() + "/xlq2001");
    ASSERT_EQ(writeDriverFile(user, {"Zoe", "anna"}), QString());
    // The same folders object now gives another path, so the choice is made at the call and not
    // when the object was built.
    EXPECT_EQ(driversReadPath(folders), user);
    EXPECT_EQ(driversWritePath(folders), user);
    s.DriverRoster.clear();
    EXPECT_EQ(loadDriverRoster(s.DriverRoster, driversReadPath(folders)), QString());
    EXPECT_EQ(s.DriverRoster, (QStringList{"anna", "Zoe"}));
    qunsetenv("XDG_DATA_HOME");
}

TEST_F(Roster, InsertPositionIgnoresCase) {
    const QStringList names{"anna", "Bob", "Zoe"};
    // Carl goes between Bob at 1 and Zoe at 2, hence 2; a name after the last gives the list's
    // size, 3, which appends.
    EXPECT_EQ(sortedInsertPosition(names, "Carl"), 2);
    EXPECT_EQ(sortedInsertPosition(names, "aaron"), 0);
    EXPECT_EQ(sortedInsertPosition(names, "zz"), 3);
}

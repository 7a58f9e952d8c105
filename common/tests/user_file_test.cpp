/*
 * Checks the two ways to read a file under a size limit: readUserFile returns its bytes at once,
 * and UserFile::open hands back an opened file to stream from. Both report a refusal as a failure
 * kind with a readable reason.
 */
#include "common/user_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives an empty path when the file cannot be made. The file is closed on return, which flushes
// its bytes before the caller reads them.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

TEST(UserFileTest, ReadsARegularFileAndALinkToOne) {
    QTemporaryDir dir;
    // These bytes count 7 + 2 + 2 + 2 = 13, the limit used at the end of this test.
    const QString path = writeFile(dir, "a.tr3", "Plandor\r\n12\r\n");
    const QString link = dir.filePath("link.tr3");
    ASSERT_TRUE(QFile::link(path, link));
    for (const QString& name : {path, link}) {
        const UserFileBytes read = readUserFile(name, 100);
        EXPECT_TRUE(read.ok()) << name.toStdString();
        EXPECT_EQ(read.data, "Plandor\r\n12\r\n");
        EXPECT_EQ(read.reason, "");
    }
    // Exactly at the limit is still taken.
    EXPECT_TRUE(readUserFile(path, 13).ok());
}

TEST(UserFileTest, RefusesWhatIsNoFileOrTooLargeWithItsReason) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.tr3");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A pipe with no writer: the open must not wait for one.
    const UserFileBytes pipe = readUserFile(fifo, 100);
    EXPECT_EQ(pipe.failure, UserFile::Failure::NotRegular);
    EXPECT_EQ(pipe.reason, "Not a regular file");

    const UserFileBytes folder = readUserFile(dir.path(), 100);
    EXPECT_EQ(folder.failure, UserFile::Failure::Directory);
    EXPECT_EQ(folder.reason, "Is a directory");

    // This device never reaches an end, so it has to be refused by its kind and not by counting
    // bytes.
    EXPECT_EQ(readUserFile("/dev/zero", 100).failure, UserFile::Failure::NotRegular);

    const UserFileBytes missing = readUserFile(dir.filePath("missing.tr3"), 100);
    EXPECT_EQ(missing.failure, UserFile::Failure::System);
    // The system's error number is kept beside the text, so code can tell a missing file without
    // comparing words.
    EXPECT_EQ(missing.systemError, ENOENT);
    EXPECT_EQ(missing.reason, "No such file or directory");

    // One byte over the limit of 13, the closest case that must be refused.
    const QString big = writeFile(dir, "big.tr3", QByteArray(14, 'x'));
    const UserFileBytes tooLarge = readUserFile(big, 13);
    EXPECT_EQ(tooLarge.failure, UserFile::Failure::TooLarge);
    EXPECT_EQ(tooLarge.size, 14);
    EXPECT_EQ(tooLarge.reason, "File too large (14 bytes)");
    EXPECT_TRUE(tooLarge.data.isEmpty());
}

TEST(UserFileTest, AHugeSparseFileIsRefusedFromItsSizeUnread) {
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.tr3");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // More than a 32-bit int can hold (2147483647), so a size narrowed to int on the way would
    // show up here.
    constexpr qint64 threeGB = 3LL * 1024 * 1024 * 1024;
    if (!f.resize(threeGB))
        GTEST_SKIP() << "no sparse files here";
    f.close();
    const UserFile open = UserFile::open(path, 64 * 1024 * 1024);
    EXPECT_EQ(open.failure(), UserFile::Failure::TooLarge);
    EXPECT_EQ(open.size(), threeGB);
    EXPECT_EQ(open.reason(), "File too large (3221225472 bytes)");
}

TEST(UserFileTest, StreamsAnOpenedFile) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "picture.bmp", "BM0123456789");
    UserFile open = UserFile::open(path, 100);
    ASSERT_TRUE(open.isOpen());
    EXPECT_EQ(open.size(), 12);
    EXPECT_EQ(open.file().read(2), "BM");
    // Without going back to the start, readAll would give only the 10 bytes after "BM".
    EXPECT_TRUE(open.file().seek(0));
    EXPECT_EQ(open.file().readAll(), "BM0123456789");
}

TEST(UserFileTest, AnUnreadableFileGivesTheSystemsReason) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    QTemporaryDir dir;
    const QString path = writeFile(dir, "secret.tr3", "x");
    // Write permission alone shuts out even the owner's reading, so the open itself fails.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const UserFileBytes read = readUserFile(path, 100);
    EXPECT_EQ(read.failure, UserFile::Failure::System);
    EXPECT_EQ(read.reason, "Permission denied");
}

/*
 * Checks that saveFileSafely either replaces a file whole or leaves the old one as it was. It
 * returns an empty text on success and a reason on failure.
 */
#include "common/safe_save.h"
#include "common/testing/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The marker keeps a file that cannot be opened apart from an empty one.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

TEST(SafeSave, ReplacesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    EXPECT_EQ(saveFileSafely(path, "old contents"), QString());
    EXPECT_EQ(saveFileSafely(path, "new"), QString());
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.txt"});
}

// A disk that fills up while writing: the short file must not replace the
// old one, whether the failure comes before the write buffer is full or after.
TEST(SafeSave, AFullDiskKeepsTheOldFileAndSaysWhy) {
    for (const int size : {3000, 100000}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.txt");
        // The old 1500 bytes fit under the limit of 2000 and both new sizes exceed it, so a partly
        // written file could not pass for the old one.
        const QByteArray old(1500, 'o');
        ASSERT_EQ(saveFileSafely(path, old), QString());
        const QByteArray data(size, 'n');
        const QString reason = underFileSizeLimit(2000, [&] { return saveFileSafely(path, data); });
        EXPECT_EQ(reason, "File too large") << size;
        EXPECT_EQ(contents(path), old) << size;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.txt"}) << size;
    }
}

TEST(SafeSave, AFolderThatIsNotThereIsReported) {
    QTemporaryDir dir;
    // Only some reason is required here, not its wording.
    EXPECT_FALSE(saveFileSafely(dir.filePath("missing/a.txt"), "x").isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/a.txt")));
}

} // namespace

/*
 * Checks the reason given for six kinds of path, where an empty text means that the path passes. A
 * link is judged by the file it leads to.
 */
#include "common/regular_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(RegularFileTest, OnlyFilesAndMissingNamesPass) {
    QTemporaryDir dir;
    const QString file = dir.filePath("plain.tr3");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString fifo = dir.filePath("pipe.tr3");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath("link.tr3");
    ASSERT_TRUE(QFile::link(file, link));

    EXPECT_EQ(notRegularFileReason(file), "");
    EXPECT_EQ(notRegularFileReason(link), "");
    // A missing name passes too, so an empty reason does not prove that there is a file.
    EXPECT_EQ(notRegularFileReason(dir.filePath("missing.tr3")), "");
    EXPECT_EQ(notRegularFileReason(fifo), "Not a regular file");
    EXPECT_EQ(notRegularFileReason(dir.path()), "Is a directory");
    EXPECT_EQ(notRegularFileReason("/dev/null"), "Not a regular file");
}

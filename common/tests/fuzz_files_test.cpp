/*
 * Writes three inputs in turn under one name and reads each back, so a shorter or empty input must
 * leave nothing of the longer one before it.
 */
#include "common/testing/fuzz_files.h"

#include <QFileInfo>

#include <gtest/gtest.h>

TEST(FuzzFiles, EachInputReplacesTheLastInOneFolder) {
    const std::uint8_t first[] = {'a', 0, 'b', '\r', '\n'};
    const QString path = writeFuzzInput("input", first, sizeof first);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(path, fuzzFilePath("input"));
    EXPECT_EQ(QFileInfo(path).path(), QFileInfo(fuzzFilePath("other")).path());
    // The explicit length 5 keeps the zero byte; without it the expected text would end after "a".
    EXPECT_EQ(readFuzzFile(path), QByteArray("a\0b\r\n", 5));

    const std::uint8_t shorter[] = {'z'};
    EXPECT_EQ(writeFuzzInput("input", shorter, sizeof shorter), path);
    EXPECT_EQ(readFuzzFile(path), QByteArray("z"));
    EXPECT_EQ(writeFuzzInput("input", nullptr, 0), path);
    EXPECT_EQ(readFuzzFile(path), QByteArray());

    EXPECT_EQ(readFuzzFile(fuzzFilePath("never written")), std::nullopt);
    EXPECT_EQ(writeFuzzInput("no/such/folder", shorter, 1), QString());
}

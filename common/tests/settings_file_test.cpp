#include "common/settings_file.h"

#include "common/testing/fifo_file.h"
#include "common/testing/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whatever the file held before, a write that reached the disk is a success
// and what was set reads back.
TEST(SettingsFile, AWrittenFileIsASuccessWhateverItHeldBefore) {
    const struct {
        const char* name;
        QByteArray before;
    } cases[] = {
        {"missing", {}},
        {"empty", ""},
        {"valid", "[Track]\nLength=12\n"},
        {"junk", "\x01\x7f garbage without a key\n[unclosed\n\xff\xfe"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("sub/program.ini");
        if (!c.before.isNull()) {
            QDir().mkpath(dir.filePath("sub"));
            writeFile(path, c.before);
        }
        {
            SettingsFile file(path);
            file.setText("Track/Race Length", "7");
            file.setText("Track/Name", "a, b");
            EXPECT_EQ(file.save(), "") << c.name;
        }
        const SettingsFile again(path);
        EXPECT_EQ(again.text("Track/Race Length"), QString("7")) << c.name;
        EXPECT_EQ(again.text("Track/Name"), QString("a, b")) << c.name;
        EXPECT_EQ(again.text("Track/Missing"), std::nullopt) << c.name;
    }
}

TEST(SettingsFile, AFileThatCannotBeWrittenIsAFailure) {
    QTemporaryDir dir;
    // Its folder is a file.
    writeFile(dir.filePath("plain"), "x");
    SettingsFile blocked(dir.filePath("plain/program.ini"));
    blocked.setText("Track/Race Length", "7");
    EXPECT_EQ(blocked.save(), "Not a directory") << "the system's reason";

    // Junk that stays because the disk is full is still a failure.
    const QString path = dir.filePath("junk.ini");
    const QByteArray junk = "\x01 garbage without a key\n[unclosed\n";
    writeFile(path, junk);
    const QString result = underFileSizeLimit(8, [&] {
        SettingsFile file(path);
        file.setText("Track/Race Length", "7");
        return file.save();
    });
    EXPECT_FALSE(result.isEmpty());
    EXPECT_EQ(readFile(path), junk) << "the old file keeps its bytes";
}

// What is no settings file is not read: a file far too large (it would
// delay the start or exhaust the memory), a pipe (it would block), a folder.
// Saving replaces a file that is only too large, and writes into nothing
// else.
TEST(SettingsFile, WhatIsNoSettingsFileIsLeftUnread) {
    QTemporaryDir dir;
    const QString huge = dir.filePath("huge.ini");
    writeFile(huge, "[Track]\nRace%20Length=7\n");
    ASSERT_TRUE(QFile::resize(huge, SettingsFile::MaxBytes + 1));
    const FifoFile pipe(dir.filePath("pipe.ini"), "[Track]\nRace%20Length=7\n");
    ASSERT_TRUE(pipe.made());
    const QString folder = dir.filePath("folder.ini");
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        QString path;
        QString refusal;
        QString saved;
    } cases[] = {
        {huge,
         QString("%1 is too large (%2 bytes) to be a settings file.")
             .arg(huge)
             .arg(SettingsFile::MaxBytes + 1),
         ""},
        {pipe.path(), pipe.path() + " cannot be a settings file: Not a regular file.",
         "Not a regular file"},
        {folder, folder + " cannot be a settings file: Is a directory.", "Is a directory"},
    };
    for (const auto& c : cases) {
        SettingsFile file(c.path);
        EXPECT_EQ(file.refusal(), c.refusal);
        EXPECT_EQ(file.text("Track/Race Length"), std::nullopt) << c.path.toStdString();
        file.setText("Track/Name", "b");
        EXPECT_EQ(file.save(), c.saved) << c.path.toStdString();
    }
    EXPECT_EQ(readFile(huge), "[Track]\nName=b\n") << "replaced when saved";
    // A file within the cap is read.
    writeFile(huge, "[Track]\nRace%20Length=7\n");
    ASSERT_TRUE(QFile::resize(huge, SettingsFile::MaxBytes));
    EXPECT_EQ(SettingsFile(huge).refusal(), "");
}

// Each file is parsed from its own opened descriptor: files read one after
// the other (their descriptors reused) never show each other's values.
TEST(SettingsFile, EachFileReadsItsOwnValues) {
    QTemporaryDir dir;
    for (int i = 0; i < 3; ++i) {
        const QString path = dir.filePath(QString("program%1.ini").arg(i));
        writeFile(path, QString("[Track]\nRace%20Length=%1\n").arg(i).toUtf8());
        const SettingsFile file(path);
        EXPECT_EQ(file.refusal(), "");
        EXPECT_EQ(file.text("Track/Race Length"), QString::number(i));
    }
}

} // namespace

#include "common/settings_file.h"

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
            EXPECT_TRUE(file.save()) << c.name;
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
    EXPECT_FALSE(blocked.save());

    // Junk that stays because the disk is full is still a failure.
    const QString path = dir.filePath("junk.ini");
    const QByteArray junk = "\x01 garbage without a key\n[unclosed\n";
    writeFile(path, junk);
    const QString result = underFileSizeLimit(8, [&] {
        SettingsFile file(path);
        file.setText("Track/Race Length", "7");
        return file.save() ? QString("saved") : QString("failed");
    });
    EXPECT_EQ(result, "failed");
    EXPECT_EQ(readFile(path), junk) << "the old file keeps its bytes";
}

} // namespace

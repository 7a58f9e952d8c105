// Every file a user names, given as a 3 GB file: refused from its size,
// with its name and size, before a byte is read (reading one whole ran out
// of memory after a minute).
#include "race/driver_file.h"
#include "race/driver_roster.h"
#include "race/language/language_file.h"
#include "race/settings/settings_store.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

TEST(HugeFiles, EveryReaderRefusesAThreeGigabyteFileUnread) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("huge");
    {
        // Sparse: it takes no room on the disk.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (!f.resize(3LL * 1024 * 1024 * 1024))
            GTEST_SKIP() << "no sparse files here";
    }
    struct Case {
        const char* reader;
        std::function<QString()> read; // the message the reader gives
        QString message;
    };
    const std::vector<Case> cases{
        {"driver file",
         [&] {
             QStringList lines;
             return readDriverFile(path, lines);
         },
         path + " is too large (3221225472 bytes) to be a driver list."},
        {"driver list at start-up",
         [&] {
             QStringList roster{"kept"};
             const QString message = loadDriverRoster(roster, path);
             return roster == QStringList{"kept"} ? message : "the roster changed";
         },
         path + " is too large (3221225472 bytes) to be a driver list."},
        {"language file",
         [&] {
             QString message;
             return LanguageFile::load(path, &message).isEmpty() ? message : "captions read";
         },
         "The language file huge is too large (3221225472 bytes) to be a language file; the "
         "built-in captions are used."},
        {"settings file",
         [&] {
             QString refusal;
             xlqsettings::loadSettingsFile(path, &refusal);
             return refusal;
         },
         path + " is too large (3221225472 bytes) to be a settings file."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.read().toStdString(), c.message.toStdString()) << c.reader;
}

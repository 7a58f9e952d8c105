/*
 * Checks how ProgramFolders picks between the override folder, the program's folder and the user's
 * data folder. The fixture points the user's data at a temporary folder and clears the override
 * before each test. A test that needs the override must therefore set it before it makes its
 * ProgramFolders, which keeps the value it found then.
 */
#include "common/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Makes the parent folders too. A failed assertion here leaves only this helper, so the test that
// called it carries on.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

class ProgramFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared here as well as in TearDown, so a value set in the shell that starts the tests
        // cannot leak in.
        qunsetenv("SLOT_TEST_DIR");
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
    }
    void TearDown() override {
        qunsetenv("SLOT_TEST_DIR");
        qunsetenv("XDG_DATA_HOME");
    }
    QString user(const QString& name) const { return data.path() + "/slottest/" + name; }
    QTemporaryDir data;
};

TEST_F(ProgramFoldersTest, OverrideServesReadingAndWriting) {
    QTemporaryDir dir;
    qputenv("SLOT_TEST_DIR", dir.path().toUtf8());
    // A user copy is present as well, which shows that the override wins over it.
    touch(user("Stock.df3"));
    const ProgramFolders folder("slottest", "SLOT_TEST_DIR");
    EXPECT_EQ(folder.dir(), dir.path() + "/");
    EXPECT_EQ(folder.readPath("Stock.df3"), dir.path() + "/Stock.df3");
    EXPECT_EQ(folder.writePath("Stock.df3"), dir.path() + "/Stock.df3");
    EXPECT_EQ(folder.writableDir(), dir.path() + "/");
    // The variable was read when the folder was made: a window keeps it.
    qunsetenv("SLOT_TEST_DIR");
    EXPECT_EQ(folder.dir(), dir.path() + "/");
    EXPECT_EQ(folder.readPath("Stock.df3"), dir.path() + "/Stock.df3");
}

TEST_F(ProgramFoldersTest, UserCopyIsReadFirstAndKeptWritten) {
    const ProgramFolders folder("slottest", "SLOT_TEST_DIR");
    EXPECT_EQ(folder.dir(), QCoreApplication::applicationDirPath() + "/");
    EXPECT_EQ(folder.readPath("Stock.df3"), folder.dir() + "Stock.df3");
    // The test folder is writable, so writing stays beside the program.
    EXPECT_EQ(folder.writePath("Stock.df3"), folder.dir() + "Stock.df3");
    touch(user("Stock.df3"));
    EXPECT_EQ(folder.readPath("Stock.df3"), user("Stock.df3"));
    EXPECT_EQ(folder.writePath("Stock.df3"), user("Stock.df3"));
}

// An installed program: its folder cannot take files (here it is not even a
// folder, which also holds for a privileged user).
TEST_F(ProgramFoldersTest, AProgramFolderThatCannotBeWrittenSendsFilesToTheUser) {
    QTemporaryDir dir;
    touch(dir.filePath("program"));
    const ProgramFolders folder("slottest", "SLOT_TEST_DIR", dir.filePath("program"));
    EXPECT_EQ(folder.writePath("drivers.dat"), user("drivers.dat"));
    EXPECT_TRUE(QFileInfo(data.path() + "/slottest").isDir()) << "created for the file";
    EXPECT_EQ(folder.writableDir(), data.path() + "/slottest/");
    // The writePath call above made the user's folder but no file in it, so reading still points
    // at the program's folder until the touch below.
    EXPECT_EQ(folder.readPath("drivers.dat"), folder.dir() + "drivers.dat");
    touch(user("drivers.dat"));
    EXPECT_EQ(folder.readPath("drivers.dat"), user("drivers.dat"));
}

// Shipped files: the program folder's copy first, else the executable's;
// an absolute name is taken as it stands.
TEST_F(ProgramFoldersTest, ShippedFilesComeFromTheProgramFolderOrBesideTheExecutable) {
    // Here "over" plays the program folder through the variable, and "exe" plays the executable's
    // folder through the third argument.
    QTemporaryDir over, exe;
    qputenv("SLOT_TEST_DIR", over.path().toUtf8());
    const ProgramFolders folder("slottest", "SLOT_TEST_DIR", exe.path());
    touch(over.filePath("both.wav"));
    touch(exe.filePath("both.wav"));
    touch(exe.filePath("beside.wav"));
    touch(over.filePath("abs.lng"));
    const struct {
        QString name;
        QString expected;
    } cases[] = {
        {"both.wav", over.filePath("both.wav")},
        {"beside.wav", exe.filePath("beside.wav")},
        {"missing.wav", over.filePath("missing.wav")},
        {over.filePath("abs.lng"), over.filePath("abs.lng")},
    };
    // The name missing.wav is in neither folder and still gets a path in the program folder, so a
    // returned path is no proof that the file exists.
    for (const auto& c : cases)
        EXPECT_EQ(folder.shippedPath(c.name), c.expected) << c.name.toStdString();
}

} // namespace

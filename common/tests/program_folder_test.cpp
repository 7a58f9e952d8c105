/*
 * Checks which path ProgramDirs gives for reading and for writing a file, with environment
 * variables pointing it at temporary folders. The variables belong to the whole process, so each
 * test unsets the one it set before it ends.
 */
#include "model/app/program_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProgramDirs, OverrideServesReadingAndWriting) {
    QTemporaryDir dir;
    qputenv("PLANDOR_DIR", dir.path().toUtf8());
    EXPECT_EQ(ProgramDirs::programDir(), dir.path() + "/");
    EXPECT_EQ(ProgramDirs::readPath("Stock.df3"), dir.path() + "/Stock.df3");
    EXPECT_EQ(ProgramDirs::writePath("Stock.df3"), dir.path() + "/Stock.df3");
    qunsetenv("PLANDOR_DIR");
}

TEST(ProgramDirs, UserCopyIsReadFirst) {
    qunsetenv("PLANDOR_DIR");
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    EXPECT_EQ(ProgramDirs::programDir(), QCoreApplication::applicationDirPath() + "/");
    EXPECT_EQ(ProgramDirs::readPath("Stock.df3"), ProgramDirs::programDir() + "Stock.df3");
    // The test folder is writable, so writing stays beside the program.
    EXPECT_EQ(ProgramDirs::writePath("Stock.df3"), ProgramDirs::programDir() + "Stock.df3");
    QDir().mkpath(data.path() + "/plandor2000");
    QFile user(data.path() + "/plandor2000/Stock.df3");
    // An empty file is enough: once it exists, both paths move from the program's folder to the
    // user's, so a later write goes to the copy that is read.
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.close();
    EXPECT_EQ(ProgramDirs::readPath("Stock.df3"), data.path() + "/plandor2000/Stock.df3");
    EXPECT_EQ(ProgramDirs::writePath("Stock.df3"), data.path() + "/plandor2000/Stock.df3");
    qunsetenv("XDG_DATA_HOME");
}

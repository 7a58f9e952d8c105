#include "race/language/language_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LanguagePath : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("XLQ_DIR", dir.path().toUtf8());
        QDir(dir.path()).mkdir("sub");
        for (const char* name : {"es.lng", "sub/es.lng"}) {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    void TearDown() override { qunsetenv("XLQ_DIR"); }
    QTemporaryDir dir;
    // Made after SetUp has named the folder: it reads XLQ_DIR when made.
    ProgramFolders folders() const { return {"xlq2001", "XLQ_DIR"}; }
};

} // namespace

TEST_F(LanguagePath, OnlyOneBareNameOfTheProgramDirectory) {
    EXPECT_EQ(languageFilePath({"es.lng"}, folders()), dir.filePath("es.lng"));
    // A folder is named too, so that loading it says why it is no file.
    EXPECT_EQ(languageFilePath({"sub"}, folders()), dir.filePath("sub"));
    struct Case {
        QStringList arguments;
        const char* why;
    };
    const std::vector<Case> none{
        {{}, "no argument"},
        {{"es.lng", "es.lng"}, "two arguments"},
        {{"missing.lng"}, "no such file"},
        {{"sub/es.lng"}, "a path below the program directory"},
        {{dir.filePath("es.lng")}, "an absolute path"},
        {{"../" + QDir(dir.path()).dirName() + "/es.lng"}, "a path out and back in"},
        {{"sub\\es.lng"}, "a Windows path"},
        {{".."}, "the parent"},
        {{""}, "an empty name"},
    };
    for (const Case& c : none)
        EXPECT_EQ(languageFilePath(c.arguments, folders()), "") << c.why;
}

TEST(LanguageFileLines, NumberedFromZeroTakenAsTheyStand) {
    // Mixed line ends, an empty line, blanks kept, a Windows code page byte.
    const LanguageFile f = LanguageFile::fromBytes("zero\r\n &Uno \rdos\n\nCami\xF1n\r\n");
    EXPECT_EQ(f.lineCount(), 5);
    EXPECT_EQ(f.line(0), "zero");
    EXPECT_EQ(f.line(1), " &Uno ");
    EXPECT_EQ(f.line(2), "dos");
    EXPECT_EQ(f.line(3), "");
    EXPECT_EQ(f.line(4), QString::fromUtf8("Cami\xC3\xB1n"));
    EXPECT_EQ(f.line(5), std::nullopt) << "the last line end starts no line";
    // Control characters show as boxes in a caption: they are dropped.
    const LanguageFile c = LanguageFile::fromBytes("\tUno\x01 \x7F&Dos\x1B\r\n");
    EXPECT_EQ(c.line(0), "Uno &Dos");
    EXPECT_EQ(f.line(-1), std::nullopt);
    EXPECT_TRUE(LanguageFile::load("").isEmpty());
    EXPECT_TRUE(LanguageFile::load("/no/such/file.lng").isEmpty());
}

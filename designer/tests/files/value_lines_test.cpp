/*
 * Feeds byte strings to ValueLineReader and compares the values, the place of any damage and the
 * way reading ends, then compares the exact bytes ValueLineWriter builds. A read passes over lines
 * that begin with # and converts the next one, so values come back in file order and one read too
 * many or too few shifts what follows. Two endings are kept apart: ranOut() for a file that is too
 * short, and damagedLine() with damage() for a line that does not fit. After either one, readInt
 * gives 0.
 */
#include "files/value_lines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>

TEST(ValueLines, CommentsAreSkippedAndLineEndsRemoved) {
    ValueLineReader r("# head\r\n#\r\nfirst\r\n\r\n# a\n# b\nthird\nlast");
    EXPECT_TRUE(r.ReadValueLine());
    EXPECT_EQ(r.line(), "first");
    EXPECT_TRUE(r.ReadValueLine());
    EXPECT_EQ(r.line(), ""); // an empty value line is a value
    EXPECT_TRUE(r.ReadValueLine());
    EXPECT_EQ(r.line(), "third");
    EXPECT_TRUE(r.ReadValueLine());
    EXPECT_EQ(r.line(), "last");
    EXPECT_FALSE(r.ReadValueLine());
    EXPECT_EQ(r.line(), "");
}

TEST(ValueLines, EndOfFileKeepsTheLastCommentRead) {
    // The failed search for a value leaves line() on the comment it passed last, whereas a file
    // that ends in a value leaves it empty.
    ValueLineReader r("5\n# trailing comment\n");
    EXPECT_EQ(r.readInt(), 5);
    EXPECT_FALSE(r.ReadValueLine());
    EXPECT_EQ(r.line(), "# trailing comment");
    EXPECT_EQ(r.readInt(), 0);
    EXPECT_EQ(r.readString(), "");

    // A text missing at the end is empty, not the comment the file ended on.
    ValueLineReader text("5\n# trailing comment\n");
    EXPECT_EQ(text.readInt(), 5);
    EXPECT_EQ(text.readString(), "");
}

// A count is a whole number alone on its line, within what the file's kind
// holds; any other line damages the file there, and nothing is read after it.
TEST(ValueLines, CountsThatAreNoCountDamageTheFileAtTheirLine) {
    struct Case {
        const char* line;
        int count; // -1: damaged
    } cases[] = {{"12", 12}, {" 7\t", 7}, {"+3", 3},   {"0", 0},           {"32", 32},
                 {"33", -1}, {"-1", -1},  {"abc", -1}, {"", -1},           {"12.5", -1},
                 {"3x", -1}, {"1e2", -1}, {"- 3", -1}, {"99999999999", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ValueLineReader r(QByteArray("# head\r\n5\r\n# count\r\n") + c.line + "\r\n9\r\n");
        EXPECT_EQ(r.readInt(), 5);
        EXPECT_EQ(r.readCount(32), c.count < 0 ? 0 : c.count);
        EXPECT_FALSE(r.ranOut());
        if (c.count >= 0) {
            EXPECT_EQ(r.damagedLine(), 0);
            EXPECT_EQ(r.readInt(), 9);
            continue;
        }
        EXPECT_EQ(r.damagedLine(), 4);
        EXPECT_EQ(r.damage(), QString("\"%1\" is not a count from 0 to 32.").arg(c.line));
        EXPECT_TRUE(r.stopped());
        EXPECT_EQ(r.readInt(), 0); // the 9 is not read
        EXPECT_FALSE(r.ReadValueLine());
        // A damaged file has stopped but not run out, which lets a caller tell it from a short
        // one.
        EXPECT_FALSE(r.ranOut());
    }
    // A count the file no longer holds is no damage: the file ends early.
    ValueLineReader end("# only a comment\r\n");
    EXPECT_EQ(end.readCount(32), 0);
    EXPECT_TRUE(end.ranOut());
    EXPECT_EQ(end.damagedLine(), 0);
}

TEST(ValueLines, ValuesLeftOverAfterTheEndDamageTheFile) {
    ValueLineReader more("1\r\n# trailing comment\r\n\r\n0\r\n");
    EXPECT_EQ(more.readInt(), 1);
    more.expectEnd();
    EXPECT_EQ(more.damagedLine(), 4);
    EXPECT_EQ(more.damage(), "\"0\" follows its last value.");

    // Blank lines and comments after the last value hold nothing.
    ValueLineReader clean("1\r\n# trailing comment\r\n\r\n \t\r\n");
    EXPECT_EQ(clean.readInt(), 1);
    clean.expectEnd();
    EXPECT_FALSE(clean.stopped());
}

TEST(ValueLines, LongLinesAreReadWhole) {
    const QByteArray longText(300, 'x');
    // Were a long line read in pieces, the rest of the comment would come back as a value of its
    // own, and the rest of the text in place of 42.
    ValueLineReader r("#" + longText + "\r\n" + longText + "\r\n42\r\n");
    EXPECT_EQ(r.readString(), QString(longText));
    EXPECT_EQ(r.readInt(), 42);
    const QByteArray exact79(79, 'y');
    ValueLineReader r2(exact79 + "\n7\n");
    EXPECT_EQ(r2.readString(), QString(exact79));
    EXPECT_EQ(r2.readInt(), 7);
}

TEST(ValueLines, TextsFromOlderFilesKeepTheirCharacters) {
    // The lone byte BA is not valid UTF-8 and is read as the character U+00BA, while C3 9F is
    // valid and becomes one sharp s. The literal is split because the e would otherwise count as a
    // further hex digit of the escape.
    ValueLineReader r("Curva 45\xBA\r\nStra\xC3\x9F"
                      "e\r\n");
    const QString old = r.readString();
    EXPECT_EQ(old, QString::fromUtf8("Curva 45\xC2\xBA"));
    EXPECT_EQ(r.readString(), QString::fromUtf8("Stra\xC3\x9F"
                                                "e"));
    // Writing is in UTF-8 whatever the source was, so the single byte BA becomes C2 BA.
    ValueLineWriter w;
    w.writeString(old);
    EXPECT_EQ(w.data(), "Curva 45\xC2\xBA\r\n");
}

TEST(ValueLines, NumbersReadTheirLeadingNumber) {
    // A number too large is held at the nearest int limit, not wrapped, and a sign must touch its
    // digits. The lowest int is written as a subtraction because 2147483648 does not fit an int.
    struct IntCase {
        const char* text;
        int value;
    } ints[] = {{"42", 42},
                {"  -17abc", -17},
                {"+8", 8},
                {"abc", 0},
                {"", 0},
                {"12.9", 12},
                {"\t3", 3},
                {"- 3", 0},
                {"99999999999", 2147483647},
                {"-99999999999", -2147483647 - 1}};
    for (const IntCase& c : ints)
        EXPECT_EQ(parseInt(c.text), c.value) << c.text;

    // The longest valid start counts: 1e lacks exponent digits and gives 1, and 0x10 stops at the
    // x and gives 0. Results stay finite, with 1e999 held at DBL_MAX.
    struct RealCase {
        const char* text;
        double value;
    } reals[] = {{"12.500000", 12.5}, {"-2.54", -2.54},    {" 1e3x", 1000.0}, {"1e", 1.0},
                 {".5", 0.5},         {"5.", 5.0},         {"inf", 0.0},      {"nan", 0.0},
                 {"0x10", 0.0},       {"abc", 0.0},        {"-", 0.0},        {"1e-999", 0.0},
                 {"1e999", DBL_MAX},  {"-1e999", -DBL_MAX}};
    for (const RealCase& c : reals)
        EXPECT_DOUBLE_EQ(parseReal(c.text), c.value) << c.text;
}

TEST(ValueLines, WritingIgnoresTheLocale) {
    // German numbers use a decimal comma, which a locale-dependent format would put into the file.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    ValueLineWriter w;
    w.writeReal(12.5);
    w.writeReal(-2.54);
    w.writeInt(-3);
    // A line break inside a text would start a second value line, so it becomes a space. A leading
    // # gets a space in front, or the reader would skip the text as a comment.
    w.writeString("two\nlines");
    w.writeString("#3 on the list");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(w.data(), "12.500000\r\n-2.540000\r\n-3\r\ntwo lines\r\n #3 on the list\r\n");
}

TEST(ValueLines, FailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\r\n");
    }
    ValueLineWriter w;
    w.writeString("new");
    // The result is the error text, empty on success. The failed attempt leaves the writer's data
    // in place, so the second save can still write it.
    EXPECT_EQ(w.saveTo(dir.filePath("missing/sub/x.txt")), "Cannot create file " +
                                                               dir.filePath("missing/sub/x.txt") +
                                                               ": No such file or directory !");
    EXPECT_EQ(w.saveTo(path), "");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "new\r\n");
}

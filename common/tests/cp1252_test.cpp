/*
 * Checks the conversion between code page 1252 bytes and QString in both directions, and the
 * reader that accepts either UTF-8 or that code page.
 */
#include "common/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, RoundTripsItsTable) {
    const QByteArray bytes("Curva \x80 \x93x\x94 \xF1\xE1 \x8A");
    const QString text = fromCp1252(bytes);
    EXPECT_EQ(text, QString::fromUtf8("Curva € “x” ñá Š"));
    EXPECT_EQ(toCp1252(text), bytes);
    EXPECT_EQ(toCp1252(QString::fromUtf8("中")), QByteArray("?"));
    EXPECT_EQ(toCp1252(QString::fromUtf8("a😀b")), QByteArray("a?b")) << "one ? a character";
    // Undefined bytes pass through unchanged.
    EXPECT_EQ(toCp1252(fromCp1252(QByteArray("\x81\x9D"))), QByteArray("\x81\x9D"));
}

TEST(Cp1252, OlderTextsAreReadInTheCodePageAndUtf8AsItIs) {
    // A lone 0x92 is not valid UTF-8, so the text is read in the code page, where it is a curly
    // apostrophe.
    EXPECT_EQ(fromUtf8OrCp1252("Bob\x92s"), QString::fromUtf8("Bob’s"));
    EXPECT_EQ(fromUtf8OrCp1252("\x80 \xE9t\xE9"), QString::fromUtf8("€ été"));
    EXPECT_EQ(fromUtf8OrCp1252("Bob’s été"), QString::fromUtf8("Bob’s été"));
    EXPECT_EQ(fromUtf8OrCp1252(""), QString());
}

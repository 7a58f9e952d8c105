/*
 * Checks how numbers are turned into text and read back. Reals are written with at most fifteen
 * significant digits and the separator asked for, while reading takes a point or a comma and
 * refuses anything that is not one whole number. The last test changes the default locale, which
 * the whole process shares, and has to put it back.
 */
#include "files/real_format.h"

#include <QLocale>

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

TEST(RealFormat, GeneralFormatWithFifteenDigits) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {1600.0, "1600"},
        {-250.0, "-250"},
        {0.5, "0.5"},
        {std::numbers::pi / 4, "0.785398163397448"},
        {5.49778714378214, "5.49778714378214"},
        {2.44929359829471e-14, "2.44929359829471E-14"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E15"},
        {1e20, "1E20"},
        {0.1 + 0.2, "0.3"},
        {2100.5, "2100.5"},
    };
    // The sum 0.1 + 0.2 is stored as 0.30000000000000004 and becomes 0.3 at fifteen digits. A
    // number with sixteen digits before the separator no longer fits and goes to the exponent
    // form.
    for (const Case& c : cases)
        EXPECT_EQ(formatReal(c.value, '.'), QByteArray(c.text)) << c.text;
    EXPECT_EQ(formatReal(2100.5, ','), QByteArray("2100,5"));
    EXPECT_EQ(formatReal(2.5e-9, ','), QByteArray("2,5E-9"));
}

TEST(RealFormat, ReadsEitherSeparatorAndRefusesJunk) {
    double v = -1;
    EXPECT_TRUE(parseReal("0.785398163397448", v));
    EXPECT_DOUBLE_EQ(v, 0.785398163397448);
    EXPECT_TRUE(parseReal("0,5", v));
    EXPECT_EQ(v, 0.5);
    EXPECT_TRUE(parseReal(" -2,44929359829471E-14 ", v));
    EXPECT_DOUBLE_EQ(v, -2.44929359829471e-14);
    EXPECT_TRUE(parseReal("1600", v));
    EXPECT_EQ(v, 1600);
    for (const char* bad :
         {"", "-", "abc", "1.2.3", "1,2.3", "1e", "1e400", "inf", "nan", "1 2", "0x10"})
        EXPECT_FALSE(parseReal(bad, v)) << bad;
    // Every real the writer makes reads back exactly.
    for (double x : {std::numbers::pi / 8, 1234.5678, -0.001, 3.0e-12, 7.0e17})
        for (char sep : {'.', ','}) {
            ASSERT_TRUE(parseReal(formatReal(x, QChar(sep)), v));
            // Rounding to fifteen digits moves a value by at most 5e-15 of its size, so this
            // margin covers it.
            EXPECT_NEAR(v, x, std::fabs(x) * 1e-14);
        }
}

TEST(RealFormat, Integers) {
    int v = 0;
    EXPECT_TRUE(parseInt("-12", v));
    EXPECT_EQ(v, -12);
    EXPECT_TRUE(parseInt(" 7 ", v));
    EXPECT_EQ(v, 7);
    // 99999999999 is well formed but larger than a 32-bit int holds, so it is refused too.
    for (const char* bad : {"", "1.0", "x", "99999999999", "--1", "1a"})
        EXPECT_FALSE(parseInt(bad, v)) << bad;
}

TEST(RealFormat, RegionalSeparatorFollowsTheLocale) {
    const QLocale before;
    const struct {
        QLocale::Language language;
        QLocale::Territory territory;
        char separator;
    } cases[] = {{QLocale::German, QLocale::Germany, ','},
                 {QLocale::English, QLocale::UnitedStates, '.'},
                 {QLocale::Arabic, QLocale::Egypt, '.'}}; // neither ',' nor '.'
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.language, c.territory));
        EXPECT_EQ(regionalDecimalSeparator(), QChar(c.separator)) << c.separator;
    }
    QLocale::setDefault(before);
}

#include "common/number_text.h"

#include <clocale>
#include <gtest/gtest.h>

TEST(NumberText, FixedDecimalsWithAPointInEveryLocale) {
    // A comma locale when the system has one; the text must not follow it.
    const char* comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {40.5, 6, "40.500000"}, {-7, 6, "-7.000000"}, {0.125, 2, "0.12"},
        {1.005, 2, "1.00"},     {2.5, 0, "2"},        {1e20, 1, "100000000000000000000.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixedText(c.value, c.decimals), QByteArray(c.text)) << c.text;
    if (comma)
        std::setlocale(LC_NUMERIC, "C");
}

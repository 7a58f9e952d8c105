/*
 * Checks the texts made from millisecond times and the padding of sort keys, at the values where
 * their form changes.
 */
#include "timing/time_text.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

// Minutes and hours appear only once reached, as 59999 and 60000 show, and hours may outgrow two
// digits.
TEST(TimeText, FormatLapTimeChoosesItsFields) {
    const std::pair<qint64, const char*> cases[] = {
        {83456, "01.23.456"},
        {5123, "05.123"},
        {0, "00.000"},
        {59999, "59.999"},
        {60000, "01.00.000"},
        {3600000, "01.00.00.000"},
        {3723004, "01.02.03.004"},
        {100 * 3600000LL + 1, "100.00.00.001"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(FormatLapTime(ms), QString::fromLatin1(text)) << ms;
}

// Zeros go on the left, so padded numbers sort as text in numeric order; longer keys are never
// cut.
TEST(TimeText, PadSortKeyFillsToNineCharacters) {
    EXPECT_EQ(PadSortKey("1234"), "000001234");
    EXPECT_EQ(PadSortKey(""), "000000000");
    EXPECT_EQ(PadSortKey("123456789"), "123456789");
    EXPECT_EQ(PadSortKey("1234567890"), "1234567890");
}

TEST(TimeText, SecondsAlwaysUseAPoint) {
    // The lap lists go unquoted into comma-separated files.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because the next setlocale call may overwrite the string that old points to.
    const std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(FormatSeconds(0), " 0.000");
    EXPECT_EQ(FormatSeconds(10666), " 10.666");
    EXPECT_EQ(FormatSeconds(99999), " 99.999");
    EXPECT_EQ(FormatSeconds(5), " 0.005");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

} // namespace

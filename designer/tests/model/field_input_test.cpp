/*
 * Checks how typed field texts become values or are refused. The numeric readers give a value for
 * text they can use, zero for text that holds no number, and nullopt for a result out of range, so
 * callers can tell a zero from a refusal. LineTextRefusal answers with a message instead, empty
 * when the text may be stored.
 */
#include "model/library/field_input.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

TEST(FieldInput, RealsAreLeadingNumbersAndFinite) {
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"12.5", 12.5f},        {"  -2.54cm", -2.54f},
        {"abc", 0.0f},          {"", 0.0f},
        {"1e3", 1000.0f},       {"3.4e38", 3.4e38f},
        {"1e39", std::nullopt}, {"-1e39", std::nullopt},
        {"inf", std::nullopt},  {" -Infinity", std::nullopt},
        {"NaN", std::nullopt},  {"1e999", std::nullopt},
        {"1e-999", 0.0f},
    };
    // Comparing optionals keeps 0 apart from nullopt: "1e-999" underflows to 0 and is accepted,
    // while "1e39" exceeds the float range and is refused.
    for (const auto& c : cases)
        EXPECT_EQ(ReadTypedReal(c.text), c.value) << c.text;
}

TEST(FieldInput, IntegersAndTruncatedCounts) {
    EXPECT_EQ(ReadTypedInt("12"), 12);
    EXPECT_EQ(ReadTypedInt("12.9"), 12);
    // The integer reader stops at the "e"; ReadTypedTruncated below parses a real first and so
    // gets 1000 from the same text.
    EXPECT_EQ(ReadTypedInt("1e3"), 1);
    EXPECT_EQ(ReadTypedInt("x"), 0);
    EXPECT_EQ(ReadTypedInt("-7"), -7);
    EXPECT_EQ(ReadTypedInt("2147483647"), INT_MAX);
    EXPECT_EQ(ReadTypedInt("-2147483648"), INT_MIN);
    EXPECT_EQ(ReadTypedInt("2147483648"), std::nullopt);
    EXPECT_EQ(ReadTypedInt("99999999999999999999"), std::nullopt);

    EXPECT_EQ(ReadTypedTruncated("12.9"), 12);
    EXPECT_EQ(ReadTypedTruncated("-1.5"), -1);
    EXPECT_EQ(ReadTypedTruncated("1e3"), 1000);
    EXPECT_EQ(ReadTypedTruncated("3e9"), std::nullopt);
    EXPECT_EQ(ReadTypedTruncated("nan"), std::nullopt);
}

TEST(FieldInput, AnglesInQuarterDegreesWithinTheirRange) {
    EXPECT_EQ(ReadTypedAngle("22.5", LowestCurveAngle), 90);
    EXPECT_EQ(ReadTypedAngle("22.6", LowestCurveAngle), 90); // 90.4 truncated
    // 359.75 * 4 = 1439 is the last step below a full turn; 360 would give 1440 and is refused,
    // not wrapped to 0.
    EXPECT_EQ(ReadTypedAngle("359.75", LowestCurveAngle), 1439);
    EXPECT_EQ(ReadTypedAngle("360", LowestCurveAngle), std::nullopt);
    EXPECT_EQ(ReadTypedAngle("-0.2", LowestCurveAngle), 0); // -0.8 truncates to 0
    EXPECT_EQ(ReadTypedAngle("-1", LowestCurveAngle), std::nullopt);
    EXPECT_EQ(ReadTypedAngle("-359.75", LowestFreeformAngle), -1439);
    EXPECT_EQ(ReadTypedAngle("-360", LowestFreeformAngle), std::nullopt);
    EXPECT_EQ(ReadTypedAngle("1e30", LowestFreeformAngle), std::nullopt);
    EXPECT_EQ(ReadTypedAngle("inf", LowestFreeformAngle), std::nullopt);
}

TEST(FieldInput, TextsThatWouldBreakTheLineFilesAreRefused) {
    for (const char* bad : {"#C1", "#", "two\nlines", "cr\rhere"})
        EXPECT_FALSE(LineTextRefusal(bad).isEmpty()) << bad;
    // A "#" counts only as the very first character, so one leading space is enough to make " #1"
    // acceptable.
    for (const char* good : {"", "C#1", " #1", "Curve 22.5"})
        EXPECT_EQ(LineTextRefusal(good), "") << good;
}

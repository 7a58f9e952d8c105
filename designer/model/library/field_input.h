#pragma once

#include <QString>

#include <optional>

// Numbers and texts that the user types into the designer's fields.
//
// A number is read like the C library's decimal conversion: the leading
// decimal number counts, the rest of the text is ignored, and a text without
// a number reads as 0. Infinities, NaN and values beyond the range of the
// field are refused (nullopt) so that the caller keeps the old value: they
// would reach the drawing and the table-indexed geometry otherwise.

// A length or factor held in a 32-bit float.
[[nodiscard]] std::optional<float> ReadTypedReal(const QString& text);
// A count typed as a number and truncated toward zero (12.9 gives 12).
[[nodiscard]] std::optional<int> ReadTypedTruncated(const QString& text);
// An integer: the leading digits only (12.9 gives 12, 1e3 gives 1).
[[nodiscard]] std::optional<int> ReadTypedInt(const QString& text);
// An angle typed in degrees, held in quarter degrees truncated toward zero;
// refused outside lowest..1439 quarter degrees.
[[nodiscard]] std::optional<int> ReadTypedAngle(const QString& text, int lowest);

// Curve angles turn forward only; freeform parts may turn either way.
constexpr int LowestCurveAngle = 0;
constexpr int LowestFreeformAngle = -1439;

// Library and design texts are stored one per line in files whose lines
// beginning with "#" are comments: a text that begins with "#" or holds a line
// break would shift every later value. Returns the message that refuses such
// a text, empty when the text can be stored.
[[nodiscard]] QString LineTextRefusal(const QString& text);
// A brand code must also name something: blanks alone are refused.
[[nodiscard]] QString BrandCodeRefusal(const QString& code);

// A real in fixed notation with the given decimals ("%-1.4f"), in the C
// locale.
QString FixedText(double value, int decimals);

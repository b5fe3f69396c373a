#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vell {

/// General format with 15 significant digits: plain notation for 0 and magnitudes from
/// 0.0001 up to below 1E15, else scientific ("1E15", "-2.5E-7"); trailing zeros and an
/// unneeded separator are dropped.
std::string NumEditFormat(double value, char decimalSeparator);

/// The whole text as a number, or nothing. Surrounding spaces, a sign, the given decimal
/// separator and an exponent ("1e3") are allowed; infinities and NaN are not numbers.
std::optional<double> TextToNumber(std::string_view text, char decimalSeparator);

enum class IntRounding { HalfToEven, TowardZero };

/// The value as a 32-bit integer, clamped to the type's range.
std::int32_t NumberToInt(double value, IntRounding rounding);

}  // namespace vell

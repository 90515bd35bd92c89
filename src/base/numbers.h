#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/namespaces.h"

namespace Base {

/// Truncates toward zero and saturates at the type's limits; NaN gives 0.
int ToInt(double value);
int64_t ToInt64(double value);

/// Rounds to `decimals` places, halves to the even neighbour.
double Round(double value, int decimals = 0);
int RoundToInt(double value);

/// Read a whole text as one number with an optional sign; white space around it is allowed. The
/// decimal point is "." in every locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Reads "true" or "false" in any letter case; white space around it is allowed.
std::optional<bool> ParseBool(std::string_view text);

/// The shortest text that reads back as `value`: "2", "0.25", "1E+21", "NaN", "-Infinity".
std::string FormatNumber(double value);

}  // namespace Base

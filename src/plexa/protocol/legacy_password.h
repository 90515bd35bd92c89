#pragma once

#include <string>

namespace Quendry {

/// The password as the sign-in's `LegacyPassword` field wants it: enciphered like a stored setting.
std::string LegacyPassword(const std::string& password);

}  // namespace Quendry

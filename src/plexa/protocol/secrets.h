#pragma once

#include <string>
#include <string_view>

namespace Quendry {

/// Replaces the values of passwords, session ids, verification codes and customer keys in a JSON
/// text by "***". The error log is mailed and uploaded, so whatever may reach it from a request or
/// a reply passes through here. The text need not be well-formed or whole.
std::string MaskSecrets(std::string_view text);

}  // namespace Quendry

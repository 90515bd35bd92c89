#pragma once

#include <string>
#include <string_view>

namespace Quendry {

/// The name under which a translated recording of `words` is filed: the words in lower case, with
/// the accented letters of Latin-1 made plain.
std::string SpokenName(std::string_view words);

}  // namespace Quendry

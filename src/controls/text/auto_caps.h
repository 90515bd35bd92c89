#pragma once

#include <string_view>

#include "controls/text/text_box_type.h"

namespace Quendry {

/// Whether a letter typed at `caret` is due to be a capital.
bool IsCapitalDue(KeyboardAutoCaps rule, std::u16string_view text, size_t caret);

}  // namespace Quendry

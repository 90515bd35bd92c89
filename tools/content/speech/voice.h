#pragma once

#include <array>
#include <string_view>

#include "content/core/source_error.h"

namespace Content {

/// The two narrators.
enum class Voice { Lessa, Tovin };

inline constexpr std::array AllVoices = {Voice::Lessa, Voice::Tovin};

/// The narrator's name, as the program's files and folders spell it.
std::string_view NameOf(Voice voice);

/// The narrator of that name. Throws `SourceError` for any other name.
Voice ParseVoice(std::string_view name, const SourceLocation& where);

}  // namespace Content

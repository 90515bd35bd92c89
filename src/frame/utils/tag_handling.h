#pragma once

#include <string>

namespace Quendry::TagHandling {

enum class TagValue { None, BoldOn, BoldOff, ItalicOn, ItalicOff, SuperscriptOn, SuperscriptOff };

/// Takes the next piece off the front of `text`: either one bold, italic or superscript tag, which
/// is returned and leaves `first` empty, or the plain run up to the next tag, which goes to
/// `first`.
TagValue BreakOnTag(std::string& text, std::string& first);

}  // namespace Quendry::TagHandling

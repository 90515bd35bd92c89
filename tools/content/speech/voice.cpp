/*
 * Turns voices into names and back; `ParseVoice` wants the exact spelling, capital included, and
 * throws at `where` for anything else.
 */
#include "content/speech/voice.h"

#include <fmt/core.h>

namespace Content {

std::string_view NameOf(Voice voice) {
  return voice == Voice::Lessa ? "Lessa" : "Tovin";
}

Voice ParseVoice(std::string_view name, const SourceLocation& where) {
  for (Voice voice : AllVoices) {
    if (name == NameOf(voice)) return voice;
  }
  throw SourceError(where, fmt::format("the narrators are Lessa and Tovin, not \"{}\"", name));
}

}  // namespace Content

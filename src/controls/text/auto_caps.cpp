#include "controls/text/auto_caps.h"

namespace Quendry {
namespace {

constexpr std::u16string_view Blanks = u" \n";
constexpr std::u16string_view EndOfSentence = u".!?";

bool EndsWithOneOf(std::u16string_view text, std::u16string_view characters) {
  return !text.empty() && characters.find(text.back()) != std::u16string_view::npos;
}

bool FollowsSentence(std::u16string_view before) {
  if (!EndsWithOneOf(before, Blanks)) return false;
  while (EndsWithOneOf(before, Blanks)) before.remove_suffix(1);
  return EndsWithOneOf(before, EndOfSentence);
}

}  // namespace

bool IsCapitalDue(KeyboardAutoCaps rule, std::u16string_view text, size_t caret) {
  const std::u16string_view before = text.substr(0, caret);
  switch (rule) {
    case KeyboardAutoCaps::FirstLetter:
      return text.empty();
    case KeyboardAutoCaps::FirstAfterSpace:
      return before.empty() || EndsWithOneOf(before, Blanks);
    case KeyboardAutoCaps::FirstAfterPunctuation:
      return before.empty() || FollowsSentence(before);
    case KeyboardAutoCaps::CapsOnly:
      return true;
    default:
      return false;
  }
}

}  // namespace Quendry

/*
 * Turns a caller's text into the valid UTF-8, style ranges and pictures that shaping works from.
 * The constructor walks the source once from front to back, trying a tag first when markup is on
 * and a character otherwise. Both readers change the same object and return how many source bytes
 * they used up. Ranges and pictures take their offsets from the text's current length, so they
 * must be recorded in step with the appending.
 */
#include "engine/text/styled_text.h"

#include <glib.h>

#include <ranges>

#include "engine/text/font_face.h"
#include "engine/text/text_layout.h"

namespace Engine {
namespace {

constexpr std::string_view ReplacementCharacter = "\uFFFD";
constexpr std::string_view PicturePlaceholder = "\uFFFC";
constexpr size_t StillOpen = std::string::npos;

struct Tag {
  StyledText::Effect effect;
  std::string_view on;
  std::string_view off;
};

constexpr Tag Tags[] = {{StyledText::Effect::Bold, "<b>", "</b>"},
                        {StyledText::Effect::Italic, "<i>", "</i>"},
                        {StyledText::Effect::Superscript, "<sup>", "</sup>"}};

// Ends the newest open range of the effect, so nested tags pair from the inside out. A closing tag
// with nothing open changes nothing, yet is still left out of the text.
void CloseRange(StyledText& styled, StyledText::Effect effect) {
  for (StyledText::Range& range : std::views::reverse(styled.ranges)) {
    if (range.effect == effect && range.end == StillOpen) {
      range.end = styled.text.size();
      return;
    }
  }
}

/// Applies the tag that `rest` begins with, and gives its length; 0 when there is none.
size_t ReadTag(StyledText& styled, std::string_view rest) {
  for (const Tag& tag : Tags) {
    if (rest.starts_with(tag.on)) {
      styled.ranges.push_back({tag.effect, styled.text.size(), StillOpen});
      return tag.on.size();
    }
    if (rest.starts_with(tag.off)) {
      CloseRange(styled, tag.effect);
      return tag.off.size();
    }
  }
  return 0;
}

/// Appends the character that `rest` begins with, and gives its length in bytes.
size_t ReadCharacter(StyledText& styled, std::string_view rest, const FontFace* face) {
  const gunichar character = g_utf8_get_char_validated(rest.data(), std::ssize(rest));
  // GLib reports broken or cut-off sequences as values that fail this validation. One byte is used
  // up per replacement, so reading resumes at the very next byte.
  if (character == 0 || !g_unichar_validate(character)) {
    styled.text += ReplacementCharacter;
    return 1;
  }
  const size_t length = g_unichar_to_utf8(character, nullptr);
  if (auto picture = face != nullptr ? face->PictureFor(character) : nullptr) {
    const size_t begin = styled.text.size();
    styled.text += PicturePlaceholder;
    styled.pictures.push_back({std::move(picture), begin, styled.text.size()});
  } else {
    styled.text += rest.substr(0, length);
  }
  return length;
}

}  // namespace

StyledText::StyledText(std::string_view source, const TextStyle& style) {
  constexpr size_t SurrogatePairBytes = 4;
  int index = 0;
  while (!source.empty()) {
    size_t length = style.markup ? ReadTag(*this, source) : 0;
    if (length > 0) {
      index += static_cast<int>(length);
    } else {
      length = ReadCharacter(*this, source, style.face.get());
      // Gives each byte just appended the index of its source character: in "<b>é" both bytes of
      // the é get 3.
      sourceIndex.resize(text.size(), index);
      index += length == SurrogatePairBytes ? 2 : 1;
    }
    source.remove_prefix(length);
  }
  sourceIndex.push_back(index);

  for (Range& range : ranges) {
    if (range.end == StillOpen) range.end = text.size();
  }
}

}  // namespace Engine

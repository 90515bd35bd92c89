#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;
struct TextStyle;

/// A caller's text made fit for shaping: valid UTF-8, with markup turned into ranges and the
/// characters of a picture font into placeholders. For use inside the text engine only.
struct StyledText {
  enum class Effect { Bold, Italic, Superscript };

  /// Offsets here are bytes of `text`.
  struct Range {
    Effect effect;
    size_t begin;
    size_t end;
  };

  struct Picture {
    std::shared_ptr<Texture> texture;
    size_t begin;
    size_t end;
  };

  StyledText(std::string_view source, const TextStyle& style);

  std::string text;
  std::vector<Range> ranges;
  std::vector<Picture> pictures;
  /// For each byte of `text` and for its end: the UTF-16 index in the caller's text.
  std::vector<int> sourceIndex;
};

}  // namespace Engine

#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class FontFace;
struct ShapedText;

/// The height of a line in font sizes. It is the same for every face.
inline constexpr double LineHeightInEm = 1.2;

enum class TextAlign { Left, Center, Right };

/// How much of the room that a text leaves in its box lies to its left.
constexpr double AlignedOffset(TextAlign align, double room) {
  if (align == TextAlign::Left) return 0;
  return align == TextAlign::Center ? room / 2 : room;
}

struct TextStyle {
  /// Null stands for the system's sans-serif.
  std::shared_ptr<FontFace> face;
  /// The em size in layout units.
  double size = 14;
  bool bold = false;
  bool italic = false;
  /// How shorter lines sit against the widest one.
  TextAlign align = TextAlign::Left;
  /// Whether <b>, <i> and <sup> with their closing tags switch styles instead of being shown.
  bool markup = false;

  bool operator==(const TextStyle&) const = default;
};

struct TextLine {
  /// The index of the line's first character in the text, in UTF-16 units.
  int start = 0;
  /// The distance down from the top of the text.
  double top = 0;
  double height = 0;
  /// The gap to the next line.
  double leading = 0;
  double width = 0;
};

/// A text broken into lines and shaped, ready to be measured and drawn. It never changes.
class TextLayout {
 public:
  TextLayout(std::vector<TextLine> lines, std::unique_ptr<ShapedText> shaped);
  ~TextLayout();

  /// The width of the widest line. Trailing blanks count, except where a line was wrapped.
  double Width() const { return _width; }
  double Height() const { return _lines.back().top + _lines.back().height; }
  /// Never empty: an empty text has one line.
  const std::vector<TextLine>& Lines() const { return _lines; }

  /// What `DrawText` draws.
  const ShapedText& Shaped() const { return *_shaped; }

 private:
  std::vector<TextLine> _lines;
  double _width = 0;
  std::unique_ptr<ShapedText> _shaped;
};

/// Lays out UTF-8 text in layout units; the result does not depend on the window's size. LF and
/// CR LF break lines. Unless `wrapWidth` is negative, lines also wrap at it, between words where
/// possible and else between characters. Recent results are cached, so asking again is cheap.
std::shared_ptr<const TextLayout> LayOutText(std::string_view text, const TextStyle& style,
                                             double wrapWidth = -1);

}  // namespace Engine

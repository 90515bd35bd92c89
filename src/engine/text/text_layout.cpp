#include "engine/text/text_layout.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/text/shaped_text.h"
#include "engine/text/text_shaper.h"

namespace Engine {
namespace {

constexpr double MinSize = 1;
constexpr double MaxSize = 2000;

struct Request {
  std::string text;
  TextStyle style;
  double wrapWidth;

  bool operator==(const Request&) const = default;
};

struct RequestHash {
  size_t operator()(const Request& request) const {
    const std::hash<double> hashNumber;
    return std::hash<std::string>()(request.text) ^ hashNumber(request.style.size) * 31 ^
           hashNumber(request.wrapWidth);
  }
};

bool IsOneLine(std::string_view text) {
  constexpr std::string_view LineSeparator = "\u2028";
  constexpr std::string_view ParagraphSeparator = "\u2029";
  return text.find_first_of("\n\r") == std::string_view::npos &&
         text.find(LineSeparator) == std::string_view::npos &&
         text.find(ParagraphSeparator) == std::string_view::npos;
}

/// Two generations of layouts. When the newer one is full it replaces the older one, so whatever
/// was not asked for during a whole generation is dropped.
class LayoutCache {
 public:
  std::shared_ptr<const TextLayout> Get(Request request) {
    if (const auto found = _newer.find(request); found != _newer.end()) return found->second;

    const auto found = _older.find(request);
    auto layout = found != _older.end() ? found->second
                                        : ShapeText(request.text, request.style, request.wrapWidth);
    if (_newerCost > GenerationCost) {
      _older = std::exchange(_newer, {});
      _newerCost = 0;
    }
    _newerCost += request.text.size() + EntryCost;
    _newer.emplace(std::move(request), layout);
    return layout;
  }

 private:
  /// Costs are in characters, which glyphs and masks grow with.
  static constexpr size_t GenerationCost = 8000;
  static constexpr size_t EntryCost = 4;

  using Layouts = std::unordered_map<Request, std::shared_ptr<const TextLayout>, RequestHash>;
  Layouts _newer;
  Layouts _older;
  size_t _newerCost = 0;
};

}  // namespace

TextLayout::TextLayout(std::vector<TextLine> lines, std::unique_ptr<ShapedText> shaped)
    : _lines(std::move(lines)), _shaped(std::move(shaped)) {
  for (const TextLine& line : _lines) _width = std::max(_width, line.width);
}

TextLayout::~TextLayout() = default;

std::shared_ptr<const TextLayout> LayOutText(std::string_view text, const TextStyle& style,
                                             double wrapWidth) {
  static LayoutCache cache;
  Request request{std::string(text), style, wrapWidth >= 0 ? wrapWidth : -1};
  request.style.size = style.size >= MinSize ? std::min(style.size, MaxSize) : MinSize;
  // One line sits alike in every alignment, so a word measured before it is shown is shaped once.
  if (request.wrapWidth < 0 && IsOneLine(request.text)) request.style.align = TextAlign::Left;
  return cache.Get(std::move(request));
}

}  // namespace Engine

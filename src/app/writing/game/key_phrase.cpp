/*
 * Finds the words of a key phrase in a text, groups them by line and rings an area. Callers chain
 * the three steps, and each accepts what the step before returns, even when that is empty.
 */
#include "app/writing/game/key_phrase.h"

#include "app/shell/assets/vesk_resources.h"
#include "base/strings.h"
#include "ui/elements/sprite.h"
#include "ui/views/view.h"

namespace Vesk::KeyPhrase {
namespace {

constexpr double SameLineTolerance = 1;
constexpr double RingMargin = 10;
constexpr Color RingColor{150, 255, 0, 0};
constexpr int RingZ = 1000;

}  // namespace

std::vector<Ref<TalkingSegment>> Find(std::string_view phrase, const TalkingText& text) {
  const std::vector<std::string> sought = Split(phrase, ' ');
  std::vector<Ref<TalkingSegment>> found;
  for (const auto& word : text.Segments()) {
    if (found.size() < sought.size() && word->ToString() == sought[found.size()]) {
      found.push_back(word);
    }
  }
  return found;
}

std::vector<Rect> LinesOf(const std::vector<Ref<TalkingSegment>>& words) {
  std::vector<Rect> lines;
  for (const auto& word : words) {
    // The words must come in reading order, since each is compared with the latest line only.
    if (lines.empty() || word->Y() > lines.back().Y + SameLineTolerance) {
      lines.push_back(word->Bounds());
    } else {
      lines.back().Union(word->Bounds());
    }
  }
  return lines;
}

Ref<NativeSprite> Circle(const Ref<NativeSprite>& parent, const Rect& area) {
  const Rect bounds = area.InflateRect(RingMargin);
  const auto ring = Make<Sprite>(*parent->Owner(), VeskResources::Graphics::Circle());
  ring->SetSize(bounds.GetSize());
  ring->SetIgnoreMouse(true);
  ring->SetBackColor(RingColor);
  ring->MoveWith(parent, bounds.X, bounds.Y, RingZ);
  return ring;
}

}  // namespace Vesk::KeyPhrase

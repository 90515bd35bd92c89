/*
 * Draws red sprites around a text, either around its whole area or around the words that match a
 * list. Both ways end in `AddRing`, which ties the ring to its text and keeps it in one list.
 * `PurgeCircles` empties that list and takes the rings down together.
 */
#include "app/reading/preteach/text_rings.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"
#include "resources/embedded.h"
#include "talkingbook/document/vocabulary.h"
#include "talkingbook/talking_text.h"
#include "ui/elements/sprite.h"
#include "ui/views/view.h"

namespace Vesk {
namespace {

constexpr double RoomAbove = 9;
constexpr double RoomBelow = 11;
constexpr int RingZ = 10;

}  // namespace

void TextRings::Circle(const Ref<TalkingText>& text, double margin) {
  AddRing(text, Rect(text->GetSize()), margin);
}

void TextRings::CircleWords(const Ref<TalkingText>& text, const std::string& words) {
  const std::vector<std::string> keys = Split(ToLower(words), ' ');
  std::vector<Rect> areas;
  for (const Ref<TalkingSegment>& segment : text->Segments()) {
    if (std::ranges::count(keys, Vocabulary::CreateKey(segment->ToString())) == 0) continue;
    // Only the last area is compared, by the whole number of its top, so words of one line must
    // follow one another to share a ring.
    if (!areas.empty() && ToInt(areas.back().Y) == ToInt(segment->Y())) {
      areas.back().Union(segment->Bounds());
    } else {
      areas.push_back(segment->Bounds());
    }
  }
  for (const Rect& area : areas) AddRing(text, area, WordMargin);
}

void TextRings::AddRing(const Ref<TalkingText>& text, const Rect& area, double margin) {
  const auto ring = Make<Sprite>(*text->Owner(), Embedded::RoundedRect21border3());
  ring->SetBackColor(Colors::Red);
  ring->SetIgnoreMouse(true);
  // With a margin of 5, an area 40 wide and 20 high gets a ring 50 wide and 40 high.
  ring->SetSize({area.Width + 2 * margin, area.Height + RoomAbove + RoomBelow});
  ring->MoveWith(text, area.X - margin, area.Y - RoomAbove, RingZ);
  _circles.push_back(ring);
}

void TextRings::PurgeCircles() {
  for (const Ref<Sprite>& ring : std::exchange(_circles, {})) ring->Purge();
}

}  // namespace Vesk

#pragma once

#include <string_view>
#include <vector>

#include "talkingbook/talking_text.h"

/// Marks the lead words of a kind of sentence, such as "I think".
namespace Vesk::KeyPhrase {

/// The words of the text that spell the phrase, in order; others may stand between them. When the
/// phrase is not all there, its beginning is.
std::vector<Ref<TalkingSegment>> Find(std::string_view phrase, const TalkingText& text);

/// One rectangle for each line that the words lie on, in the coordinates of their parent.
std::vector<Rect> LinesOf(const std::vector<Ref<TalkingSegment>>& words);

/// A red ring around an area of `parent`, with which it moves.
Ref<NativeSprite> Circle(const Ref<NativeSprite>& parent, const Rect& area);

}  // namespace Vesk::KeyPhrase

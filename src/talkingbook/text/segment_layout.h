#pragma once

#include <vector>

#include "talkingbook/talking_text.h"

namespace Quendry {

/// Makes the segments of a talking text and places them in a rectangle of the text's view.
class SegmentLayout {
 public:
  static constexpr int SegmentZ = 100;
  /// The room that a word must leave before the right edge.
  static constexpr double RightSlack = 3;

  /// The words take their font, their colours and their pictures from `text` and its talker.
  static std::vector<Ref<TalkingSegment>> LayOut(TalkingText& text, const Paragraph& paragraph,
                                                 const Rect& bounds, TalkingJustify justify,
                                                 TalkingVerticalJustify verticalJustify);

  /// Places each line anew by the widths that its segments have now. The widest starts at 0.
  static void Reflow(const std::vector<Ref<TalkingSegment>>& segments, TextJustify justify);

 private:
  SegmentLayout(TalkingText& text, const Paragraph& paragraph, const Rect& bounds,
                TalkingJustify justify);

  void AddPhrase(const Phrase& phrase);
  void BeginPhrase(const Phrase& phrase);
  void AddWord(const Word& word, const Phrase& phrase);
  double EstimateWidth(const Word& word) const;
  void WrapLine(const Phrase& phrase);
  void StartLine(double lines);
  TalkingSegment::Speech SpeechOf(const Word& word, const Phrase& phrase) const;
  Ref<GlossaryEntry> FindEntry(const TalkingWord& word) const;
  Ref<FontDef> OwnFont(const TalkingWord& word) const;
  Ref<FontDef> Styled(Ref<FontDef> font, const Word& word) const;
  TalkingSegment::SpacePadding NextPadding(const Word& word);
  void AddIcon(TalkingSegment& segment, const TalkingWord& word) const;
  void Append(const Ref<TalkingSegment>& segment, double yOffset);

  void CenterVertically() const;
  void CenterLines() const;

  TalkingText& _text;
  const Ref<TalkingView> _talker;
  const Ref<FontDef> _font;
  const Rect _bounds;
  const TalkingJustify _justify;
  const double _lineHeight;
  const double _indent;
  const bool _wordsHaveRanges;

  std::vector<Ref<TalkingSegment>> _segments;
  Point _pen;
  /// The width of a bullet, while the phrases belong to its item; else 0.
  double _hangingWidth = 0;
  bool _atLineStart = true;
  bool _afterHyphen = false;
};

}  // namespace Quendry

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "talkingbook/document/time_code.h"
#include "ui/views/view.h"

namespace Quendry {
class Paragraph;
class TalkingSound;
class TalkingText;
class TalkingView;
}  // namespace Quendry

namespace Vesk {

class StoryView;

/// One white page of an activity: paragraphs from top to bottom, which are read as one passage.
///
/// Without `wantsClicks` its texts show no play arrow, ignore taps and are not chained. With a
/// `highlightId`, every word outside the phrase of that id is dimmed.
class PageView : public View {
 public:
  /// Where the first paragraph starts.
  static constexpr int Top = 100;
  /// To the left and right of paragraphs that are not centred.
  static constexpr int PageMargin = 50;

  /// Queued by every page when it is purged.
  static const CommandInfo& PagePurged();

  /// A page of the open story's part, counted from 0.
  void Init(StoryView& owner, int page, bool wantsClicks, const std::string& highlightId = {});
  /// A `pageNum` of 0 shows no number.
  void Init(StoryView& owner, const std::vector<Ref<Paragraph>>& paragraphs, bool wantsClicks,
            bool center, int pageNum, const std::string& highlightId = {});
  /// The same, read by `talker` in place of the screen.
  void Init(StoryView& owner, TalkingView& talker, const std::vector<Ref<Paragraph>>& paragraphs,
            bool wantsClicks, bool center, int pageNum, const std::string& highlightId = {});

  /// Reads the highlighted phrase, or else the page from its start. False with nothing to read.
  bool Read();

  /// The screen that it lies on.
  Ref<StoryView> GetStory() const;
  /// The text at which reading starts; may be empty.
  const Ref<TalkingText>& First() const { return _first; }
  void SetFirst(Ref<TalkingText> first) { _first = std::move(first); }
  /// Below what has been laid out.
  double NextY() const { return _nextY; }
  void SetNextY(double y) { _nextY = y; }
  /// The number of the chapter that begins on it.
  std::optional<int> ChapterStart() const { return _chapterStart; }

  void Purge() override;

 protected:
  /// Whether the student's pages go without picture symbols.
  static bool OmitsSymbols(const StoryView& screen);

 private:
  void AddPageNumber(int pageNum);
  Ref<TalkingText> AddText(TalkingView& talker, const Ref<TalkingSound>& player,
                           const Ref<Paragraph>& paragraph, bool center);
  void DimAllButPhrase(const Ref<TalkingText>& text, const Paragraph& paragraph,
                       const std::string& phraseId);
  void AddHeadingBackdrop(const Ref<TalkingText>& heading);

  Weak<StoryView> _story;
  Ref<TalkingText> _first;
  Ref<TalkingText> _highlightedText;
  std::optional<TimeCode> _highlightedTimeCode;
  std::optional<int> _chapterStart;
  double _nextY = Top;
};

}  // namespace Vesk

#pragma once

#include <optional>
#include <vector>

#include "app/reading/pages/page_view.h"
#include "app/shell/screens/sound_chain.h"
#include "app/writing/try_record.h"
#include "app/writing/writing_pages.h"
#include "talkingbook/document/time_code.h"

namespace Quendry {
class TalkingSegment;
}

namespace Vesk {

class DragHandler;
class StoryWrite;
class WritingAlt;
class WritingPopup;

/// The page of the writing screen. It shows a sentence with boxes in place of its key words, which
/// lie on cards below, and judges and records how the student fills them.
class WritingView : public PageView, public ICommandHandler {
 public:
  /// The side margins, and the width between them, of every text on the page.
  static constexpr double TextLeft = 42.5;
  static constexpr double TextWidth = 765;

  void Init(StoryWrite& owner);

  /// Lays out the sentence that the screen's topic and opinion have for the page. The directions
  /// are read a second later; with `tryAgain` the narrator says so instead.
  void AssembleSentence(WritingPages page, WritingPopup& popup, std::optional<QuestionType> type,
                        bool tryAgain);
  /// Removes the sentence, and cancels all that was to follow it.
  void Clear();

  /// Whether there are cards.
  bool IsMakingSentence() const;
  const Ref<DragHandler>& Drag() const { return _drag; }
  /// The sentence as it stands, with the words of each filled box in brackets.
  std::string GetSentenceText() const;
  /// The pieces of the narration that say the sentence as it stands.
  std::vector<TimeCode> GetReadBack() const;

  /// Records the try. Wrong cards go home; a right sentence is read and praised, and then
  /// `onCorrect` is queued.
  bool Validate(CommandInfo onCorrect);

  /// A locked page takes neither presses nor switches.
  void SetLocked(bool locked);
  void StartNextSound(const Ref<TalkingText>& caption);
  /// Also drops the rest of a read-back.
  void StopAudio();

  bool HandleCommand(const CommandInfo& command) override;
  void OnMouseDown(Point mouse, int clicks) override;
  void OnMouseUp(Point mouse) override;

 private:
  /// Gives where the sentence begins.
  double AddDirections(const Ref<Paragraph>& first, const Ref<Paragraph>& second);
  void AddSentence(const Ref<Paragraph>& sentence, WritingPopup& popup, double y);
  void PlaceWords(double y);
  void PlaceCard(const std::vector<Ref<TalkingSegment>>& words, Point place);
  void PlaceCardsAtHome();
  void PlaySentence();

  Weak<StoryWrite> _owner;
  Weak<WritingAlt> _alt;
  Ref<TalkingText> _directions;
  Ref<TalkingText> _sentence;
  SoundChain _praise;
  Ref<DragHandler> _drag;
  TryRecord _results;
  CommandInfo _cmdAutoRead = CommandInfo::New();
  CommandInfo _cmdPlaySentence = CommandInfo::New();
  CommandInfo _cmdPlayFrames = CommandInfo::New();
  /// Set while a right sentence is being read.
  CommandInfo _finish;
  bool _locked = false;
};

}  // namespace Vesk

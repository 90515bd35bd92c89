#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/screens/sound_chain.h"
#include "app/shell/screens/story_view.h"
#include "app/writing/writing_pages.h"

namespace Quendry {
class FireworkDisplay;
class Print;
class PrintPage;
}  // namespace Quendry

namespace Vesk {

class PageProgress;
class Writing;
class WritingPopup;
class WritingTarget;
class WritingView;
struct WritingOpinion;
struct WritingTopic;

/// Where the student writes an opinion, section by section, and then hears it read back.
///
/// Each section is first chosen in the pop-up and then assembled on the page; Next judges both, and
/// both end with a praise. During a praise the pop-up and the page are locked. Whatever silences
/// the screen then also ends the praise, so that the activity always goes on.
class StoryWrite : public StoryView {
 public:
  /// The groups of a writing run's record, in order.
  static const std::vector<QuestionType>& QuestionTypes();

  /// The open story must be a `Writing`.
  void Init(VeskWindow& owner);
  void Purge() override;

  Ref<Writing> GetWriting() const;
  /// These three are empty once the screen has been purged.
  const Ref<WritingPopup>& Popup() const { return _popup; }
  const Ref<WritingView>& SentencePage() const { return _currentPage; }
  Ref<PageView> CurrentPage() const override;
  void SetCurrentPage(Ref<PageView> page) override;

  const Ref<Button>& NextButton() const { return _right; }
  const Ref<Button>& HintButton() const { return _hint; }
  /// Shows the opinion page again.
  const CommandInfo& CommandChangeOpinion() const { return _commandChangeOpinion; }
  /// Ends the praise of a valid choice.
  const CommandInfo& CommandChoicePraise() const { return _commandChoicePraise; }

  // Pages

  WritingPages Page() const { return _page; }
  using StoryView::ShowPage;
  /// The page is redrawn in place, whatever the transition.
  void ShowPage(int page, std::optional<TransitionType> transition) override;
  /// After the read-back it leads to the results.
  void NextPage();

  // The text so far. Each is empty until it has been chosen.

  const Ref<WritingTopic>& Topic() const { return _topic; }
  const Ref<WritingTopic>& OtherTopic() const { return _otherTopic; }
  const Ref<WritingOpinion>& Opinion() const { return _opinion; }
  const Ref<WritingOpinion>& OtherOpinion() const { return _otherOpinion; }
  /// The sentence that the topic and the opinion have for a section.
  Ref<Paragraph> SentenceOf(WritingPages section) const;

  /// Rebuilds the text of the sections before the page, and with `showCurrent` that of the page,
  /// above a checklist of those to come. With `checkMarks` there is only the whole checklist.
  void CreateWriting(bool showCurrent, bool checkMarks);
  /// False when no later section may follow.
  bool AddWriting(const Ref<Paragraph>& paragraph, WritingPages section, bool showCurrent,
                  bool checkMarks);
  void ClearWriting();
  /// Is told of every text that the pop-up has read. The first on the read-back page starts the
  /// congratulation. True when nothing else is to follow the text.
  bool HandleCurrentWritingFinished(const Ref<TalkingText>& caption);

  /// Hands the text to the platform's print service, as one portrait page. No button calls this.
  void OnPrint();
  /// Draws the words and their pictures as they lie on the screen, scaled to the paper's width.
  void OnPrintPage(PrintPage& paper) const;

  // What the pop-up and the page report

  /// `choice` is the content's own paragraph, never a copy.
  void OnSelectWriting(const Ref<Paragraph>& choice);
  /// `complete` when every card lies in a box.
  void OnDrop(bool complete);

  /// Ends the screen's own sounds and the fireworks.
  void StopSound();
  void StopAudio() override;
  void StartNextSound(const Ref<TalkingText>& caption) override;
  void OnAutoRead(const Ref<TalkingText>& sound) override;
  bool HandleCommand(const CommandInfo& command) override;

  bool AskToExit() const override { return true; }
  bool OnSelectAnswer(QuestionType, const Ref<Paragraph>&) override { return true; }
  std::optional<OwnQuestion> GetOwnQuestion(QuestionType) const override {
    return OwnQuestion{nullptr, /*MaySave=*/true};
  }

 private:
  void Show(WritingPages page);
  void OnNext();
  void JudgeChoice();
  void JudgeSentence();
  void AnswerStillThink();
  void SwapOpinions();
  void UndoChangeOfOpinion();
  void StartAssembly();
  void OpenHintPage();
  void CloseHintPage();
  void HideHintButton();
  /// Locks the pop-up and the page until `finish` comes; a null command unlocks them.
  void AwaitPraise(const CommandInfo& finish);

  Ref<Paragraph> SelectionOf(WritingPages page) const;
  void ChooseTopic(const Paragraph& choice);
  void ChooseOpinion(const Ref<Paragraph>& choice);
  void AddSections(bool showCurrent, bool checkMarks);
  void AddChecklist(WritingPages first, bool checkMarks);
  void TypeNextWord();
  void Congratulate();

  Ref<Button> _right;
  Ref<Button> _hint;
  Ref<Button> _undo;
  /// The Write button, which closes the hint page.
  Ref<Button> _test;
  Ref<PageProgress> _progress;
  Ref<WritingView> _currentPage;
  Ref<WritingPopup> _popup;
  Ref<PageView> _hintPage;
  /// The story's phrase that supports the reason being chosen.
  std::string _hintId;

  WritingPages _page = WritingPages::Topic;
  bool _firstTimeThroughStillThink = true;
  std::map<WritingPages, Ref<Paragraph>> _selections;
  Ref<WritingTopic> _topic;
  Ref<WritingTopic> _otherTopic;
  Ref<WritingOpinion> _opinion;
  Ref<WritingOpinion> _otherOpinion;

  std::vector<Ref<TalkingText>> _writing;
  std::map<WritingPages, Ref<WritingTarget>> _targets;
  /// The page's own section, when it is shown: the page turns when it has been read.
  Ref<TalkingText> _current;

  SoundChain _sound;
  Ref<FireworkDisplay> _fireworks;
  Ref<Print> _printer;
  bool _congratulated = false;

  CommandInfo _commandChangeOpinion = CommandInfo::New();
  CommandInfo _commandChoicePraise = CommandInfo::New();
  CommandInfo _cmdNextPage = CommandInfo::New();
  CommandInfo _cmdCongratulate = CommandInfo::New();
  /// Carries the words that are still to be faded in.
  CommandInfo _cmdTypeWords = CommandInfo::New();
  /// The finish command of the praise that is under way.
  CommandInfo _awaited;
};

}  // namespace Vesk

#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/reading/preteach/pre_teach_content.h"
#include "app/reading/preteach/pre_teach_record.h"
#include "app/reading/preteach/pre_teach_steps.h"
#include "app/reading/preteach/text_rings.h"
#include "app/reading/vocabulary/card_prompts.h"
#include "app/shell/screens/story_view.h"

namespace Vesk {

class PageProgress;

/// The lesson that prepares for writing. After a page on topics it explains each kind of sentence
/// and has the student tell it from the others; two pages of flash cards end it. It only moves
/// forward, and leaves to the title page.
class PreTeach : public StoryView {
 public:
  static constexpr int NumberPages = 11;
  static constexpr int VocabIdPage = 9;
  static constexpr int VocabMeaningPage = 10;

  void Init(VeskWindow& owner);
  /// Saves the record.
  void Purge() override;
  /// The same when the window closes with the lesson on top, since closing purges no screen: a
  /// card's hint is otherwise saved only with the next touch.
  void OnSuspend() override;

  int Page() const { return _page; }
  bool IsVocabIdPage() const { return _page == VocabIdPage; }
  using StoryView::ShowPage;
  /// Drops all that the last page was about to do. There is never a transition, and a page that
  /// does not exist is ignored.
  void ShowPage(int page, std::optional<TransitionType> transition) override;
  void NextPage();

  /// The sample to be judged; empty on other pages.
  const Ref<TalkingText>& Sentence() const { return _sentence; }
  /// The answer to the open card question, if there is one.
  const Ref<Flashcard>& AwaitedCard() const { return _waitForCard; }
  static bool IsBullet(const Ref<TalkingText>& text);

  /// Its texts lie on the screen itself.
  Ref<PageView> CurrentPage() const override { return {}; }
  void SetCurrentPage(Ref<PageView> /*page*/) override {}
  bool AskToExit() const override { return true; }
  bool OnSelectAnswer(QuestionType type, const Ref<Paragraph>& answer) override;
  void OnAutoRead(const Ref<TalkingText>& sound) override;
  /// Rings a bullet and reads on, or begins to wait for the answer to the sample.
  void StartNextSound(const Ref<TalkingText>& caption) override;
  /// A prompt that this cuts short counts as heard, so the lesson never waits for it in vain.
  void StopAudio() override;
  bool OnSwipe(SwipeDirection direction) override;
  bool HandleCommand(const CommandInfo& command) override;

 private:
  struct Choice {
    Ref<Button> Card;
    Ref<TalkingText> Text;
  };

  static constexpr size_t YesChoice = 0;
  static constexpr size_t NoChoice = 1;
  static constexpr TimeSpan ShortPause = TimeSpan::FromSeconds(0.25);
  /// From the end of a sample, or of a reminder about it, to the next reminder.
  static constexpr TimeSpan TimeToChoose = TimeSpan::FromSeconds(4);

  void CreateFlashcards();
  void HideCards();
  void ClearPage();
  /// Ends the script, the reminders, the open card question and all speech.
  void StopLesson();
  /// Turns the page as the Next button would.
  void FinishPage();

  // Layout: pre_teach_pages.cpp

  void BuildPage();
  void BuildTopicPage();
  void BuildInstructionPage(const PreTeachItem& item, const Ref<SpriteResource>& symbol);
  void BuildPracticePage(const std::string& title);
  void AddChoices();
  /// Shows the sample at `_listPos` in place of the last, and opens its question in the record.
  void ShowSentence();
  void ShowStatus(size_t index, size_t count);
  /// Centred, and last in `_text`.
  Ref<TalkingText> AddText(const Ref<Paragraph>& paragraph, const Ref<FontDef>& font, double width,
                           double y);
  /// Gives where the text under it begins.
  double AddSymbol(const Ref<SpriteResource>& symbol, double y);

  // The script: pre_teach_script.cpp

  void NextScript();
  void StopScript();
  void ContinueAfter(TimeSpan delay = {});
  void Run(const PreTeachStep::PlaySound& step);
  void Run(const PreTeachStep::ReadText& step);
  void Run(const PreTeachStep::SetStatus& step);

  void QueueReminder(TimeSpan delay);
  void CancelReminders();
  void OnReminderDue();

  // Practice pages: pre_teach_practice.cpp

  size_t RightChoice() const { return _isSentenceType ? YesChoice : NoChoice; }
  void OnChoice(size_t choice);
  void RemindOfSentence();
  void OnFinalHint();
  /// Keeps the student from everything but Next and Exit, and has the choice read.
  void BeginFeedback(size_t choice);
  void NextListItem(bool correct);
  Prompt Narrated(const Ref<Paragraph>& paragraph) const;
  Prompt Narrated(const Ref<Phrase>& phrase) const;
  void Run(const PreTeachStep::HideChoices& step);
  void Run(const PreTeachStep::NextItem& step) { NextListItem(step.Correct); }

  // Vocabulary pages: pre_teach_cards.cpp

  VocabMode CardMode() const { return IsVocabIdPage() ? VocabMode::Id : VocabMode::Meaning; }
  void CreateVocabScript();
  void OnFlashcard(const Ref<Flashcard>& card);
  /// `skipResult` keeps the hint out of the record.
  void RemindOfCard(bool skipResult);
  void Run(const PreTeachStep::ShuffleShow& step);
  void Run(const PreTeachStep::StartResultQuestion& step);
  void Run(const PreTeachStep::SetReminder& step);
  void Run(const PreTeachStep::WaitForCard& step);

  PreTeachContent _content;
  PreTeachRecord _record;
  Ref<Button> _right;
  Ref<PageProgress> _progress;

  int _page = 0;
  /// In reading order.
  std::vector<Ref<TalkingText>> _text;
  Ref<Sprite> _icon;
  Ref<Text> _listStatus;
  TextRings _rings;

  std::string _id;
  PreTeachItem _item;
  /// The words that give a sentence of the page's kind away.
  std::string _contains;
  Ref<TalkingText> _question;
  Ref<TalkingText> _sentence;
  std::vector<Choice> _choices;
  std::vector<Ref<Paragraph>> _list;
  size_t _listPos = 0;
  /// Counted over the page, until a final hint.
  int _reminders = 0;
  bool _isSentenceType = false;
  bool _isGivingFeedback = false;

  Flashcards _flashcards;
  std::vector<Point> _cardPositions;
  Ref<Flashcard> _waitForCard;

  std::deque<PreTeachStep::Any> _script;
  PromptPlayer _sound;
  CommandInfo _cmdNextScript = CommandInfo::New();
  CommandInfo _cmdNextPage = CommandInfo::New();
  CommandInfo _cmdCircleWords = CommandInfo::New();
  /// May carry the time until the reminder.
  CommandInfo _cmdStartTimer = CommandInfo::New();
  CommandInfo _cmdReminder = CommandInfo::New();
};

}  // namespace Vesk

#pragma once

#include <vector>

#include "app/reading/vocabulary/vocab_script.h"
#include "app/shell/screens/base_view.h"
#include "app/shell/screens/story_pageable.h"

namespace Quendry {
class ResultGroup;
class TextToSpeechVoice;
}  // namespace Quendry

namespace Vesk {

class PageProgress;

enum class StoryVocabType {
  /// Praises, helps after a mistake, and records nothing.
  Practice,
  /// Asks each word once in each mode, and records the answers.
  Test,
};

/// The flash cards of the open story's glossary. The narrator asks for each word, and then for each
/// meaning. A practice ends on the title page, and the test goes on to the comprehension test.
class StoryVocab : public BaseView, public IStoryPageable {
 public:
  /// The passes of the test and of a short practice, and those of a practice that teaches first.
  static constexpr int TestProblems = 2;
  static constexpr int NormalProblems = 6;

  void Init(VeskWindow& owner, StoryVocabType type);
  /// Stores the test's wrong answers that are still waiting for the next right one.
  void Purge() override;
  /// The same when the window closes with the test on top, since closing purges no screen.
  void OnSuspend() override;

  bool IsTest() const { return _type == StoryVocabType::Test; }
  /// Whether the practice shows each answer before it asks for it. That of a writing story doesn't.
  bool UseZeroTimeDelay() const { return !IsWriting(); }
  /// The answer to the open question; empty between questions.
  const Ref<Flashcard>& AwaitedCard() const { return _waitForCard; }

  /// Drops the rest of the pass.
  void Skip();
  /// In a practice, the dot after the current one skips. All others are ignored.
  void ShowPage(int page) override;
  Ref<PageView> CurrentPage() const override { return {}; }

  bool AskToExit() const override { return IsTest(); }
  bool OnSwipe(SwipeDirection direction) override;
  bool HandleCommand(const CommandInfo& command) override;

 private:
  void CreateFlashcards(const Glossary& glossary, bool shuffle);
  void CreateControls();

  void OnFlashcard(const Ref<Flashcard>& card);
  void ArmReminder();
  void OnReminder();
  /// Forgets the awaited card, with its prompt and its reminders.
  void CloseQuestion();

  QuestionType CurrentQuestionType() const;
  void StartResults();
  void StoreResults();
  void StoreWaitingTries();

  // The script

  void NextScript();
  /// Has the next step run, in place of any earlier such request.
  void ContinueAfter(TimeSpan delay = {});
  void EndLesson();
  /// A story that is read by speech synthesis has no recordings, and its prompts are silent.
  void PreparePrompt(const Prompt& prompt, const CommandInfo& finish);
  void OpenQuestion(const Ref<Flashcard>& answer);

  void Run(const VocabStep::SetDeck& step);
  void Run(const VocabStep::ShuffleDeck& step);
  void Run(const VocabStep::ShuffleShow& step);
  void Run(const VocabStep::EnlargeCard& step);
  void Run(const VocabStep::PlaySound& step);
  void Run(const VocabStep::SetReminder& step);
  void Run(const VocabStep::WaitForCard& step);
  void Run(const VocabStep::WaitForOnlyCard& step);
  void Run(const VocabStep::ResetCards& step);
  void Run(const VocabStep::UpdateProgress& step);
  void Run(const VocabStep::UpdateMode& step);

  StoryVocabType _type = StoryVocabType::Practice;
  VocabMode _mode = VocabMode::Id;
  Narrator* _narrator = nullptr;
  Ref<TextToSpeechVoice> _textToSpeech;
  Ref<Button> _right;
  Ref<PageProgress> _progress;
  /// The test's answers in the current mode.
  Ref<ResultGroup> _results;
  /// `_results` holds wrong answers that are not stored yet.
  bool _hasWaitingTries = false;

  Flashcards _flashcards;
  /// The cards on the screen.
  Flashcards _deck;
  std::vector<Point> _cardPositions;
  Ref<Flashcard> _waitForCard;

  VocabScript _script;
  PromptPlayer _sound;
  CommandInfo _cmdNextScript = CommandInfo::New();
  CommandInfo _cmdStartTimer = CommandInfo::New();
  CommandInfo _cmdReminder = CommandInfo::New();
  bool _hasEnded = false;
};

}  // namespace Vesk

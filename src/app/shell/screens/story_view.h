#pragma once

#include "app/shell/screens/base_view.h"
#include "app/shell/screens/story_pageable.h"

namespace Quendry {
class Paragraph;
}

namespace Vesk {

/// The base of a story's activities: a white page that reads itself shortly after it is shown, and
/// then its choices, one after the other.
class StoryView : public BaseView, public IStoryPageable {
 public:
  static constexpr int HintX = 470;
  /// Of the Test or Write button.
  static constexpr int TestX = 765;
  /// Where every page lies.
  static constexpr Rect PageBounds{259, 85, 850, 560};
  static constexpr int PageTurnMilliseconds = 1500;
  static constexpr TimeSpan PageTurnTime = TimeSpan::FromMilliseconds(PageTurnMilliseconds);

  /// Under the title of the story's chosen part. The exit button leads to the shelf with
  /// `exitToIntro`, and else back to the title page.
  void Init(VeskWindow& window, const Ref<TextResource>& subtitle, bool exitToIntro);
  void Init(VeskWindow& window, const Ref<TextResource>& title, const Ref<TextResource>& subtitle,
            bool exitToIntro);

  virtual void SetCurrentPage(Ref<PageView> page) = 0;
  void ShowPage(int page) final { ShowPage(page, std::nullopt); }
  virtual void ShowPage(int page, std::optional<TransitionType> transition) = 0;

  /// Has `OnAutoRead` called in a second and the extra time, if the student has auto-read on. That
  /// is dropped when the narrator is speaking by then.
  void StartAutoReadTimer(int extraDelayInMilliseconds = 0);
  void StopAutoReadTimer() { _autoRead = CommandInfo::New(); }
  /// Reads `sound`, or without one the current page.
  virtual void OnAutoRead(const Ref<TalkingText>& sound);

  /// The view whose recording holds the screen's questions and choices.
  virtual Ref<TalkingView> QuestionTalker() { return this; }
  /// Records the choice, and tells whether it was right.
  virtual bool OnSelectAnswer(QuestionType type, const Ref<Paragraph>& answer);

  void StartNextSound(const Ref<TalkingText>& caption) override;
  /// Also cancels a pending auto-read and silences the narrator's prompts.
  void StopAudio() override;
  bool HandleCommand(const CommandInfo& command) override;

 protected:
  /// Brings the current page in over `old`: by the transition, or else by a quick fade. After a
  /// forward turn it is read. Nothing happens without an old page.
  void TurnFrom(const Ref<PageView>& old, std::optional<TransitionType> transition);

 private:
  void QueueAutoRead(const Ref<TalkingText>& text, TimeSpan delay);

  CommandInfo _autoRead = CommandInfo::New();
};

}  // namespace Vesk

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

  /// Records the choice, and tells whether it was right.
  virtual bool OnSelectAnswer(QuestionType type, const Ref<Paragraph>& answer);

  void StartNextSound(const Ref<TalkingText>& caption) override;
  /// Also cancels a pending auto-read and silences the narrator's prompts.
  void StopAudio() override;
  bool HandleCommand(const CommandInfo& command) override;

 private:
  void QueueAutoRead(const Ref<TalkingText>& text, TimeSpan delay);
  /// The choice of a question page that is read after `caption`, if any.
  Ref<TalkingText> NextChoice(const Ref<TalkingText>& caption) const;

  CommandInfo _autoRead = CommandInfo::New();
};

}  // namespace Vesk

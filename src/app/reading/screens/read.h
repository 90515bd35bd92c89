#pragma once

#include "app/shell/screens/story_view.h"
#include "app/shell/window/vesk_commands.h"

namespace Vesk {

class PageProgress;
class WritingPopup;

/// Where the student reads the open part, page by page, up to the button of the next activity.
///
/// In a writing story, the page that begins a topic's chapter lies under a veil and a pop-up that
/// says what to think about. Next closes the pop-up first, and only then turns the page.
class Read : public StoryView {
 public:
  void Init(VeskWindow& owner);

  /// Counted from 0.
  int Page() const { return _page; }
  void SetPage(int page) { _page = page; }
  Ref<PageView> CurrentPage() const override { return _currentPage; }
  void SetCurrentPage(Ref<PageView> page) override { _currentPage = std::move(page); }

  using StoryView::ShowPage;
  /// Closes an open pop-up. A page that the part does not have is ignored.
  void ShowPage(int page, std::optional<TransitionType> transition) override;
  /// Closes the pop-up, and has the page under it read.
  void OnWritingPopupFinish();

  bool AskToExit() const override { return _page > 0; }
  bool HandleCommand(const CommandInfo& command) override;
  bool OnSwipe(SwipeDirection direction) override;
  void OnAutoRead(const Ref<TalkingText>& sound) override;
  bool OnSelectAnswer(QuestionType type, const Ref<Paragraph>& answer) override;
  void StopAudio() override;

 private:
  void RestArrows();
  void ActivateArrowsAfter(TimeSpan delay);
  void ActivateArrows();
  void CoverChapterPage(int chapter);
  void ClosePopup();
  VeskPage NextActivity() const;

  Ref<Button> _left;
  Ref<Button> _right;
  /// Test, or Write in a writing story.
  Ref<Button> _test;
  Ref<PageProgress> _progress;
  Ref<PageView> _currentPage;
  Ref<WritingPopup> _popup;
  Ref<Button> _popupBack;
  CommandInfo _delayActivating = CommandInfo::New();
  int _page = 0;
};

}  // namespace Vesk

#pragma once

#include "app/shell/screens/story_view.h"

namespace Vesk {

class PageProgress;

/// The picture walk before the reading: a few pages that turn by themselves, and then the question
/// of what the story will be about. Next records the prediction and returns to the title page.
class Preview : public StoryView {
 public:
  static constexpr int MaxPages = 5;

  void Init(VeskWindow& owner);

  /// Without the prediction's page, whose index this is.
  int PageCount() const { return _pageCount; }
  int Page() const { return _page; }
  Ref<PageView> CurrentPage() const override { return _currentPage; }
  void SetCurrentPage(Ref<PageView> page) override { _currentPage = std::move(page); }

  using StoryView::ShowPage;
  void ShowPage(int page, std::optional<TransitionType> transition) override;

  /// Only keeps the choice, until Next.
  bool OnSelectAnswer(QuestionType type, const Ref<Paragraph>& answer) override;
  bool HandleCommand(const CommandInfo& command) override;

 private:
  /// The page of the story that a step of the walk shows.
  int StoryPageOf(int step) const;
  void OnPageAtRest();
  void Finish();

  Ref<Button> _right;
  Ref<PageProgress> _progress;
  Ref<PageView> _currentPage;
  /// Picked, and not yet recorded.
  Ref<Paragraph> _choice;
  CommandInfo _cmdNextPage = CommandInfo::New();
  int _page = 0;
  int _pageCount = 0;
};

}  // namespace Vesk

#pragma once

#include <vector>

#include "controls/dialogs/modal_dialog.h"

namespace Quendry {

class PdfResource;
class ProgressDots;
class ZoomableSprite;

/// Shows a document that is shipped as page pictures, such as the user's guide, one page at a time.
/// Arrows, swipes and a row of dots turn the pages, and the zoom carries over from page to page.
///
/// A copyright page has no dot and the arrows pass over it; a button of its own shows it.
class PdfDialog : public ModalDialog {
 public:
  static constexpr double TopPadding = 10;
  static constexpr double BottomPadding = 20;
  static constexpr Padding ButtonPadding{10, 20};

  /// A document without pages is logged, and leaves only the close button.
  void Init(Window& window, const Ref<TextResource>& title, const Ref<PdfResource>& document);

  /// The window's visible width, but at least its safe width, at its full height.
  static Rect GetBounds(const Window& window);

  /// Counted from 0, and kept within the document.
  int Page() const { return _page; }
  void SetPage(int page);

  void OnDotSelect(int dot);
  bool OnSwipe(SwipeDirection direction) override;
  bool HandleCommand(const CommandInfo& command) override;

 private:
  Ref<Button> MakeSideButton(const Ref<SpriteResource>& icon);
  Ref<Button> MakeSideButton(const char* caption);
  void AddButtons(bool hasCopyrightPage);
  void AddDots();

  int LastPage() const { return static_cast<int>(_pages.size()) - 1; }
  bool IsCopyrightPage(int page) const;
  void TurnPage(int step);
  void ToggleCopyrightPage();
  void ShowPagePicture();
  void UpdateZoomButtons();

  std::vector<Ref<SpriteResource>> _pages;
  Rect _pageArea;
  int _page = 0;
  /// The page from which the copyright page was opened.
  int _returnPage = 0;

  Ref<Button> _left;
  Ref<Button> _right;
  Ref<Button> _zoom;
  Ref<Button> _shrink;
  /// Only for a document with a copyright page.
  Ref<Button> _copyright;
  Ref<ZoomableSprite> _viewer;
  Ref<ProgressDots> _dots;
};

}  // namespace Quendry

#pragma once

#include <functional>
#include <vector>

#include "controls/dialogs/modal_dialog.h"
#include "controls/gel_button.h"

namespace Quendry {

class Slider;

/// A dialog that shows many pictures page by page, of which one is tapped and then confirmed.
///
/// A subclass supplies them: its `LoadPage` starts to fetch a page, and at any later time it calls
/// `OnPageLoad` with the number of pages and `AddImage` for each picture.
class ImageChooserBase : public ModalDialog {
 public:
  using ImageSearchDelegate = std::function<void(const Ref<SpriteResource>& picture)>;

  static constexpr int Columns = 8;
  static constexpr int DefaultRows = 5;
  static constexpr int MinimumSliderPages = 3;
  static constexpr Padding ClientPadding{17.2, 64.8, 17.2, 17.2};
  static constexpr Padding IconPadding{4};
  static constexpr Size ButtonSize = GelButton::PillMiniSize;
  static constexpr Color ThumbBackgroundColor = Colors::White.Alpha(96);
  static constexpr Color ButtonBackgroundColor = Colors::Black.Alpha(96);
  static constexpr TimeSpan LoadDelay = TimeSpan::FromMilliseconds(500);

  /// `extraTop` gives up a row for the subclass's controls; `fullThumbFrame` leaves a margin all
  /// around the thumbnails.
  void Init(Window& window, const Ref<TextResource>& title, ImageSearchDelegate handler,
            bool extraTop, bool fullThumbFrame);

  static double GetSpacing(const Rect& client, bool fullFrame);

  /// The strips above and below the thumbnails, and the thumbnails' area.
  const Rect& TopBounds() const { return _topBounds; }
  const Rect& BottomBounds() const { return _bottomBounds; }
  const Rect& ThumbBounds() const { return _thumbBounds; }
  int ThumbCount() const { return static_cast<int>(_list.size()); }

  /// Forgets all pages, and asks for the first.
  void Reload();
  /// With `delay` the page is loaded only when no other has been asked for within `LoadDelay`.
  void SetPageIndex(int pageIndex, bool delay);
  /// The nearest page that exists, or 0.
  int ValidatePageIndex(int pageIndex) const;

  /// Overrides call this first.
  virtual void LoadPage(int pageIndex);
  void OnPageLoad(int pageIndex, int pages);
  /// A position outside the page is ignored.
  void AddImage(const Ref<SpriteResource>& picture, int position);
  void ClearList();

  /// Hands the picture to the opener, and closes.
  virtual void OnChooseImage(const Ref<SpriteResource>& picture);
  bool HandleCommand(const CommandInfo& command) override;
  void OnDestroy() override;

 private:
  static constexpr int NoPage = -1;

  void DivideArea(const Rect& client, double spacing, bool extraTop, bool fullThumbFrame);
  void AddPagingControls(double spacing);
  void ShowPaging();
  Ref<Button> MakeThumb(int position);

  ImageSearchDelegate _delegate;
  Rect _topBounds = Rect::Empty;
  Rect _thumbBounds;
  Rect _bottomBounds;
  /// One for each position; empty until it is first needed.
  std::vector<Ref<Button>> _list;
  Ref<Button> _back;
  Ref<Button> _next;
  Ref<Text> _pageText;
  Ref<Slider> _pageSlider;
  CommandInfo _cmdImageSelect = CommandInfo::New();
  /// The load that is waiting, which carries its page; null when there is none.
  CommandInfo _loadPageCommand;
  int _pages = 0;
  int _pageIndex = 0;
  int _loadedIndex = NoPage;
};

}  // namespace Quendry

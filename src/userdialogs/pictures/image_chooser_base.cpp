/*
 * Lays out a grid of thumbnails with paging controls below it, and keeps the displayed page, the
 * waiting load and the loaded page in step. Arrows, slider and `Reload` all go through
 * `SetPageIndex`, which queues a command; when that command comes back, `HandleCommand` calls the
 * virtual `LoadPage`. The subclass's answers then arrive through `OnPageLoad` and `AddImage`. A
 * tapped thumbnail opens a second dialog, and `OnChooseImage` passes a picture to the delegate.
 */
#include "userdialogs/pictures/image_chooser_base.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "controls/options/slider.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "ui/elements/placement_utils.h"
#include "ui/text/text.h"
#include "userdialogs/pictures/image_select_dialog.h"

namespace Quendry {
namespace {

constexpr int kControlZ = 100;

}  // namespace

void ImageChooserBase::Init(Window& window, const Ref<TextResource>& title,
                            ImageSearchDelegate handler, bool extraTop, bool fullThumbFrame) {
  ModalDialog::Init(window, title, Window::SafeBounds().Width, Window::SafeBounds().Height);
  SetCloseButton(true);
  SetDefaultFont(Make<FontDef>(FontResource::LucidaSans(), 18));
  _delegate = std::move(handler);

  const Rect client = Rect(GetSize()).PaddedBounds(ClientPadding);
  const double spacing = GetSpacing(client, fullThumbFrame);
  DivideArea(client, spacing, extraTop, fullThumbFrame);
  const auto backdrop = Make<NativeSprite>(*this, _thumbBounds.GetSize());
  backdrop->SetBackColor(ThumbBackgroundColor);
  backdrop->SetLocation(_thumbBounds.Location());
  AddPagingControls(spacing);
}

double ImageChooserBase::GetSpacing(const Rect& client, bool fullFrame) {
  // The divisors make the strip below five rows one button plus two spacings high. With a client
  // of 1000 by 700 and a button height of 40, `spare` is 280: a full frame gets 280 / 14 = 20,
  // thumbnails of 960 by 600 below a margin of 20, and a strip of 80.
  const double spare = Columns * (client.Height - ButtonSize.Height) - DefaultRows * client.Width;
  return spare / (fullFrame ? 14 : 16);
}

void ImageChooserBase::DivideArea(const Rect& client, double spacing, bool extraTop,
                                  bool fullThumbFrame) {
  const int rows = extraTop ? DefaultRows - 1 : DefaultRows;
  _list.resize(rows * Columns);
  const double margin = fullThumbFrame ? spacing : 0;
  const double width = client.Width - 2 * margin;
  const double height = rows * width / Columns;
  // With a row given up, the free height is split evenly above and below the grid.
  const double top = extraTop ? (client.Height - height) / 2 : margin;

  if (extraTop || fullThumbFrame) _topBounds = {client.X, client.Y, client.Width, top};
  _thumbBounds = {client.X + margin, client.Y + top, width, height};
  _bottomBounds = {Point(client.X, _thumbBounds.Bottom()), client.BottomRight()};
}

void ImageChooserBase::AddPagingControls(double spacing) {
  const Rect& strip = _bottomBounds;
  // The two arrows leave three equal gaps, and the slider goes into the middle one with about two
  // spacings free on either side.
  const double gap = (strip.Width - 2 * ButtonSize.Width) / 3;
  const auto addArrow = [&](GelArrow arrow, double x) {
    const auto button = Make<GelButton>(*this, GelColor::Yellow, ButtonStyle::PillMini, arrow);
    PlacementUtils::PlaceYCentered(*button, strip, x, kControlZ);
    return button;
  };
  _back = addArrow(GelArrow::Left, strip.X + gap);
  _next = addArrow(GelArrow::Right, strip.Right() - gap - ButtonSize.Width);

  _pageText = Make<Text>(*this, TextResource::Space(), DefaultFont(), Colors::White);
  _pageSlider = Make<Slider>(*this, DefaultFont(), std::ceil(gap - 4 * spacing),
                             std::ceil(_pageText->Height()));
  _pageSlider->SetWholeValues(true);
  PlacementUtils::PlaceXCentered(*_pageSlider, strip,
                                 _back->Bounds().Bottom() - _pageSlider->Height(), kControlZ);
  ShowPaging();
}

void ImageChooserBase::ShowPaging() {
  _back->SetActive(_pageIndex > 0);
  _next->SetActive(_pageIndex + 1 < _pages);
  _pageText->SetValue(_pages > 0
                          ? Make<TextResource>(fmt::format("Page {} of {}", _pageIndex + 1, _pages))
                          : nullptr);

  const bool hasSlider = _pages >= MinimumSliderPages;
  _pageSlider->SetVisible(hasSlider);
  if (hasSlider) {
    _pageSlider->SetMaxValue(_pages - 1);
    _pageSlider->SetValue(_pageIndex);
    PlacementUtils::PlaceXCentered(*_pageText, _bottomBounds,
                                   _pageSlider->Y() - _pageText->Height(), kControlZ);
  } else {
    PlacementUtils::PlaceCentered(*_pageText, _bottomBounds, kControlZ);
  }
}

void ImageChooserBase::Reload() {
  _pages = 0;
  // Without these resets `SetPageIndex` could take page 0 for loaded or already waiting, and would
  // queue nothing.
  _loadedIndex = NoPage;
  _loadPageCommand = nullptr;
  SetPageIndex(0, false);
}

int ImageChooserBase::ValidatePageIndex(int pageIndex) const {
  return std::clamp(pageIndex, 0, std::max(0, _pages - 1));
}

void ImageChooserBase::SetPageIndex(int pageIndex, bool delay) {
  _pageIndex = ValidatePageIndex(pageIndex);
  ShowPaging();
  if (_pageIndex == _loadedIndex) {
    // The wanted page is already there, so a load still waiting for another one is dropped:
    // `HandleCommand` no longer recognizes its command.
    _loadPageCommand = nullptr;
  } else if (_loadPageCommand.Info().As<int>() != _pageIndex) {
    // The new command replaces the one that was waiting. Asking again for the page that waits does
    // not restart its delay.
    _loadPageCommand = CommandInfo::New(_pageIndex);
    QueueCommand(_loadPageCommand, delay ? std::optional(LoadDelay) : std::nullopt);
  }
}

void ImageChooserBase::LoadPage(int /*pageIndex*/) {
  // No page counts as loaded until `OnPageLoad` reports one.
  _loadedIndex = NoPage;
  _loadPageCommand = nullptr;
  ClearList();
}

void ImageChooserBase::OnPageLoad(int pageIndex, int pages) {
  // A subclass may report the same page again with every picture.
  if (pageIndex == _loadedIndex && pages == _pages) return;
  // The count is set first because the check of the index uses it: index 7 with 5 pages becomes 4.
  _pages = std::max(0, pages);
  _loadedIndex = ValidatePageIndex(pageIndex);
  // If another page has been asked for meanwhile, its number stays on display.
  if (!_loadPageCommand) SetPageIndex(_loadedIndex, false);
}

void ImageChooserBase::AddImage(const Ref<SpriteResource>& picture, int position) {
  // Pictures can arrive late, even after the dialog was destroyed.
  if (position < 0 || position >= ThumbCount() || Destroyed()) return;
  Ref<Button>& thumb = _list[position];
  if (!thumb) thumb = MakeThumb(position);
  thumb->SetVisible(true);
  thumb->SetIcon(picture, Rect(thumb->GetSize()).PaddedBounds(IconPadding));
  thumb->SetCommand(_cmdImageSelect.SubCommand(picture));
}

Ref<Button> ImageChooserBase::MakeThumb(int position) {
  const double side = _thumbBounds.Width / Columns;
  const int row = position / Columns;
  const auto thumb = Make<Button>(*this, Size(side), Embedded::Border1Px());
  thumb->SetBackColor(ButtonBackgroundColor);
  // Position 19 lies in row 2 and column 3, both counted from 0.
  thumb->Place(_thumbBounds.X + position % Columns * side, _thumbBounds.Y + row * side, kControlZ);
  return thumb;
}

void ImageChooserBase::ClearList() {
  for (const Ref<Button>& thumb : _list) {
    if (!thumb) continue;
    thumb->SetIcon(Ref<SpriteResource>());
    thumb->SetCommand(nullptr);
    thumb->SetVisible(false);
  }
  // The icons are released first, since the buttons are kept for the next page and would still
  // hold the pictures.
  Window::UnloadAssets();
}

void ImageChooserBase::OnChooseImage(const Ref<SpriteResource>& picture) {
  // This comes before `Close`, as `OnDestroy` drops the delegate.
  if (_delegate && picture) _delegate(picture);
  Close();
}

bool ImageChooserBase::HandleCommand(const CommandInfo& command) {
  if (command == _back->Command()) {
    SetPageIndex(_pageIndex - 1, false);
  } else if (command == _next->Command()) {
    SetPageIndex(_pageIndex + 1, false);
  } else if (command == _pageSlider->ValueChangedCommand()) {
    // The slider also reports the values that `ShowPaging` gives it.
    const int page = ToInt(_pageSlider->Value());
    // A drag can pass over many pages, so the load is delayed.
    if (page != _pageIndex) SetPageIndex(page, true);
  } else if (command == _loadPageCommand) {
    LoadPage(command.Info().As<int>().value_or(0));
  } else if (command == _cmdImageSelect) {
    Make<ImageSelectDialog>(*this, command.Info().AsObject<SpriteResource>());
  } else {
    return ModalDialog::HandleCommand(command);
  }
  return true;
}

void ImageChooserBase::OnDestroy() {
  _delegate = nullptr;
  ModalDialog::OnDestroy();
}

}  // namespace Quendry

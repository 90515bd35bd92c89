#include "controls/dialogs/pdf_dialog.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"
#include "controls/button.h"
#include "controls/zoomable_sprite.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "resources/pdf_resource.h"
#include "ui/elements/caption.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/text/font_def.h"
#include "ui/widgets/progress_dots.h"

namespace Quendry {
namespace {

// Counts from 0, so this is the document's second page.
constexpr int CopyrightPage = 1;
constexpr int NoDot = -1;

constexpr double CaptionScale = 1.5;
/// How far down the client area the arrows sit.
constexpr double ArrowHeightShare = 0.75;
constexpr int PageZ = 100;
constexpr int ButtonZ = 200;

constexpr double ZoomFactor = 1.2;
constexpr double ShrinkFactor = 0.8;

/// "Guide.pdf" has the pages "Guide_01.png", "Guide_02.png" and so on.
std::vector<Ref<SpriteResource>> PagePictures(const PdfResource& document) {
  const std::string& name = document.Filename();
  const std::string_view extension = name.ends_with(".asset") ? ".asset" : ".pdf";
  std::vector<Ref<SpriteResource>> pages;
  // File names count from 1 while `_pages` counts from 0, so "_01" is at index 0. A page count of
  // zero gives an empty list.
  for (int page = 1; page <= document.PngPages(); ++page) {
    const std::string picture = Replace(name, extension, fmt::format("_{:02}.png", page));
    pages.push_back(Make<SpriteResource>(document.File(), document.Folder(), picture));
  }
  return pages;
}

}  // namespace

void PdfDialog::Init(Window& window, const Ref<TextResource>& title,
                     const Ref<PdfResource>& document) {
  ModalDialog::Init(window, title, GetBounds(window));
  // Comes before the check for pages, so that a dialog left empty can still be closed.
  SetCloseButton(true);

  _pages = PagePictures(*document);
  if (_pages.empty()) {
    Error::WriteLine(
        "PdfDialog only supports png pages unless QUENDRY_PDF is defined. Png needs page count in "
        "PdfResource.");
    return;
  }
  AddButtons(document->Page2IsCopyright() && LastPage() >= CopyrightPage);
  AddDots();
  SetPage(0);
}

// Takes the visible width, but no more than the window's and no less than the safe width. With a
// window of 1400 and a safe width of 1000, a visible width of 1600 gives 1400, and one of 900
// gives 1000.
Rect PdfDialog::GetBounds(const Window& window) {
  const double width =
      std::max(std::min(window.VisibleBounds().Width, window.Width()), Window::SafeBounds().Width);
  return {RectUtils::Centered(width, window.Width()), 0, width, window.Height()};
}

Ref<Button> PdfDialog::MakeSideButton(const Ref<SpriteResource>& icon) {
  const auto button = Make<Button>(*this, Embedded::BtnSettings());
  button->SetIcon(icon);
  return button;
}

Ref<Button> PdfDialog::MakeSideButton(const char* caption) {
  const Ref<FontDef> big = LookAndFeel::Fonts::Buttons::Big();
  const auto font = Make<FontDef>(big, ToInt(big->GetSize() * CaptionScale));
  const auto button = Make<Button>(*this, Embedded::BtnSettings());
  button->SetCaption(Make<Caption>(Make<TextResource>(caption), font, Colors::White));
  return button;
}

void PdfDialog::AddButtons(bool hasCopyrightPage) {
  _left = MakeSideButton(Embedded::IconLeft());
  _right = MakeSideButton(Embedded::IconRight());
  _zoom = MakeSideButton("+");
  _shrink = MakeSideButton("-");

  const Rect client = ClientBounds();
  // One button's size stands for all, as they share the same background picture.
  const Size button = _left->GetSize();
  const double margin = button.Width + ButtonPadding.Width();
  _pageArea = client.PaddedBounds({margin, TopPadding, margin, BottomPadding});

  const double leftX = client.X + ButtonPadding.Left;
  const double rightX = _pageArea.Right() + ButtonPadding.Left;
  const double topY = client.Y + ButtonPadding.Top;
  // Takes a share of the free height, not of the whole: with a client height of 680 and a button
  // of 80, the arrows sit 450 down.
  const double arrowY = client.Y + (client.Height - button.Height) * ArrowHeightShare;
  _left->Place(leftX, arrowY, ButtonZ);
  _right->Place(rightX, arrowY, ButtonZ);
  _zoom->Place(rightX, topY, ButtonZ);
  _shrink->Place(rightX, topY + button.Height + ButtonPadding.Bottom, ButtonZ);
  if (hasCopyrightPage) {
    _copyright = MakeSideButton("©");
    _copyright->Place(leftX, topY, ButtonZ);
  }
}

void PdfDialog::AddDots() {
  _dots = Make<ProgressDots>(*this, _copyright ? LastPage() : LastPage() + 1, _pageArea.Width);
  _dots->SetOnlyShowCurrent(true);
  _dots->SetOnDotSelect([dialog = Weak(this)](int dot) { dialog->OnDotSelect(dot); });
  _dots->Place(_pageArea.X, _pageArea.Bottom() + 1, PageZ);
  _dots->SetScale(RectUtils::ScaleToFit(_dots->Width(), _pageArea.Width));
}

bool PdfDialog::IsCopyrightPage(int page) const {
  return _copyright && page == CopyrightPage;
}

void PdfDialog::SetPage(int page) {
  // Without pages there are no arrows or dots to update, and the limits of the clamp below would
  // cross.
  if (_pages.empty() || Destroyed()) return;
  _page = std::clamp(page, 0, LastPage());
  _left->SetVisible(_page > 0);
  _right->SetVisible(_page < LastPage());
  const int dot = _copyright && _page > CopyrightPage ? _page - 1 : _page;
  _dots->UpdateProgress(IsCopyrightPage(_page) ? NoDot : dot);
  ShowPagePicture();
}

void PdfDialog::ShowPagePicture() {
  // The viewer is made with the first page and then reused, so later pages only swap its picture.
  // HandleCommand takes its presence as the sign that the dialog has pages.
  if (_viewer) {
    _viewer->SetResource(_pages.at(_page));
  } else {
    _viewer = Make<ZoomableSprite>(*this, _pages.at(_page), _pageArea.Width, _pageArea.Height,
                                   BoundsFit::Fit);
    PlacementUtils::PlaceCentered(*_viewer, _pageArea, PageZ);
  }
  UpdateZoomButtons();
  Window::UnloadAssets();
}

void PdfDialog::UpdateZoomButtons() {
  _zoom->SetActive(!_viewer->AtMaxZoom());
  _shrink->SetActive(!_viewer->AtMinZoom());
}

void PdfDialog::TurnPage(int step) {
  if (IsCopyrightPage(_page)) {
    SetPage(_returnPage);
  } else {
    SetPage(_page + (IsCopyrightPage(_page + step) ? 2 * step : step));
  }
}

void PdfDialog::ToggleCopyrightPage() {
  if (IsCopyrightPage(_page)) {
    SetPage(_returnPage);
  } else {
    // Noted only on the way in, so that the second press finds the page that was being read.
    _returnPage = _page;
    SetPage(CopyrightPage);
  }
}

void PdfDialog::OnDotSelect(int dot) {
  const int page = _copyright && dot >= CopyrightPage ? dot + 1 : dot;
  if (page != _page) SetPage(page);
}

bool PdfDialog::OnSwipe(SwipeDirection direction) {
  if (direction == SwipeDirection::Right && _page > 0) SetPage(_page - 1);
  if (direction == SwipeDirection::Left && _page < LastPage()) SetPage(_page + 1);
  return ModalDialog::OnSwipe(direction);
}

bool PdfDialog::HandleCommand(const CommandInfo& command) {
  // This test must come first, since without pages the buttons compared below were never made.
  if (!_viewer) return ModalDialog::HandleCommand(command);

  if (command == _left->Command()) {
    TurnPage(-1);
  } else if (command == _right->Command()) {
    TurnPage(1);
  } else if (_copyright && command == _copyright->Command()) {
    ToggleCopyrightPage();
  } else if (command == _zoom->Command()) {
    // The factors are not inverses: from level 1, a zoom and then a shrink ask for 1.2 and then
    // 0.96.
    _viewer->SetZoomLevel(_viewer->ZoomLevel() * ZoomFactor);
  } else if (command == _shrink->Command()) {
    _viewer->SetZoomLevel(_viewer->ZoomLevel() * ShrinkFactor);
  } else if (command == _viewer->ZoomChangedCommand()) {
    // The viewer's own command brings the buttons up to date, so the two branches above need not
    // do it.
    UpdateZoomButtons();
  } else {
    return ModalDialog::HandleCommand(command);
  }
  return true;
}

}  // namespace Quendry

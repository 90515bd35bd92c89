/*
 * Shows how far a reader has come as a row of dots, and turns taps on the row into page changes.
 * Init fixes the number of dots; after that UpdateProgress moves the mark. A tap goes from an x on
 * the bar to the nearest dot and on to the owner's ShowPage, and the mark is not moved here.
 */
#include "app/reading/pages/page_progress.h"

#include <algorithm>
#include <utility>

#include "app/reading/pages/page_view.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/screens/base_view.h"
#include "app/shell/screens/story_pageable.h"
#include "frame/window/window.h"
#include "ui/elements/placement_utils.h"
#include "ui/elements/sprite.h"

namespace Vesk {
namespace {

constexpr int BarZ = 100;
constexpr double WidestGap = 18;
constexpr Color UnmarkedColor{100, 0, 0, 0};
constexpr TimeSpan PauseBetweenTaps = TimeSpan::FromSeconds(0.5);

}  // namespace

void PageProgress::Init(BaseView& owner, int pages, bool canSetPageByClicking, bool test) {
  NativeSprite::Init(owner, ProgressBar.GetSize());
  SetBackColor(Colors::Transparent);
  // The clock for taps starts now, so a tap in the first half second of the row's life is ignored
  // too.
  _lastMouse = Window::Now();
  _canSetPageByClicking = canSetPageByClicking;
  _selectColor = test ? Colors::Yellow : Colors::White;

  AddDots(owner, pages);
  Place(ProgressBar.X, ProgressBar.Y, BarZ);
  SetIgnoreMouse(!canSetPageByClicking);
  UpdateProgress(0);
}

void PageProgress::AddDots(BaseView& owner, int pages) {
  // The gap stays at 18 up to 23 pages and shrinks beyond that to fit the bar. With 30 pages, 700
  // - 20 - 360 leaves 320 to share among 29 gaps, about 11 each. A single page has no gaps, and
  // the check for it avoids a division by zero.
  const double spareWidth = ProgressBar.Width - 4 * Border - Diameter * pages;
  const double gap = pages > 1 ? std::min(WidestGap, spareWidth / (pages - 1)) : WidestGap;
  const double left = RectUtils::Centered(Diameter * pages + gap * (pages - 1), ProgressBar.Width);

  for (int page = 0; page < pages; ++page) {
    const auto dot = Make<Sprite>(owner, VeskResources::Graphics::Dot());
    dot->SetIgnoreMouse(true);
    dot->MoveWith(this, left + page * (Diameter + gap), Border, 1);
    _dots.push_back(dot);
  }
}

// When the row is hidden, the current position and the marks keep their last values.
void PageProgress::UpdateProgress(int pos) {
  SetVisible(pos < Max());
  if (pos >= Max()) return;

  _current = pos;
  for (int page = 0; page < Max(); ++page) {
    _dots[page]->SetBackColor(page == pos ? _selectColor : UnmarkedColor);
  }
}

std::optional<int> PageProgress::DotAt(double x) const {
  if (_dots.empty() || x < 0 || x > Width()) return std::nullopt;
  // Steps right while x lies beyond the midpoint between this dot and the next. An x exactly on a
  // midpoint stays with the left dot.
  int dot = 0;
  while (dot + 1 < Max() && x > (_dots[dot]->Bounds().Right() + _dots[dot + 1]->X()) / 2) ++dot;
  return dot;
}

void PageProgress::OnMouseDown(Point mouse, int clicks) {
  const auto screen = _canSetPageByClicking ? Owner().As<IStoryPageable>() : nullptr;
  const Ref<PageView> page = screen ? screen->CurrentPage() : nullptr;
  const std::optional<int> dot = DotAt(mouse.X - AbsoluteX());
  if (!screen || !dot || (page && page->IsTransitioning())) {
    NativeSprite::OnMouseDown(mouse, clicks);
    return;
  }

  // The time is taken even for a tap that is then ignored, so quick tapping keeps putting off the
  // next page change until there is a pause of more than half a second.
  const TimeSpan lastTap = std::exchange(_lastMouse, Window::Now());
  if (_lastMouse - lastTap > PauseBetweenTaps) screen->ShowPage(*dot);
}

}  // namespace Vesk

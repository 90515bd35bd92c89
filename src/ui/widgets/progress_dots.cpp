/*
 * Lays out a row of dots, colours them for a position and can turn a click into the index of a
 * dot. Init and SetMax both lead to UpdateProgress, which rebuilds the dots when their number is
 * no longer the wanted one and then colours them. The spacing found while rebuilding also decides
 * later how far around a dot a click still counts.
 */
#include "ui/widgets/progress_dots.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "resources/embedded.h"
#include "ui/elements/placement_utils.h"
#include "ui/elements/sprite.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr double RowY = 650;
constexpr int RowZ = 100;
constexpr double MaxSpacing = 18;
constexpr Color UnselectedColor = Colors::Black.Alpha(100);

}  // namespace

void ProgressDots::Init(View& owner, int dots, double width) {
  // The last dot needs no gap after it: ten dots take 17 * 10 - 5 = 165.
  const double widthNeeded = (Diameter + Border) * dots - Border;
  NativeSprite::Init(owner, Size(std::max(width, widthNeeded), Diameter + 2 * Border));
  _max = dots;
  Place(RectUtils::Centered(width, Engine::ReferenceSize.x), RowY, RowZ);
  SetIgnoreMouse(true);
  UpdateProgress(0);
}

void ProgressDots::UpdateProgress(int position) {
  if (Destroyed()) return;
  if (std::ssize(_dots) != _max) RebuildDots();
  SetBackColor(_fillColor);
  SetVisible(position <= _max);
  // A position equal to the maximum is still shown. One beyond it hides the row and leaves the
  // current position as it was.
  if (position > _max) return;

  _current = position;
  for (int index = 0; index < _max; ++index) {
    // Position 3 colours dots 0, 1 and 2, or dot 3 alone when only the current one is shown.
    const bool selected = _onlyShowCurrent ? index == position : index < position;
    _dots.at(index)->SetBackColor(selected ? _selectedColor : UnselectedColor);
  }
}

void ProgressDots::RebuildDots() {
  for (const Ref<NativeSprite>& dot : std::exchange(_dots, {})) dot->Purge();

  const double gaps = _max - 1.0;
  const double room = Width() - Diameter * _max;
  // Ten dots on a width of 200 leave a room of 80, so each of the 9 gaps gets (80 - 20) / 9, about
  // 6.7, and the row starts at 10. A single dot has no gap to divide by.
  _spacing = gaps > 0 ? std::min(MaxSpacing, (room - 4 * Border) / gaps) : 0;
  const double left = (room - _spacing * gaps) / 2;

  for (int index = 0; index < _max; ++index) {
    const auto dot = Make<Sprite>(*Owner(), Embedded::Dot());
    dot->SetSize(Size(Diameter));
    dot->MoveWith(this, left + index * (Diameter + _spacing), Border, 1);
    _dots.push_back(dot);
  }
}

void ProgressDots::SetMax(int dots) {
  _max = dots;
  UpdateProgress(_current);
}

void ProgressDots::SetOnDotSelect(OnDotSelectDelegate callback) {
  _onDotSelect = std::move(callback);
  SetIgnoreMouse(!_onDotSelect);
}

void ProgressDots::OnMouseDown(Point mouse, int clicks) {
  // A copy, because the callback may replace itself.
  if (const OnDotSelectDelegate select = _onDotSelect; select && clicks == 1) {
    // The dots' bounds are relative to the row, so the row's own location is taken off first.
    if (const std::optional<int> index = DotAt(mouse - AbsoluteLocation())) select(*index);
  }
  NativeSprite::OnMouseDown(mouse, clicks);
}

std::optional<int> ProgressDots::DotAt(Point inRow) const {
  for (int index = 0; index < std::ssize(_dots); ++index) {
    // Half the spacing on either side makes neighbouring areas meet, so a click between two dots
    // still finds one.
    const Rect area = _dots[index]->Bounds().InflateRect(_spacing / 2, Height() - Diameter);
    if (area.Contains(inRow)) return index;
  }
  return std::nullopt;
}

void ProgressDots::OnDestroy() {
  // Letting go of the callback also releases whatever it captured.
  _onDotSelect = nullptr;
  NativeSprite::OnDestroy();
}

}  // namespace Quendry

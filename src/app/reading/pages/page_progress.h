#pragma once

#include <optional>
#include <vector>

#include "ui/elements/native_sprite.h"

namespace Quendry {
class Sprite;
}

namespace Vesk {

class BaseView;

/// The row of dots under the page: one for each page, with the current one marked.
class PageProgress : public NativeSprite {
 public:
  static constexpr int Border = 5;
  static constexpr int Diameter = 12;
  static constexpr Rect ProgressBar{334, 650, 700, 22};

  /// Places itself and marks the first dot: in yellow for a `test`, else in white. A tap on a dot
  /// turns to its page when that is allowed and the owner is an `IStoryPageable`.
  void Init(BaseView& owner, int pages, bool canSetPageByClicking, bool test);

  /// Marks a dot and shows the row. A position past the last dot hides the row instead.
  void UpdateProgress(int pos);

  int Max() const { return static_cast<int>(_dots.size()); }
  int Current() const { return _current; }
  /// Leaves the dots as they are.
  void SetCurrent(int current) { _current = current; }
  bool CanSetPageByClicking() const { return _canSetPageByClicking; }
  void SetCanSetPageByClicking(bool can) { _canSetPageByClicking = can; }

  /// A tap within half a second of the one before it is ignored.
  void OnMouseDown(Point mouse, int clicks) override;

 private:
  void AddDots(BaseView& owner, int pages);
  /// The dot that is nearest to an x of the bar; none outside the bar.
  std::optional<int> DotAt(double x) const;

  std::vector<Ref<Sprite>> _dots;
  TimeSpan _lastMouse;
  Color _selectColor;
  int _current = 0;
  bool _canSetPageByClicking = false;
};

}  // namespace Vesk

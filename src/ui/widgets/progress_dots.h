#pragma once

#include <functional>
#include <vector>

#include "ui/elements/native_sprite.h"

namespace Quendry {

/// A centred row of dots that shows a position among a number of steps. It starts out near the
/// bottom of a full screen. Changed colours and settings show at the next `UpdateProgress`.
class ProgressDots : public NativeSprite {
 public:
  using OnDotSelectDelegate = std::function<void(int index)>;

  static constexpr double Border = 5;
  static constexpr double Diameter = 12;

  /// The row is made wider than `width` when the dots need it.
  void Init(View& owner, int dots, double width);

  /// Colours the dots before `position`, or with `OnlyShowCurrent` the one at it. A position above
  /// `Max` hides the row.
  void UpdateProgress(int position);

  int Max() const { return _max; }
  void SetMax(int dots);
  int Current() const { return _current; }
  void SetCurrent(int position) { _current = position; }
  bool OnlyShowCurrent() const { return _onlyShowCurrent; }
  void SetOnlyShowCurrent(bool only) { _onlyShowCurrent = only; }
  Color FillColor() const { return _fillColor; }
  void SetFillColor(Color color) { _fillColor = color; }
  Color SelectedColor() const { return _selectedColor; }
  void SetSelectedColor(Color color) { _selectedColor = color; }

  /// The row takes the mouse only while it has a callback.
  void SetOnDotSelect(OnDotSelectDelegate callback);

  void OnMouseDown(Point mouse, int clicks) override;
  void OnDestroy() override;

 private:
  void RebuildDots();
  std::optional<int> DotAt(Point inRow) const;

  OnDotSelectDelegate _onDotSelect;
  std::vector<Ref<NativeSprite>> _dots;
  double _spacing = 0;
  int _max = 0;
  int _current = 0;
  bool _onlyShowCurrent = false;
  Color _fillColor = Colors::Transparent;
  Color _selectedColor = Colors::White;
};

}  // namespace Quendry

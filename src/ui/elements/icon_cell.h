#pragma once

#include <optional>

#include "base/object.h"
#include "ui/text/text_justify.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"

namespace Quendry {

class FontDef;
class NativeElement;
class NativeSprite;
class SpriteResource;
class TextResource;
class View;

/// A rectangle named by a column and a row. Only those two are compared.
struct Cell {
  Rect Bounds = Rect::Empty;
  int Column = 0;
  int Row = 0;

  constexpr Cell(int column, int row) : Column(column), Row(row) {}
  constexpr Cell(const Rect& bounds, int column, int row)
      : Bounds(bounds), Column(column), Row(row) {}
  constexpr Cell(const Rect& bounds, const Cell& cell) : Cell(bounds, cell.Column, cell.Row) {}

  constexpr bool operator==(const Cell& other) const {
    return Column == other.Column && Row == other.Row;
  }
};

/// Keeps one icon, a picture or a text, fitted into a rectangle of its parent element. It places
/// the icon again when a setting changes, and a picture that is still loading when it arrives.
/// Replacing the icon purges the old one.
class IconCell : public Object {
 public:
  /// Empty bounds stand for the whole parent, whatever its size.
  void Init(NativeElement& parent, const Rect& bounds = Rect::Empty);
  void Init(NativeElement& parent, const Cell& cell);

  const Cell& GetCell() const { return _cell; }
  /// The parent's view, or the parent itself when it is a top-level view; else empty.
  Ref<View> Owner() const;

  Rect Bounds() const;
  void SetBounds(const Rect& bounds);
  /// `Bounds` less the padding, scaled by `BoundsScale`.
  Rect IconBounds() const;

  BoundsFit Fit() const { return _fit; }
  void SetFit(BoundsFit fit);
  BoundsJustify Justify() const { return _justify; }
  void SetJustify(BoundsJustify justify);
  const Padding& GetPadding() const { return _padding; }
  void SetPadding(const Padding& padding);
  double BoundsScale() const { return _boundsScale; }
  /// A change of 0.01 or less is ignored.
  void SetBoundsScale(double scale);
  int Z() const { return _z; }
  void SetZ(int z);
  double Opacity() const { return _opacity; }
  void SetOpacity(double opacity);

  const Ref<NativeSprite>& Icon() const { return _icon; }
  bool Empty() const { return !_icon; }
  /// Only stores the icon: it is not attached or placed, and the old one is not purged.
  void SetIcon(Ref<NativeSprite> icon) { _icon = std::move(icon); }
  /// An empty handle removes the icon.
  void SetIcon(const Ref<NativeSprite>& icon, bool ignoreMouse);
  /// An icon that is not a text is kept, with its mouse setting, and shows the new picture.
  void SetIcon(const Ref<SpriteResource>& picture, bool ignoreMouse);
  /// A text icon is kept, and so is whatever is not given here. A new one is centred by default.
  void SetIcon(const Ref<TextResource>& text, const Ref<FontDef>& font,
               std::optional<Color> color = {}, std::optional<TextJustify> justify = {});
  void PurgeIcon();

  /// Places the icon now, or as soon as it has loaded.
  void ForceUpdate();
  /// Places the icon if `IconBounds` has changed since the last time.
  void UpdateIcon();

 private:
  template <class Value>
  void Change(Value& setting, const Value& value);
  void PlaceIcon();

  Ref<NativeSprite> _icon;
  Weak<NativeElement> _parent;
  Cell _cell{0, 0};
  BoundsFit _fit = BoundsFit::Fit;
  BoundsJustify _justify = BoundsJustify::MiddleCenter;
  Padding _padding = Padding::Empty;
  double _boundsScale = 1;
  int _z = 1;
  double _opacity = 1;
  std::optional<Rect> _iconBounds;
};

}  // namespace Quendry

template <>
struct std::hash<Quendry::Cell> {
  size_t operator()(const Quendry::Cell& cell) const noexcept {
    return static_cast<size_t>(cell.Column) << 32 ^ static_cast<size_t>(cell.Row);
  }
};

#pragma once

#include "base/object.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"

namespace Quendry {

class FontDef;
class TextResource;

enum class CaptionShadow { True, False };

/// Describes the text that a sprite shows on itself. The sprite reads it in `SetCaption`, so later
/// changes show only when it is set again.
class Caption : public Object {
 public:
  /// Throws `std::invalid_argument` without a text or a font.
  void Init(Ref<TextResource> text, Ref<FontDef> font, Color color = Colors::Black,
            CaptionShadow shadow = CaptionShadow::False);

  const Ref<TextResource>& GetText() const { return _text; }
  const Ref<FontDef>& Font() const { return _font; }

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  Color Background() const { return _background; }
  void SetBackground(Color color) { _background = color; }
  bool HasShadow() const { return _hasShadow; }
  void SetHasShadow(bool hasShadow) { _hasShadow = hasShadow; }

  /// The box that the text is centred in; an empty size means the sprite's own. With an offset and
  /// no size, the offset is the text's top-left corner instead.
  Point Offset() const { return _bounds.Location(); }
  void SetOffset(Point offset) { _bounds.SetLocation(offset); }
  Size GetSize() const { return _bounds.GetSize(); }
  void SetSize(Size size) { _bounds.SetSize(size); }
  const Rect& Bounds() const { return _bounds; }
  void SetBounds(const Rect& bounds) { _bounds = bounds; }

  /// Above 0, a wider text wraps, or with `ScaleToFit` gets a smaller font.
  double MaxWidth() const { return _maxWidth; }
  void SetMaxWidth(double width) { _maxWidth = width; }
  bool ScaleToFit() const { return _scaleToFit; }
  void SetScaleToFit(bool scale) { _scaleToFit = scale; }

 private:
  Ref<TextResource> _text;
  Ref<FontDef> _font;
  Rect _bounds{Point::Zero, Size::Empty};
  double _maxWidth = 0;
  Color _color;
  Color _background = Colors::Transparent;
  bool _hasShadow = false;
  bool _scaleToFit = false;
};

}  // namespace Quendry

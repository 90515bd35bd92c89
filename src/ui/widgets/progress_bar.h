#pragma once

#include "ui/canvas/canvas_sprite.h"

namespace Quendry {

/// A bar that fills from the left, with a text such as "37 / 100". It is redrawn only when its
/// value is set: changed limits, colours and dividers show then.
class ProgressBar : public CanvasSprite {
 public:
  enum class Alignment { Left, Center, Right };

  void Init(View& view, double width, double height);

  int Value() const { return _value; }
  /// Kept within `Min` and `Max`. The filled share is the value over `Max`.
  void SetValue(int value);
  int Min() const { return _min; }
  void SetMin(int min) { _min = min; }
  int Max() const { return _max; }
  void SetMax(int max) { _max = max; }

  Color Background() const { return _background; }
  void SetBackground(Color color) { _background = color; }
  Color Bar() const { return _bar; }
  void SetBar(Color color) { _bar = color; }

  const Ref<FontDef>& Font() const { return _font; }
  /// Keeps a copy whose size is half the bar's height.
  void SetFont(const Ref<FontDef>& font);
  /// Null stands for "/".
  const Ref<TextResource>& Divider() const { return _divider; }
  void SetDivider(Ref<TextResource> divider) { _divider = std::move(divider); }
  Alignment TextAlignment() const { return _alignment; }
  void SetTextAlignment(Alignment alignment);
  void ShowText(bool show);
  void UpdateText();

 private:
  void AddTextLayer(NativeSprite& parent, Color color);

  Ref<FontDef> _font;
  Ref<TextResource> _divider;
  /// An invisible clip over the filled part.
  Ref<NativeSprite> _filledPart;
  /// The same text in black and, above it inside the filled part, in white.
  std::vector<Ref<Text>> _layers;
  int _min = 0;
  int _max = 100;
  int _value = 0;
  Alignment _alignment = Alignment::Right;
  Color _background = Colors::White;
  Color _bar = Colors::Red;
};

}  // namespace Quendry

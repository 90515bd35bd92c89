#pragma once

#include "ui/elements/native_element.h"

namespace Quendry {

class FontDef;
class NativeSprite;
class Text;

/// The bubble that shows a sprite's rollover help. It sits directly on the window, on a side of the
/// sprite where it fits, and grows out of its arrow after a short delay. The sprite purges it.
class Tooltip final : public NativeElement {
 public:
  static constexpr Color FontColor = Colors::White;
  static constexpr TimeSpan ScaleUpDuration = TimeSpan::FromMilliseconds(100);
  static constexpr TimeSpan ScaleUpDelay = TimeSpan::FromMilliseconds(400);

  /// The theme's font at the time of the first call.
  static const Ref<FontDef>& GetFontDef();
  static double VPadding();
  static double HPadding() { return 2 * VPadding(); }
  static Padding TextPadding() { return {HPadding(), VPadding()}; }

  /// The sprite must be in a window.
  void Init(NativeSprite& sprite);

  Ref<View> Owner() const override { return nullptr; }
  const Ref<Text>& GetText() const { return _text; }

 private:
  Ref<Text> _text;
};

}  // namespace Quendry

#pragma once

#include "controls/button.h"
#include "resources/text_resource.h"

namespace Quendry {

class GelButtonResource;

enum class GelColor { Red, Yellow, Green, Blue };
enum class ButtonStyle { Pill, PillMini, Jellybean };
enum class GelArrow { Left, Right };

/// The rounded, coloured button of the dialogs. A long caption shrinks to one line.
class GelButton : public Button {
 public:
  static constexpr Size PillSize{140, 52};
  static constexpr Size PillMiniSize{116, 42};
  static constexpr Size JellybeanSize{132, 132};

  /// All forms throw `std::out_of_range` for a colour or style outside its enumeration.
  void Init(View& view, const Ref<GelButtonResource>& resource, GelColor color, ButtonStyle style,
            const Ref<TextResource>& caption);
  /// With the theme's pictures.
  void Init(View& view, GelColor color, ButtonStyle style, const Ref<TextResource>& caption);
  /// Without bounds the icon fills the button inside its border.
  void Init(View& view, GelColor color, ButtonStyle style, const Ref<SpriteResource>& icon,
            std::optional<Rect> iconBounds = {});
  void Init(View& view, GelColor color, ButtonStyle style, GelArrow arrow);

  /// Keeps the caption's font, colours and shadow. Nothing happens without a caption.
  void SetCaptionText(const Ref<TextResource>& text);
  /// Shows a caption inside the border, shrunk to fit.
  void SetFittedCaption(const Ref<ButtonCaption>& caption);
};

}  // namespace Quendry

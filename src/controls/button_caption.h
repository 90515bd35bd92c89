#pragma once

#include <optional>

#include "ui/elements/caption.h"
#include "ui/values/button_colors.h"

namespace Quendry {

/// A caption whose colours follow its button's state.
class ButtonCaption : public Caption {
 public:
  /// White, with a shadow.
  void Init(Ref<TextResource> text, Ref<FontDef> font);
  /// `color` is the rollover colour; the others are shades of it.
  void Init(Ref<TextResource> text, Ref<FontDef> font, Color color, CaptionShadow shadow);
  /// Without colours it is black in every state.
  void Init(Ref<TextResource> text, Ref<FontDef> font, std::optional<ButtonColors> colors,
            CaptionShadow shadow);

  /// A button caption is given back as it is. A copy of any other lacks its background.
  static Ref<ButtonCaption> FromCaption(const Ref<Caption>& caption);

  const std::optional<ButtonColors>& GetColors() const { return _colors; }
  const std::optional<ButtonColors>& BackgroundColors() const { return _backgroundColors; }
  /// Also sets `Background`: to the `Up` colour, or to transparent for none.
  void SetBackgroundColors(std::optional<ButtonColors> colors);

 private:
  std::optional<ButtonColors> _colors;
  std::optional<ButtonColors> _backgroundColors;
};

}  // namespace Quendry

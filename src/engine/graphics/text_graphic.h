#pragma once

#include <memory>
#include <string>

#include "engine/graphics/graphic.h"
#include "engine/text/text_layout.h"

namespace Engine {

/// A text in the graphic's colour. It sits across the node's rectangle as its style's alignment
/// says, is centred from top to bottom, and is never cut off by the rectangle.
class TextGraphic : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text);

  const TextStyle& Style() const { return _style; }
  void SetStyle(TextStyle style);

  /// Whether lines wrap at the node's width, as they do by default.
  bool Wraps() const { return _wraps; }
  void SetWraps(bool wraps);

  /// The lines at the node's present width; never null.
  std::shared_ptr<const TextLayout> Layout() const;

  /// The width of the unwrapped text, and the height of the lines at the node's present width.
  double PreferredExtent(Axis axis) const override;
  bool Describe(DrawItem& item) const override;

 private:
  const std::shared_ptr<const TextLayout>& Unwrapped() const;
  void DropLayouts();

  std::string _text;
  TextStyle _style;
  bool _wraps = true;
  mutable std::shared_ptr<const TextLayout> _unwrapped;
  mutable std::shared_ptr<const TextLayout> _wrapped;
  mutable double _wrappedWidth = 0;
};

}  // namespace Engine

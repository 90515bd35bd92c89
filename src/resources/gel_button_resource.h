/*
 * Groups the shared pictures that a gel button is drawn from, with a border that may be left out.
 */
#pragma once

#include "resources/highlight_resource.h"

namespace Quendry {

/// The pictures of one style of gel button.
class GelButtonResource : public Object {
 public:
  void Init(Ref<SpriteResource> fill, Ref<SpriteResource> border,
            Ref<HighlightResource> highlight) {
    _fill = std::move(fill);
    _border = std::move(border);
    _highlight = std::move(highlight);
  }

  // Delegates with a null border, so code that reads `Border()` has to test it before use.
  void Init(Ref<SpriteResource> fill, Ref<HighlightResource> highlight) {
    Init(std::move(fill), nullptr, std::move(highlight));
  }

  const Ref<SpriteResource>& Fill() const { return _fill; }
  /// May be null.
  const Ref<SpriteResource>& Border() const { return _border; }
  const Ref<HighlightResource>& Highlight() const { return _highlight; }

 private:
  Ref<SpriteResource> _fill;
  Ref<SpriteResource> _border;
  Ref<HighlightResource> _highlight;
};

}  // namespace Quendry

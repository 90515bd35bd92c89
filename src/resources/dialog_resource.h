#pragma once

#include "resources/sprite_resource.h"

namespace Quendry {

/// The pictures of a dialog: its frame, and the client area drawn inside it.
class DialogResource : public Object {
 public:
  void Init(Ref<SpriteResource> background, Ref<SpriteResource> client, Padding padding) {
    _background = std::move(background);
    _client = std::move(client);
    _padding = padding;
  }

  const Ref<SpriteResource>& Background() const { return _background; }
  const Ref<SpriteResource>& Client() const { return _client; }
  /// The client area's distance from the frame's edges.
  Padding GetPadding() const { return _padding; }

 private:
  Ref<SpriteResource> _background;
  Ref<SpriteResource> _client;
  Padding _padding;
};

}  // namespace Quendry

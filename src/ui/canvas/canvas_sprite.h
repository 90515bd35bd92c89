#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/canvas/canvas.h"
#include "ui/elements/native_sprite.h"

namespace Quendry {

class FontDef;
class Text;

/// A sprite that shows a canvas, with texts and pictures laid over it that last until `Clear`.
class CanvasSprite : public NativeSprite {
 public:
  void Init(View& view, Ref<Canvas> canvas);
  void Init(View& view, double width, double height, Color color = Colors::Transparent);
  void Init(View& view, Size size);

  const Ref<Canvas>& GetCanvas() const { return _canvas; }
  /// Does not change what is displayed.
  void SetCanvas(Ref<Canvas> canvas) { _canvas = std::move(canvas); }

  /// Fills the canvas and purges everything that was laid over it.
  void Clear(Color color = Colors::Transparent);
  /// The same, with a new size for both canvas and sprite.
  void Clear(double width, double height, Color color = Colors::Transparent);

  Ref<Text> AddString(std::string text, Ref<FontDef> font, Color color, double x, double y);
  /// Centred in `bounds`.
  Ref<Text> AddString(std::string text, Ref<FontDef> font, Color color, const Rect& bounds);
  Ref<Sprite> AddSprite(const Ref<SpriteResource>& image, double x, double y);
  /// `AddImage` for a texture.
  Ref<Sprite> AddSprite(const std::shared_ptr<Engine::Texture>& image, double x, double y,
                        double width, double height, bool canStretch, bool cropIfNeeded);
  /// Scales the picture to fit the box, enlarging it only with `canStretch`. With `cropIfNeeded`
  /// it is scaled to cover the box instead, and squeezed to the box where it would stick out.
  Ref<Sprite> AddImage(const Ref<SpriteResource>& image, double x, double y, double width,
                       double height, bool canStretch, bool cropIfNeeded);

 private:
  void Overlay(const Ref<NativeSprite>& element, double x, double y, int z);

  Ref<Canvas> _canvas;
  std::vector<Ref<NativeSprite>> _others;
};

}  // namespace Quendry

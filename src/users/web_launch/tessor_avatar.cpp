/*
 * Turns the comma-separated colour text of an avatar record into a Color and draws one sprite,
 * modulated by an adjusted form of a colour, at the sprite's default position.
 */
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/image/compositing.h"
#include "plexa/tessor.h"
#include "resources/sprite_resource.h"

namespace Quendry {
namespace {

// Text that is not a number gives 0, and so does a number outside 0 to 255: "300" becomes 0, not
// 255.
int ParseChannel(const std::string& text) {
  const int value = ParseInt(text).value_or(0);
  return value >= 0 && value <= 255 ? value : 0;
}

}  // namespace

// The parts are alpha, red, green and blue, so "255,10,20,30" is opaque. Parts past the fourth are
// ignored.
Color Tessor::ColorFromString(const OptionalText& text) {
  if (!text) return Colors::Transparent;
  const std::vector<std::string> parts = Split(*text, ',');
  if (parts.size() < 4) return Colors::White;
  return Color::FromArgb(ParseChannel(parts[0]), ParseChannel(parts[1]), ParseChannel(parts[2]),
                         ParseChannel(parts[3]));
}

void Tessor::DrawAvatarPart(Engine::Texture& target, const SpriteResource& sprite, Color color) {
  const TexturePtr picture = sprite.BitmapSource();
  if (!picture) return;
  const Color tint = color.Brightness(-0.45);
  Engine::DrawModulated(target, *picture, ToInt(sprite.DefaultPos().X),
                        ToInt(sprite.DefaultPos().Y), {tint.R, tint.G, tint.B, tint.A});
}

}  // namespace Quendry

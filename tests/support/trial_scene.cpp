/*
 * Builds a fixed scene of pictures and text from textures drawn in code, so it needs no image
 * files. The backdrop comes first, then the page with its words and icons as clipped children, and
 * last the buttons, which hang from the root. The page and the buttons share one small disc
 * texture, stretched by its borders.
 */
#include "support/trial_scene.h"

#include <array>
#include <cstdint>

#include "engine/graphics/text_graphic.h"
#include "engine/image/texture.h"
#include "support/scene_parts.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr Box Page{259, 85, 850, 560};
constexpr int WordsPerLine = 10;

std::shared_ptr<Texture> Backdrop() {
  auto texture = std::make_shared<Texture>(1024, 600);
  for (int y = 0; y < texture->Height(); ++y) {
    texture->FillRect(0, y, texture->Width(), 1, {40, static_cast<std::uint8_t>(y / 3), 200, 255});
  }
  return texture;
}

// Alpha is how far a pixel's centre lies inside the rim, limited to one pixel, which smooths the
// edge. With side 48, pixel (0, 24) lies 23.505 from the centre, so 0.495 inside, and gets alpha
// 126.
std::shared_ptr<Texture> Disc(int side) {
  auto texture = std::make_shared<Texture>(side, side);
  const double radius = side / 2.0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const double inside = radius - Vector2{x + 0.5 - radius, y + 0.5 - radius}.Length();
      const auto alpha = static_cast<std::uint8_t>(255 * std::clamp(inside, 0.0, 1.0));
      texture->SetPixel(x, y, {255, 255, 255, alpha});
    }
  }
  return texture;
}

Ref<TextGraphic> AddLabel(const Ref<Node>& parent, std::string text, Rgba color) {
  const Ref<TextGraphic> label = AddNode(parent, parent->LocalBox())->Add<TextGraphic>();
  label->SetStyle({.size = 26, .align = TextAlign::Center});
  label->SetText(std::move(text));
  label->SetColor(color);
  return label;
}

}  // namespace

std::vector<Ref<Node>> BuildTrialScene(const Ref<Node>& root) {
  const std::shared_ptr<Texture> rounded = Disc(48);
  // Borders of 23 on a side of 48 leave 2 pixels in the middle to stretch, so the corners stay
  // round at any size.
  rounded->SetBorders({23, 23, 23, 23});
  AddImage(root, root->LocalBox(), Rgba::White(), Backdrop());
  const Ref<Node> page = AddImage(root, Page, Rgba::White(), rounded);
  page->SetClipsChildren(true);

  constexpr std::array Sentence = {"The", "quick", "fox", "jumps", "over", "a", "lazy", "dog."};
  std::vector<Ref<Node>> words;
  for (int i = 0; i < 60; ++i) {
    const int line = i / WordsPerLine;
    const Box box{15.0 + 82 * (i % WordsPerLine), 180.0 + 60 * line, 82, 36};
    words.push_back(AddImage(page, box, Rgba::Clear()));
    AddLabel(words.back(), Sentence[i % Sentence.size()], Rgba::Black());
  }
  for (int i = 0; i < 20; ++i) {
    const int line = i / WordsPerLine;
    // The second row of icons ends at 20 + 76 + 64 = 160, above the first line of words at 180.
    const Box box{24.0 + 82 * (i % WordsPerLine), 20.0 + 76 * line, 64, 64};
    // The red value peaks at 12 * 19 = 228, so it fits a byte; more than 22 icons would wrap it.
    AddImage(page, box, {static_cast<std::uint8_t>(12 * i), 160, 60}, Disc(128));
  }
  for (int i = 0; i < 8; ++i) {
    const Ref<Node> button = AddImage(root, {90.0 + 150 * i, 690, 140, 52}, {230, 90, 40}, rounded);
    AddLabel(button, "Next", Rgba::White())->SetShadow({.enabled = true});
  }
  return words;
}

}  // namespace Testing

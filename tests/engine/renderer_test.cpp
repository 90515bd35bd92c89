/*
 * Draws small scenes in a headless host and checks single pixels, captures and the areas redrawn.
 * ColorAt takes scene positions, whatever the size of the window. The later tests keep a screen
 * that is updated frame by frame and compare it with a Screenshot, which is drawn afresh, so that
 * errors in partial redrawing show as differing pixels. Churn supplies the random changes for the
 * longest of them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <ranges>

#include "base/random.h"
#include "engine/graphics/text_graphic.h"
#include "engine/graphics/trail_graphic.h"
#include "engine/image/texture.h"
#include "support/headless_host.h"
#include "support/scene_parts.h"
#include "support/trial_scene.h"

namespace Engine {

// The unary plus turns the 8-bit channels into ints, which would otherwise print as characters.
// The function stands outside the anonymous namespace so that GoogleTest finds it through the
// namespace of Rgba.
void PrintTo(Rgba color, std::ostream* out) {
  *out << +color.r << ' ' << +color.g << ' ' << +color.b << ' ' << +color.a;
}

namespace {

using Testing::AddImage;
using Testing::AddNode;

constexpr Rgba Red{255, 0, 0};
constexpr Rgba Green{0, 255, 0};
constexpr Rgba Blue{0, 0, 255};

std::shared_ptr<Texture> Filled(int side, Rgba color) {
  auto texture = std::make_shared<Texture>(side, side);
  texture->Fill({color.r, color.g, color.b, color.a});
  return texture;
}

/// Twelve pixels square: a red frame four pixels wide around a blue middle.
std::shared_ptr<Texture> Frame() {
  auto texture = Filled(12, Red);
  texture->FillRect(4, 4, 4, 4, {0, 0, 255, 255});
  // The borders match the width of the red frame, so stretching affects the middle and leaves the
  // frame as wide as it was.
  texture->SetBorders({4, 4, 4, 4});
  return texture;
}

/// The largest difference in any channel of any pixel.
int Difference(const Texture& a, const Texture& b) {
  const std::span<const std::byte> left = std::as_bytes(a.Data());
  const std::span<const std::byte> right = std::as_bytes(b.Data());
  // Must come before the loop, which measures the left texture alone and would read past the end
  // of a shorter right one. 255 is the largest difference there can be.
  if (left.size() != right.size()) return 255;
  const std::byte* other = right.data();
  int largest = 0;
  for (const std::byte *byte = left.data(), *end = byte + left.size(); byte != end;
       ++byte, ++other) {
    // A shortcut for the usual case of equal bytes, with no effect on the result.
    if (*byte == *other) continue;
    largest = std::max(largest, std::abs(static_cast<int>(*byte) - static_cast<int>(*other)));
  }
  return largest;
}

class RendererTest : public testing::Test {
 protected:
  Testing::HeadlessHost host;
};

TEST_F(RendererTest, DrawsInPreOrderWithOpacityAndClips) {
  host.GetScene().SetBackground(Blue);
  const Ref<Node> parent = AddImage(host.Root(), {100, 100, 100, 100}, Red);
  const Ref<Node> child = AddImage(parent, {50, 0, 100, 50}, Green);
  parent->SetClipsChildren(true);
  // The child covers x 150 to 250 and is cut at the parent's right edge: 199 is still green, and
  // 200 shows the background.
  EXPECT_EQ(host.ColorAt({149, 110}), Red);
  EXPECT_EQ(host.ColorAt({199, 110}), Green);
  EXPECT_EQ(host.ColorAt({200, 110}), Blue);

  child->GetGraphic()->SetClipped(false);
  parent->SetOpacity(0.5);
  child->SetOpacity(0.5);
  // This point lies outside the parent, so the green comes from the child alone. Its opacity
  // multiplies with the parent's: 255 * 0.5 * 0.5 is about 64.
  EXPECT_NEAR(host.ColorAt({220, 110}).g, 64, 1);
}

TEST_F(RendererTest, AConfinedRowShowsAllThatReachesIntoTheClip) {
  host.Resize(1024, 768);
  host.GetScene().SetBackground(Blue);
  const Ref<Node> list = AddNode(host.Root(), {400, 300, 200, 100});
  list->SetClipsChildren(true);
  // Reaches from y 280 to 320 across the top edge of the list, which spans 300 to 400.
  const Ref<Node> straddling = AddNode(list, {0, -20, 200, 40});
  AddImage(straddling, {0, 0, 200, 40}, Green);
  // Below the list, with a highlight that reaches back into it.
  const Ref<Node> below = AddNode(list, {0, 110, 200, 40});
  AddImage(below, {0, -20, 200, 20}, Red);
  for (const Ref<Node>& row : {straddling, below}) row->SetConfinedVertically(true);

  EXPECT_EQ(host.ColorAt({500, 310}), Green);
  EXPECT_EQ(host.ColorAt({500, 350}), Blue);
  // The lower row starts at y 410, outside the clip, but its highlight covers 390 to 410. Judging
  // the row by its own box would lose the strip from 390 to 400.
  EXPECT_EQ(host.ColorAt({500, 395}), Red);
}

TEST_F(RendererTest, NineSlicesKeepTheirBordersAndTwinsServeLargeWindows) {
  const std::shared_ptr<Texture> frame = Frame();
  // The tint multiplies the texture's colours: red has no blue to lose and stays as it is, while
  // the blue middle becomes 128.
  AddImage(host.Root(), {200, 100, 300, 100}, {255, 255, 128}, frame);
  // The image starts at x 200, so its border of four ends between 203 and 204. At the bottom, 196
  // is the first row of the border.
  EXPECT_EQ(host.ColorAt({203, 150}), Red);
  EXPECT_EQ(host.ColorAt({204, 150}), (Rgba{0, 0, 128}));
  EXPECT_EQ(host.ColorAt({350, 196}), Red);

  // The twin has twice the resolution and the colours changed, so a pixel tells which of the two
  // was drawn.
  const std::shared_ptr<Texture> twin = Filled(24, Green);
  twin->FillRect(8, 8, 8, 8, {255, 0, 0, 255});
  frame->SetTwin(twin);
  EXPECT_EQ(host.ColorAt({203, 150}), Red);
  host.Resize(2736, 1536);
  // In the doubled window the twin is used, and its 8 pixel border still takes up four scene
  // units.
  EXPECT_EQ(host.ColorAt({203.5, 150}), Green);
  EXPECT_EQ(host.ColorAt({204, 150}), Red);
}

TEST_F(RendererTest, ASinglePixelStretchedLooksAsALargerPictureOfItsColourDoes) {
  const Rgba translucent{200, 100, 50, 128};
  const auto place = [&](Vector2 at, int side, Rgba color) {
    Graphic& graphic =
        *AddImage(host.Root(), {at.x, at.y, 60, 40}, {255, 128, 255}, Filled(side, color))
             ->GetGraphic();
    graphic.SetShadow({true, Rgba{0, 0, 255, 128}, {8, 8}});
  };
  AddImage(host.Root(), {0, 0, 400, 200}, Green);
  // The pairs stand 100 units apart, the single pixel on the left and a 4 x 4 picture of the same
  // colour on the right. The loop below compares them point by point.
  place({20, 20}, 1, translucent);
  place({120, 20}, 4, translucent);
  place({20, 100}, 1, {0, 0, 0, 0});
  place({120, 100}, 4, {0, 0, 0, 0});
  // In each pair the first point lies on the picture. The second is just below it, where only the
  // shadow, shifted by 8, can reach.
  for (const Vector2 point :
       {Vector2{30, 30}, Vector2{75, 62}, Vector2{30, 110}, Vector2{75, 142}}) {
    const Rgba single = host.ColorAt(point);
    const Rgba larger = host.ColorAt(point + Vector2{100, 0});
    // The three channel differences together may come to 3, which leaves room for rounding.
    EXPECT_LE(std::abs(single.r - larger.r) + std::abs(single.g - larger.g) +
                  std::abs(single.b - larger.b),
              3)
        << point.x << ", " << point.y;
  }
  EXPECT_NE(host.ColorAt({30, 30}), Green);
  EXPECT_NE(host.ColorAt({75, 62}), Green) << "the shadow";
  EXPECT_EQ(host.ColorAt({30, 110}), Green) << "a transparent pixel draws nothing";
}

TEST_F(RendererTest, EffectsLieBehindAndSkewKeepsThePivot) {
  Graphic& graphic =
      *AddImage(host.Root(), {100, 100, 100, 100}, Red, Filled(8, Red))->GetGraphic();
  graphic.SetShadow({true, Green, {10, 10}});
  graphic.SetOutline({true, Blue, {2, 2}});
  // The image ends at 200, the outline reaches two units beyond it on each side, and the shadow
  // ends at 210.
  EXPECT_EQ(host.ColorAt({199, 199}), Red);
  EXPECT_EQ(host.ColorAt({98, 98}), Blue);
  EXPECT_EQ(host.ColorAt({209, 209}), Green);

  graphic.SetShadow({});
  // About the centre at (150, 150), the width shrinks to half, x 125 to 175, and y shifts by half
  // of the original horizontal distance.
  graphic.SetSkew({.xx = 0.5, .yx = 0.5});
  EXPECT_EQ(host.ColorAt({110, 150}), Rgba::Black());
  // 20 right of the centre on screen was 40 before the skew, so this column moves down by 20 and
  // covers y 120 to 220. At x 130 it moves up by 20, to y 80 to 180.
  EXPECT_EQ(host.ColorAt({170, 210}), Red);
  EXPECT_EQ(host.ColorAt({130, 90}), Red);
}

TEST_F(RendererTest, ATrailAddsLightAndFades) {
  host.GetScene().SetBackground(Blue);
  host.DrawEveryFrame();
  const Ref<Node> spark = AddNode(host.Root(), {0, 100, 0, 0});
  spark->Add<TrailGraphic>(TrailStyle{Red, Red.WithAlpha(0), 10, 4, TimeSpan::FromSeconds(1)});
  // The spark moves ten units a frame and ends at x 200, which leaves the newest part of the trail
  // at the right and the oldest at the left.
  for (int frame = 1; frame <= 20; ++frame) {
    spark->SetPosition({10.0 * frame, 100});
    host.Step();
  }
  EXPECT_GT(host.ColorAt({195, 100}).r, 230);
  // Red is added to the blue background and does not replace it, so the blue stays at its full
  // value.
  EXPECT_EQ(host.ColorAt({195, 100}).b, 255);
  EXPECT_LT(host.ColorAt({30, 100}).r, 40);

  // Longer than the one second in the trail's style, so the whole trail has faded.
  host.AdvanceSeconds(1.1);
  EXPECT_EQ(host.ColorAt({195, 100}), Blue);
}

TEST_F(RendererTest, CapturesFollowPendingLayoutAndLeaveTheFrameAlone) {
  const std::shared_ptr<Texture> screen = host.DrawEveryFrame();
  const Ref<Node> node = AddImage(host.Root(), {100, 0, 10, 10}, Red);
  host.Step();
  const auto before = host.GetScene().Capture({100, 0, 50, 50});
  // The new size is still pending when the second capture is taken, so the capture has to carry
  // out the layout itself.
  node->SetPreferredSize({40, 40});
  node->SetFitsPreferredSize(true);
  const auto after = host.GetScene().Capture({100, 0, 50, 50});

  EXPECT_EQ(before->GetPixel(30, 30), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(after->GetPixel(30, 30), (Pixel{255, 0, 0, 255}));
  host.Step();
  // The capture must not use up the pending change: the next frame still has to bring it to the
  // screen, where pixel 30 of the capture lies at 130.
  EXPECT_EQ(screen->GetPixel(130, 30).r, 255);
}

TEST_F(RendererTest, PreparingAHiddenPictureLoadsWhatItNeedsAndDrawsNothing) {
  // Twice the normal size, at which twins are wanted.
  host.Resize(2736, 1536);
  host.DrawEveryFrame();
  int twinsLoaded = 0;
  const std::shared_ptr<Texture> picture = Filled(8, Red);
  picture->SetTwinLoader([&twinsLoaded] {
    ++twinsLoaded;
    return Filled(16, Green);
  });
  const Ref<Node> hidden = AddNode(host.Root(), {100, 100, 40, 40});
  hidden->SetOpacity(0);
  AddImage(hidden, {0, 0, 40, 40}, {255, 255, 128}, picture);
  host.Step();
  // At zero opacity the picture is not drawn, so an ordinary frame does not load the twin.
  EXPECT_EQ(twinsLoaded, 0);

  host.GetScene().PreparePictures(*hidden);
  EXPECT_EQ(twinsLoaded, 1);
  host.Step();
  // Preparing must not mark anything as changed.
  EXPECT_TRUE(host.LastDamage().empty());

  hidden->SetOpacity(1);
  host.Step();
  EXPECT_EQ(host.ColorAt({120, 120}), Green);
}

TEST_F(RendererTest, AbsurdPlacementsSpoilNothingElse) {
  constexpr double Infinity = std::numeric_limits<double>::infinity();
  // Zero, tiny, huge and infinite values, and last NaN, which is what infinity minus infinity
  // gives. Each serves as a scale, a rotation, and a position and size.
  for (const double value : {0.0, 1e-5, -1e-12, 1e5, 1e30, Infinity, Infinity - Infinity}) {
    AddImage(host.Root(), {0, 0, 50, 50}, Green, Frame())->SetScale({value, 1});
    AddImage(host.Root(), {0, 0, 50, 50}, Green, Filled(4, Green))->SetRotation(value);
    AddImage(host.Root(), {value, 0, value, value}, Green, Frame())->SetClipsChildren(true);
  }
  // Drawn last and on top. At alpha 254 it is one step short of opaque, and red above 250 shows
  // that drawing still works after the nodes before it.
  AddImage(host.Root(), {0, 0, 50, 50}, Red.WithAlpha(254));
  EXPECT_GT(host.Screenshot()->GetPixel(25, 25).r, 250);
}

TEST_F(RendererTest, RedrawsOnlyWhatChanged) {
  host.DrawEveryFrame();
  const Ref<Node> word = Testing::BuildTrialScene(host.Root()).at(25);
  // After two frames without a change, nothing may be left to redraw.
  host.Step(2);
  EXPECT_TRUE(host.LastDamage().empty());

  word->GetGraphic()->SetColor({255, 230, 0});
  host.Step();
  // Has to be an ASSERT, since the lines below use the first rectangle.
  ASSERT_EQ(host.LastDamage().size(), 1u);
  EXPECT_EQ(host.LastDamage()[0].Center(), word->SceneBounds().Center());
  EXPECT_LT(host.LastDamage()[0].width, word->GetSize().x + 10);
}

TEST_F(RendererTest, ATurningPageIsDrawnTheQuickWayUntilItRests) {
  // Sharp detail, on which unfiltered and smoothed drawing differ nearly everywhere.
  auto stripes = std::make_shared<Texture>(64, 64);
  for (int x = 0; x < 64; x += 2) stripes->FillRect(x, 0, 1, 64, {255, 255, 255, 255});
  host.Resize(400, 300);
  const std::shared_ptr<Texture> screen = host.DrawEveryFrame();
  // Counts the pixels in which the screen differs from a fresh screenshot, leaving the top eight
  // bits of each out.
  const auto differingPixels = [&] {
    const std::shared_ptr<Texture> careful = host.Screenshot();
    return std::ranges::count_if(std::views::iota(size_t{0}, screen->Data().size()), [&](size_t i) {
      return (screen->Data()[i] & 0xFFFFFF) != (careful->Data()[i] & 0xFFFFFF);
    });
  };
  // Draws a frame without the page, so that the page appears in a later frame, already skewed.
  host.Step();

  // Even in the frame in which it appears, as the back of a page does when it passes upright.
  const Ref<Node> page = AddImage(host.Root(), {100, 50, 127, 200}, Rgba::White(), stripes);
  page->GetGraphic()->SetSkew({.xx = 0.7, .yx = 0.2});
  host.Step();
  EXPECT_GT(differingPixels(), 500);
  page->GetGraphic()->SetSkew({.xx = 0.6, .yx = 0.23});
  host.Step();
  EXPECT_GT(differingPixels(), 500);

  // Once the page has rested for these frames, the screen must match the careful drawing exactly.
  host.Step(6);
  EXPECT_EQ(differingPixels(), 0);
}

/// Grows a scene and changes it at random, in every way that shows on screen.
class Churn {
 public:
  explicit Churn(Scene& scene) : _scene(scene) {}

  void AddNode() {
    // Half of the nodes go under the root and the others under a random node, so the tree grows
    // both wide and deep.
    const Ref<Node> parent = _random.Next(2) ? _scene.Root() : AnyNode();
    const Box box{Between(-50, 900), Between(-50, 500), Between(20, 400), Between(20, 300)};
    if (_random.Next(4) == 0) {
      const Ref<TextGraphic> text = Testing::AddNode(parent, box)->Add<TextGraphic>();
      text->SetStyle({.size = 60, .italic = true});
      text->SetText("Ågy fjord");
    } else {
      // The first entry in the list is null, so some images have no texture.
      AddImage(parent, box, AnyColor(), _textures.at(_random.Next(4)));
    }
  }

  void ChangeSomething() {
    const Ref<Node> node = AnyNode();
    // The root must stay, and AddNode gives no graphic to it, which the next line would need.
    if (node == _scene.Root()) return;
    Graphic& graphic = *node->GetGraphic();
    // The lambdas capture the locals by reference, which is fine because the chosen one runs
    // before the function returns. The texture change paints the last, 40 pixels wide texture, so
    // Next(40) stays inside it and the nodes sharing it change together.
    const std::function<void()> changes[] = {
        [&] { AddNode(); },
        [&] { node->Destroy(); },
        [&] { node->SetPosition(node->Position() + Vector2{Between(-40, 40), Between(-40, 40)}); },
        [&] { node->SetSize({Between(0, 400), Between(0, 300)}); },
        [&] { node->SetScale({Between(-1, 2), Between(0.5, 2)}); },
        [&] { node->SetRotation(_random.Next(2) ? 0 : Between(0, 360)); },
        [&] { node->SetOpacity(Between(0, 1.5)); },
        [&] { node->SetActive(_random.Next(3) > 0); },
        [&] { node->SetClipsChildren(!node->ClipsChildren()); },
        [&] { node->SetSiblingIndex(_random.Next(20)); },
        [&] { node->SetParent(_scene.Root()); },
        [&] { graphic.SetColor(AnyColor()); },
        [&] { graphic.SetClipped(!graphic.Clipped()); },
        [&] { graphic.SetShadow({true, AnyColor(), {Between(-20, 20), Between(-20, 20)}}); },
        [&] { graphic.SetOutline({true, AnyColor(), {Between(0, 9), Between(0, 9)}}); },
        [&] { graphic.SetSkew({.yx = Between(-0.3, 0.3)}); },
        [&] { _textures.back()->SetPixel(_random.Next(40), _random.Next(40), {255, 0, 0, 255}); },
    };
    changes[_random.Next(std::size(changes))]();
  }

 private:
  double Between(double low, double high) { return low + (high - low) * _random.NextDouble(); }
  Ref<Node> AnyNode() {
    return _scene.Nodes()[_random.Next(static_cast<int>(_scene.Nodes().size()))];
  }
  Rgba AnyColor() {
    const auto channel = [this] { return static_cast<std::uint8_t>(_random.Next(256)); };
    // Half of the colours are opaque, so that content hidden under opaque graphics comes up often.
    // Braces evaluate from left to right, which keeps the channels in a fixed order.
    return {channel(), channel(), channel(), _random.Next(2) ? channel() : std::uint8_t{255}};
  }

  Scene& _scene;
  // A fixed seed, so that a failing round can be repeated.
  RandomGenerator _random{7};
  std::vector<std::shared_ptr<Texture>> _textures{nullptr, Frame(), Filled(9, Green.WithAlpha(128)),
                                                  Filled(40, Rgba::White())};
};

TEST_F(RendererTest, WhatLiesUnderOpaqueContentShowsWhereItsEdgesLetItAndOnceItMovesOut) {
  // A panel with rounded, shaded corners and a soft-edged picture, both opaque in the middle only.
  auto panel = Filled(12, Red);
  // Makes the outermost pixels half transparent on all four sides. The corners are cleared
  // afterwards, since this loop paints them too.
  for (int i = 0; i < 12; ++i) {
    for (const auto [x, y] : {std::pair{i, 0}, {i, 11}, {0, i}, {11, i}}) {
      panel->SetPixel(x, y, {255, 0, 0, 128});
    }
  }
  for (const int x : {0, 11}) {
    for (const int y : {0, 11}) panel->SetPixel(x, y, {});
  }
  panel->SetBorders({4, 4, 4, 4});
  auto soft = Filled(20, Blue);
  for (int ring = 0; ring < 3; ++ring) {
    // Alpha grows from the edge inwards: 60, 120, 180, and then the opaque middle.
    const auto alpha = static_cast<std::uint8_t>(60 * (ring + 1));
    soft->FillRect(ring, ring, 20 - 2 * ring, 1, {0, 0, 255, alpha});
    soft->FillRect(ring, 19 - ring, 20 - 2 * ring, 1, {0, 0, 255, alpha});
    soft->FillRect(ring, ring, 1, 20 - 2 * ring, {0, 0, 255, alpha});
    soft->FillRect(19 - ring, ring, 1, 20 - 2 * ring, {0, 0, 255, alpha});
  }
  // Half size, so that both are drawn scaled.
  host.Resize(684, 384);
  const std::shared_ptr<Texture> screen = host.DrawEveryFrame();
  const Ref<Node> under = AddImage(host.Root(), {20, 10, 120, 90}, Green);
  AddImage(host.Root(), {160, 20, 130, 160}, Green.WithAlpha(200), Frame());
  // The fractional positions put the edges between pixels, where they cover pixels partly and what
  // lies beneath must show through.
  const std::vector<Ref<Node>> above{
      AddImage(host.Root(), {30.5, 20.25, 150, 110}, Rgba::White(), panel),
      AddImage(host.Root(), {170.3, 35, 100, 120}, Rgba::White(), soft)};
  // Slightly translucent, they hide nothing, and give the picture to compare with.
  const auto unhidden = [&] {
    for (const Ref<Node>& node : above) node->SetOpacity(0.999);
    const std::shared_ptr<Texture> picture = host.Screenshot();
    for (const Ref<Node>& node : above) node->SetOpacity(1);
    return picture;
  };
  // An opacity of 0.999 itself shifts colours slightly: 255 becomes about 254.7.
  constexpr int Tolerance = 2;

  host.Step();
  EXPECT_LE(Difference(*screen, *unhidden()), Tolerance);
  // Moves the green image partly out from under the panel, which ends near y 130, while the image
  // now reaches y 190. Both the place it left and the place it enters must be redrawn.
  under->SetPosition({60, 100});
  host.Step();
  EXPECT_LE(Difference(*screen, *unhidden()), Tolerance);
  // Both pictures are drawn at full opacity here, so not even the smallest difference is allowed.
  EXPECT_LE(Difference(*screen, *host.Screenshot()), 0);
}

TEST_F(RendererTest, DamagedRectanglesGiveTheSamePictureAsAFullRedraw) {
  // Cairo smooths a slanting edge in 15 steps, and a clip that cuts the edge can shift it by one.
  constexpr int Tolerance = 24;
  // As with the turning page, what has just moved may be drawn the quick way, so the comparison
  // waits until the scene has rested.
  constexpr int FramesToComeToRest = 6;
  host.Resize(500, 300);
  const std::shared_ptr<Texture> screen = host.DrawEveryFrame();
  Churn churn(host.GetScene());
  for (int i = 0; i < 40; ++i) churn.AddNode();

  // A round makes six changes in three frames, and the scene carries over to the next, so an area
  // left stale stays visible to later comparisons until something redraws it.
  for (int round = 0; round < 100; ++round) {
    for (int frame = 0; frame < 3; ++frame) {
      churn.ChangeSomething();
      churn.ChangeSomething();
      host.Step();
    }
    host.Step(FramesToComeToRest);
    // Stops at the first round that differs, since later rounds would build on the same wrong
    // picture.
    ASSERT_LE(Difference(*screen, *host.Screenshot()), Tolerance) << "in round " << round;
  }
}

}  // namespace
}  // namespace Engine

/*
 * Checks how a sprite steps through its frames over time and how it behaves while its picture is
 * loading. SpriteFrames hands three ready textures to a sprite and moves the clock one frame
 * period at a time. BundledSprite puts a picture into the test content and leaves the loading to
 * the app, so its tests must wait before they look.
 */
#include "ui/elements/sprite.h"

#include "engine/image/texture.h"
#include "resources/addressable_resource_file.h"
#include "resources/sprite_resource.h"
#include "support/test_content.h"
#include "ui/view_fixture.h"

namespace Quendry {
namespace {

using testing::ElementsAre;

class SpriteFrames : public ViewFixture {
 protected:
  SpriteFrames() {
    std::vector<TexturePtr> frames;
    // Frame n gets a picture n + 1 wide, which lets Play tell from the texture which frame is on
    // show.
    for (int width = 1; width <= 3; ++width) {
      frames.push_back(std::make_shared<Engine::Texture>(width, 1));
    }
    sprite->SetSpritesSource(frames);
    sprite->SetFrameRange(0, 2);
    sprite->UpdateFrame();
  }

  /// The frame on show after each of the next periods, told by the picture's width.
  std::vector<int> Play(int steps) {
    std::vector<int> shown;
    for (int i = 0; i < steps; ++i) {
      app.StepBy(TimeSpan::FromMilliseconds(42));
      shown.push_back(sprite->NativeImage()->GetTexture()->Width() - 1);
    }
    return shown;
  }

  // Initialized before the constructor body runs, which already needs it.
  Ref<Sprite> sprite = Make<Sprite>(*view, NativeElement::CreateImage());
};

TEST_F(SpriteFrames, CyclesWithinItsRangeAndBackwardThroughAll) {
  // The range ends beyond the last frame, 2, so playing forward alternates between 1 and 2.
  sprite->SetFrameRange(1, 9);
  sprite->SetFrameInc(1);
  EXPECT_THAT(Play(4), ElementsAre(2, 1, 2, 1));
  // Going backward does not keep to the range: from 1 it reaches 0 and then wraps to 2.
  sprite->SetFrameInc(-1);
  EXPECT_THAT(Play(3), ElementsAre(0, 2, 1));
}

TEST_F(SpriteFrames, PingPongTurnsAtBothEnds) {
  sprite->SetFrameLoop(LoopType::PingPong);
  sprite->SetFrameInc(1);
  EXPECT_THAT(Play(6), ElementsAre(1, 2, 1, 0, 1, 2));
}

TEST_F(SpriteFrames, StopHoldsTheLastFrameAndReportsEachStepBeyond) {
  const CommandInfo ended = CommandInfo::New();
  sprite->SetFrameLoop(LoopType::Stop);
  sprite->SetFrameLoopCommand(ended);
  sprite->SetFrameInc(1);
  EXPECT_THAT(Play(4), ElementsAre(1, 2, 2, 2));
  sprite->SetPause(true);
  Play(3);
  // Of the four steps the last two find the sprite at its end already, and each sends the command.
  // The periods that pass during the pause add none.
  EXPECT_EQ(app.Dispatched(ended).size(), 2u);
}

TEST_F(SpriteFrames, ALateSpriteDoesNotCatchUp) {
  sprite->SetFrameInc(1);
  // Five seconds hold more than a hundred periods, yet the sprite moves on by a single frame and
  // does not make up for the rest.
  app.StepBy(TimeSpan::FromSeconds(5));
  app.Step(2);
  EXPECT_EQ(sprite->Frame(), 1);
  EXPECT_THROW(sprite->SetFrameDelay(-1), std::out_of_range);
}

class BundledSprite : public ViewFixture {
 protected:
  BundledSprite() { content.AddPicture("bundles/Pictures/cat.png", 30, 20); }

  Ref<SpriteResource> Picture(const char* name, Size size = Size::Empty) {
    return Make<SpriteResource>(file, "", name, size);
  }

  Testing::TestContent content;
  Ref<AddressableResourceFile> file = Make<AddressableResourceFile>("Pictures");
};

TEST_F(BundledSprite, ItsViewWaitsForIt) {
  const auto pane = Make<View>(*view);
  const auto cat = Make<Sprite>(*pane, Picture("cat.png"));
  Size sizeAtStart;
  // The main function runs only when the view's sprites are loaded, so it already sees the real
  // size of the picture.
  pane->SetMainFunction([&] { sizeAtStart = cat->GetSize(); });
  EXPECT_FALSE(cat->IsLoaded());
  app.Settle();
  EXPECT_EQ(sizeAtStart, Size(30, 20));
}

TEST_F(BundledSprite, AMissingPictureEndsTheLoadAndShowsNothing) {
  view->SetBackColor(Colors::Blue);
  const auto sprite = Make<Sprite>(*view, Picture("dog.png", {50, 50}));
  EXPECT_EQ(ColorAt(25, 25), Colors::Blue);
  // A load that fails also counts as finished; otherwise whoever waits for the sprite would wait
  // for ever.
  app.WaitFor([&] { return sprite->IsLoaded(); });
  EXPECT_EQ(ColorAt(25, 25), Colors::Blue);

  sprite->SetResource(Picture("cat.png"));
  app.WaitFor([&] { return sprite->IsLoaded(); });
  EXPECT_EQ(ColorAt(15, 10), Colors::White);
}

}  // namespace
}  // namespace Quendry

#include <gmock/gmock.h>

#include "asset_checks.h"
#include "resources/font_resource.h"
#include "resources/resource_file.h"

namespace Quendry {
namespace {

class AppAssetsTest : public Testing::AssetChecks {
 protected:
  static Ref<ResourceFile> AppFile() { return Make<ResourceFile>("Veskora Shared//Resources"); }
};

TEST_F(AppAssetsTest, PicturesHaveTheSizesThatTheLayoutsAssume) {
  constexpr struct {
    const char* name;
    int width, height;
  } Cases[] = {
      {"background2", 1368, 768},   {"background2-logo", 1368, 768},
      {"book", 520, 600},           {"dot", 12, 12},
      {"checkmark", 18, 18},        {"Buttons/btnBook", 270, 320},
      {"Buttons/btnBig", 166, 166}, {"Buttons/btnSmall", 93, 93},
      {"Buttons/button", 133, 78},  {"Buttons/back", 60, 60},
      {"Buttons/next", 60, 60},
  };
  for (const auto& [name, width, height] : Cases) {
    const auto picture = Make<SpriteResource>(AppFile(), "Graphics", name);
    ASSERT_NO_FATAL_FAILURE(ExpectPicture(*picture, Slicing::Whole));
    EXPECT_EQ(picture->BitmapSource()->Width(), width) << name;
    EXPECT_EQ(picture->BitmapSource()->Height(), height) << name;
  }
}

TEST_F(AppAssetsTest, SymbolsAndStretchedPicturesLoad) {
  for (const char* name : {"pre-teach", "topic", "opinion", "reason-1", "conclusion", "intro",
                           "pre-teach-opinion-apple", "vocab", "write"}) {
    ExpectPicture(*Make<SpriteResource>(AppFile(), "Graphics/Symbols", name), Slicing::Whole);
  }
  for (const char* name : {"flashcard", "circle", "Buttons/btnBookHighlight"}) {
    ExpectPicture(*Make<SpriteResource>(AppFile(), "Graphics", name), Slicing::Sliced);
  }
}

TEST_F(AppAssetsTest, FontsLoad) {
  for (const char* name : {"ERASBD.TTF", "AKZIGBB_.TTF", "AKZIGBBI.TTF", "GRILCB__.TTF",
                           "SF Cartoonist Hand Bold.ttf"}) {
    EXPECT_TRUE(Make<FontResource>(AppFile(), "Fonts", name, "")->FontSource()) << name;
  }
}

TEST_F(AppAssetsTest, EffectsAndMusicAreSoftAndTheLoopHasNoSeam) {
  for (const char* name : {"Fx/ding.mp3", "Fx/beep.mp3", "Music/vesk-loop.mp3"}) {
    ExpectSoftSound(*Make<SoundResource>(AppFile(), "Sounds", name, SoundType::Effect));
  }
}

}  // namespace
}  // namespace Quendry

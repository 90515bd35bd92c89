/*
 * Checks how names are turned into files and loaded objects, using a temporary content folder that
 * each test fills itself. Assets looks below its "builtin" folder and answers at once, while
 * Bundles looks below "bundles" and loads through routines, which the tests run to their end
 * before they check the callbacks.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/paths.h"
#include "engine/assets/bundles.h"
#include "engine/image/image_codec.h"
#include "engine/image/texture.h"
#include "engine/text/font_face.h"
#include "support/run_routine.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using Testing::RunToEnd;

class AssetsTest : public testing::Test {
 protected:
  AssetsTest() { Paths::SetContent(_content.Path()); }
  // This body runs before _content is destroyed, so the global path never names a removed folder.
  ~AssetsTest() override { Paths::SetContent({}); }

  void Write(const std::string& path, std::string_view bytes) {
    Files::CreateFolders((_content / path).parent_path());
    Files::Write(_content / path, bytes);
  }

  static std::string Png(int side) { return EncodePng(Texture(side, side)); }

  Testing::TempFolder _content;
};

TEST_F(AssetsTest, FindsEachKindUnderOneName) {
  Write("builtin/ui/next.png", Png(10));
  Write("builtin/ui/next@2x.png", Png(20));
  // A border of 40 does not fit a picture of ten by ten. It comes back as 8, which together with
  // the 2 makes ten.
  Write("builtin/ui/next.slice", "1 2 3 40\n");
  Write("builtin/ui/next.mp3", "sound");
  Write("builtin/ui/next.button.xml", "<button/>");
  Write("builtin/ui/next.fontsettings", "missing.png\nnext.png\n");
  Write("builtin/ui/broken.png", Png(10).substr(0, 40));

  const auto texture = Assets::LoadTexture("ui/next");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Name(), "next");
  EXPECT_EQ(texture->Borders(), (SliceBorders{1, 2, 3, 8}));
  EXPECT_EQ(texture->Twin()->Width(), 20);
  EXPECT_EQ(Assets::Find("ui//next", AssetKind::Sound), _content / "builtin/ui/next.mp3");
  EXPECT_EQ(Assets::LoadBytes("ui/next.button"), "<button/>");
  // The second line of the settings serves 0x81, so the missing picture on the first line does not
  // shift it. Equal pointers show that the font shares the texture already loaded.
  EXPECT_EQ(Assets::LoadFont("ui/next")->PictureFor(0x81), texture);
  EXPECT_EQ(Assets::LoadBytes("ui/next"), std::nullopt);
  EXPECT_EQ(Assets::LoadTexture("ui/broken"), nullptr);
  EXPECT_FALSE(Assets::Exists("ui"));
}

TEST_F(AssetsTest, NoPathLeavesItsFolder) {
  // The file lies one level above both searched folders, where the two relative paths would lead.
  // The third path is absolute, and joining an absolute path to a folder with `/` drops the
  // folder. The files in "a" make that folder exist, so that "a/.." can be followed.
  Write("secret.xml", "<secret/>");
  Write("builtin/a/b.xml", "");
  Write("bundles/a/b.xml", "");
  for (const std::string& path :
       {std::string("../secret"), std::string("a/../../secret"), (_content / "secret").string()}) {
    EXPECT_FALSE(Assets::Exists(path)) << path;
    EXPECT_FALSE(Bundles::Contains(path + ".xml")) << path;
    EXPECT_FALSE(Bundles::Contains("Assets/" + path + ".xml")) << path;
  }
}

TEST_F(AssetsTest, ReleasesOnlyLargeAmountsOfUnusedPictures) {
  Write("builtin/large.png", Png(1500));
  Write("builtin/small.png", Png(10));
  auto held = Assets::LoadTexture("large");
  const std::weak_ptr<Texture> large = held;
  // Only a weak pointer is kept, so the texture lives on only if the cache holds it. Loading it
  // again later could not revive this pointer, so it must survive both releases.
  const std::weak_ptr<Texture> small = Assets::LoadTexture("small");

  Assets::ReleaseUnused();
  EXPECT_EQ(Assets::LoadTexture("large"), held);
  Assets::LoadTexture("small");
  held.reset();
  Assets::ReleaseUnused();
  EXPECT_TRUE(large.expired());
  EXPECT_FALSE(small.expired());
}

TEST_F(AssetsTest, BundleLoadsEndOnALaterFrameAlsoWhenTheyFail) {
  Write("bundles/Stories/cat.png", Png(10));
  std::vector<bool> loaded;
  for (const char* key : {"Assets/Stories/cat.png", "Stories/cat.jpg", "Assets/Stories/dog.png"}) {
    const auto record = [&](std::shared_ptr<Texture> texture) { loaded.push_back(!!texture); };
    // The callback must run for a missing file too, with null; otherwise loaded.back() on the next
    // line would still tell of the key before.
    EXPECT_EQ(RunToEnd(Bundles::LoadTexture(key, record)), 1);
    EXPECT_EQ(Bundles::Contains(key), loaded.back());
  }
  EXPECT_THAT(loaded, testing::ElementsAre(true, true, false));
  EXPECT_FALSE(Bundles::Contains("Stories/cat.mp3"));
}

TEST_F(AssetsTest, DownloadReportsProgressOverTheKeysGroup) {
  // The "cat" group has 128 files, cat.png and 127 pages, so a step of 0.5 stands for 64 of them.
  // The pages are never written, which makes this download fail although its progress reaches 1.
  std::string files = "\"cat.png\"";
  for (int page = 1; page < 128; ++page) files += ", \"page" + std::to_string(page) + ".png\"";
  Write("bundles/catalogue.json", R"({"groups": {"dog": ["dog.png"], "cat": [)" + files + "]}}");
  Write("bundles/cat.png", Png(1));

  const auto progressOf = [](const char* key) {
    std::vector<double> steps;
    RunToEnd(Bundles::Download(key, [&](double fraction) { steps.push_back(fraction); }));
    return steps;
  };
  EXPECT_THAT(progressOf("Assets/cat.png"), testing::ElementsAre(0.5, 1));
  EXPECT_THAT(progressOf("cat"), testing::ElementsAre(0.5, 1));
  EXPECT_THAT(progressOf("unknown.png"), testing::ElementsAre(1));

  const auto succeeds = [](const char* key) {
    return Testing::ResultOf(Bundles::Download(key, [](double) {}));
  };
  Write("bundles/dog.png", Png(1));
  EXPECT_TRUE(succeeds("dog"));
  EXPECT_FALSE(succeeds("cat"));
  EXPECT_FALSE(succeeds("unknown.png"));
}

}  // namespace
}  // namespace Engine

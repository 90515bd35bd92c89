/*
 * Tests the two picture dialogs: the chooser that pages through a photo library and the search
 * that pages through hits from the web. Album stands in for the library by answering a page
 * request at once through the photo callback, and a local server answers the searches. Both parts
 * recognise pictures on screen by the value that a thumbnail's command carries. The web tests
 * direct the search to their server through global settings, which the fixture resets at the end.
 */
#include "userdialogs/pictures/image_chooser.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/settings.h"
#include "controls/options/slider.h"
#include "engine/image/image_codec.h"
#include "engine/image/texture.h"
#include "reports/print/native_file.h"
#include "support/test_app.h"
#include "support/test_cloud.h"
#include "userdialogs/pictures/image_web_search.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

// The shade makes neighbouring pictures differ in red. Album goes up to shade 40, which gives 240;
// from 43 on the cast would wrap round.
TexturePtr Picture(int width, int height, int shade = 0) {
  const auto picture = std::make_shared<Engine::Texture>(width, height);
  picture->Fill({static_cast<uint8_t>(shade * 6), 160, 90, 255});
  return picture;
}

// A thumbnail's command carries a value, while the arrows and the other buttons have none and are
// dropped.
std::vector<Ref<Button>> Thumbs(const TestApp& app) {
  std::vector<Ref<Button>> thumbs = app.FindAll<Button>();
  std::erase_if(thumbs, [](const auto& button) { return !button->Command().Info().HasValue(); });
  return thumbs;
}

/// A library of five pages, the last of which holds two photos.
class Album : public ImageChooser {
 public:
  void LoadPage(int page) override {
    ImageChooser::LoadPage(page);
    Loaded.push_back(page);
    // With 40 thumbnails a page this makes 162 photos. Page 4 starts at photo 160, so only
    // positions 0 and 1 pass the loop's condition.
    const int total = 4 * ThumbCount() + 2;
    // The bound is inclusive on purpose: a full page is sent one photo more than it has room for,
    // and the chooser must still show 40.
    for (int at = 0; at <= ThumbCount() && page * ThumbCount() + at < total; ++at) {
      NativeFile::OnPhotoCallback(page, at, ThumbCount(), total,
                                  Engine::EncodePng(*Picture(160, 120, at)));
    }
  }

  std::vector<int> Loaded;
};

TEST(ImageChooserTest, ArrowsLoadAtOnceAndTheSliderOnlyWhereItRests) {
  TestApp app;
  app.Resize(1024, 768);
  const auto album = app.Show<Album>(nullptr, true);
  app.WaitForText("Page 1 of 5");
  EXPECT_EQ(Thumbs(app).size(), 40u);
  app.SaveScreenshot("image-chooser");
  app.Click(app.Find<GelButton>());
  EXPECT_TRUE(app.Shows("Page 2 of 5"));

  // The values follow 0.3 seconds apart, too quickly for pages 2 and 3 to be loaded. Only page 4,
  // where the slider then rests for over a second, joins the pages 0 and 1 loaded before.
  for (const int page : {2, 3, 4}) {
    app.Find<Slider>()->SetValue(page);
    app.AdvanceSeconds(0.3);
  }
  app.AdvanceSeconds(1);
  EXPECT_THAT(album->Loaded, ElementsAre(0, 1, 4));
  EXPECT_EQ(Thumbs(app).size(), 2u);
  // The arrow that led forward to page 2 has nowhere to go on the last page.
  EXPECT_FALSE(app.Find<GelButton>()->Active());
}

TEST(ImageChooserTest, APictureIsHandedOverOnlyOnceItIsConfirmed) {
  TestApp app;
  std::vector<std::string> chosen;
  const auto album = app.Show<Album>(
      [&](const Ref<SpriteResource>& picture) {
        chosen.push_back(picture->BitmapSource()->Name());
      },
      false);
  app.WaitForText("Page 1 of 5");
  app.Click(Thumbs(app).at(3));
  app.SaveScreenshot("image-select");
  // Cancel returns to the chooser without a report, so the fourth picture must be missing from the
  // result.
  app.Click("Cancel");
  app.Click(Thumbs(app).at(9));
  app.Click("OK");
  // The name is made of page and position: page 0, position 9.
  EXPECT_THAT(chosen, ElementsAre("0-9"));
  EXPECT_TRUE(album->Destroyed());
  EXPECT_FALSE(app.Shows("Image Select"));
}

class ImageWebSearchTest : public ::testing::Test {
 protected:
  static constexpr char SearchPath[] = "/bing/v5.0/images/search";

  ImageWebSearchTest() {
    Settings::Set("imageSearchAddress", server.Address());
    Settings::Set("imageSearchKey1", "first");
    Settings::Set("imageSearchKey2", "second");
  }
  // Settings are shared by the whole process, so the address and keys must be gone before another
  // test runs.
  ~ImageWebSearchTest() override { Settings::Reset(); }

  // Registers a square PNG under the path and returns the full address to put into an answer.
  std::string Serve(const std::string& path, int side) {
    server.Reply(path, Engine::EncodePng(*Picture(side, side)));
    return server.Address() + path;
  }

  TestCloud server;
  TestApp app;
};

TEST_F(ImageWebSearchTest, ShowsEachHitThatHasAUsablePictureOnTheWeb) {
  const std::string onDevice = app.DataFolder() / "private.png";
  Files::Write(onDevice, Engine::EncodePng(*Picture(50, 50)));
  // Two of the five entries may show. The first has a thumbnail and the last falls back to its
  // full picture because its thumbnail is gone. The file addresses are refused although the file
  // exists, the 8 pixel picture is left out, and the bare number must not upset the parsing.
  const nlohmann::json answer = {
      {"totalEstimatedMatches", 64},
      {"value",
       {{{"thumbnailUrl", Serve("/thumb", 150)}},
        {{"thumbnailUrl", "file://" + onDevice}, {"contentUrl", "file://" + onDevice}},
        {{"contentUrl", Serve("/tiny", 8)}},
        7,
        {{"thumbnailUrl", server.Address() + "/gone"}, {"contentUrl", Serve("/full", 300)}}}}};
  server.Reply(SearchPath, answer.dump());
  const auto search = app.Show<ImageWebSearch>(nullptr, "cats & count=1", true);
  app.WaitFor([&] { return Thumbs(app).size() == 2; });
  app.SaveScreenshot("image-web-search");
  EXPECT_NEAR(Thumbs(app).at(1)->X(), search->ThumbBounds().Center().X, 0.01);
  EXPECT_TRUE(app.Shows("Page 1 of 3"));
  // The words are escaped, so the "count=1" typed by the user stays part of the query and cannot
  // pass for a parameter.
  EXPECT_EQ(server.Requests().at(0).Target,
            "/bing/v5.0/images/search?q=cats%20%26%20count%3D1&count=32&offset=0&mkt=en-us"
            "&aspect=Square&size=Medium&safeSearch=Moderate");

  server.Reply(SearchPath, "{}");
  // Page index 2 at 32 hits a page asks for offset 64.
  search->SetPageIndex(2, false);
  app.WaitForText("Page 1 of 1");
  EXPECT_THAT(server.Requests().back().Target, ::testing::HasSubstr("offset=64"));
  EXPECT_THAT(Thumbs(app), ::testing::IsEmpty());
}

TEST_F(ImageWebSearchTest, AFailedSearchSaysSoAndTheNextTriesTheOtherKey) {
  app.Show<ImageWebSearch>(nullptr, "cats", false);
  // The server has no reply for the search path, so each attempt ends in a 404.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (attempt > 0) app.Click("Search");
    app.WaitForText("Internet Error");
    EXPECT_TRUE(app.ShowsTextWith("error: 404"));
    app.Click("OK");
  }
  const auto key = [&](int at) {
    return server.Requests().at(at).Header("Ocp-Apim-Subscription-Key");
  };
  // The test does not fix which key comes first, only that attempts alternate between the two.
  EXPECT_NE(key(0), key(1));
  EXPECT_EQ(key(0), key(2));
}

TEST_F(ImageWebSearchTest, ClosingStopsASearchUnderWay) {
  server.Hold();
  const auto search = app.Show<ImageWebSearch>(nullptr, "cats", false);
  // The search must have reached the server before the dialog closes, or there would be nothing
  // under way to stop.
  app.WaitFor([&] { return !server.Requests().empty(); });
  search->Close();
  server.Release();
  // Gives the late answer time to arrive and do harm.
  app.AdvanceSeconds(1);
  EXPECT_FALSE(app.Shows("Internet Error"));
}

}  // namespace
}  // namespace Testing

/*
 * Checks how sprite, button and view resources turn pictures and XML descriptions into graphics,
 * named layers and page entries. The tests write pictures and XML into the built-in content, make
 * a resource for them and compare sizes, texture names or entries. Faulty parts are expected to
 * drop out while the rest still loads, and TakeLog shows which of them leave a line.
 */
#include "engine/graphics/image_graphic.h"
#include "engine/image/texture.h"
#include "engine/scene/node.h"
#include "resource_fixture.h"
#include "resources/button_resource.h"
#include "resources/highlight_resource.h"
#include "resources/view_resource.h"

namespace Quendry {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class SpriteResourceTest : public ResourceFixture {
 protected:
  // Asks a newly created graphic, so the size comes from the path that real graphics take.
  static Size PreferredSize(const Ref<SpriteResource>& resource) {
    const Engine::Vector2 size = resource->CreateNative()->GetNode()->PreferredSize();
    return {size.x, size.y};
  }

  // Keeps the order of the layers, and names each texture by its file without the extension, which
  // shows which file won.
  static std::vector<std::pair<std::string, std::string>> LayerNames(
      const Ref<SpriteResource>& resource) {
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& [id, texture] : resource->SpriteLayers())
      names.emplace_back(id, texture->Name());
    return names;
  }
};

TEST_F(SpriteResourceTest, AGraphicTakesTheDefaultSizeOrThePicturesOwn) {
  _content.AddPicture("builtin/plain.png", 40, 20);
  _content.AddPicture("builtin/sharp-2x.png", 40, 20);
  // A name without an extension, or with `.SVG`, still finds the png.
  EXPECT_EQ(PreferredSize(Make<SpriteResource>(_builtIn, "", "plain")), Size(40, 20));
  EXPECT_EQ(PreferredSize(Make<SpriteResource>(_builtIn, "", "plain.SVG")), Size(40, 20));
  // The `-2x` in the name halves the size, from 40 by 20 to 20 by 10.
  EXPECT_EQ(PreferredSize(Make<SpriteResource>(_builtIn, "", "sharp-2x.png")), Size(20, 10));
  EXPECT_EQ(PreferredSize(Make<SpriteResource>(_builtIn, "", "plain", Size(5, 6))), Size(5, 6));
  // A given size wins over the picture's own, and here no picture exists at all.
  EXPECT_EQ(PreferredSize(Make<SpriteResource>(_bundles, "", "later.png", Size(7, 8))), Size(7, 8));
  EXPECT_EQ(PreferredSize(Make<SpriteResource>(std::make_shared<Engine::Texture>(9, 3), "photo")),
            Size(9, 3));
  EXPECT_FALSE(Make<ButtonResource>(Point(1, 2))->CreateNative()->GetTexture());
}

TEST_F(SpriteResourceTest, ADamagedPictureLeavesTheGraphicAsItWas) {
  _content.AddPicture("builtin/good.png", 4, 4);
  _content.Add("builtin/bad.png", "\x89PNG\r\n\x1a\n broken");
  const auto image = Make<SpriteResource>(_builtIn, "", "good.png")->CreateNative();
  // Loads into a graphic that already shows a picture. On failure that picture must stay, and each
  // of the three stages logs its own line with the same key.
  Make<SpriteResource>(_builtIn, "", "bad.png")->LoadNative(image);

  EXPECT_EQ(image->GetTexture()->Name(), "good");
  const std::string key = "Assets/App//Resources/bad.png";
  EXPECT_THAT(TakeLog(),
              ElementsAre("SpriteResource.BitmapSource: Texture not found! " + key,
                          "spriteResource.SpriteFromTexture: texture2D not found! " + key,
                          "SpriteResource: Image load err! " + key));
}

TEST_F(SpriteResourceTest, StatePicturesAreKeyedByTheirNames) {
  // Three names mention Down, and the last of them, `d`, supplies it, replacing `a`. Up comes from
  // `b`, and `c` names no state, so it gives no layer.
  const std::vector<std::string> names = {"a(Down).png", "b(Down)(Up).png", "c.png", "d(Down).png"};
  for (const std::string& name : names) _content.AddPicture("builtin/Go/" + name, 1, 1);
  EXPECT_THAT(LayerNames(Make<ButtonResource>(_builtIn, "Go", names)),
              ElementsAre(Pair("Down", "d(Down)"), Pair("Up", "b(Down)(Up)")));
}

TEST_F(SpriteResourceTest, FaultyLayersOfASpriteFileAreLeftOut) {
  _content.AddPicture("builtin/Go/a.png", 1, 1);
  _content.AddPicture("builtin/Go/b.png", 1, 1);
  _content.Add("builtin/Go/go.button.xml", R"(<any>
      <layer id="Up" filename="b.png"/> <layer id="Up" filename="a.png"/> <layer filename="a.png"/>
      <layer id="Rollover" filename="none.png"/> <layer id="Down" filename="a.png"/></any>)");
  // Of two layers with one id the first stays. The layer without an id and the one without a
  // picture go too, so three are dropped but only two lines are logged.
  EXPECT_THAT(LayerNames(Make<SpriteResource>(_builtIn, "", "Go/go.button.xml")),
              ElementsAre(Pair("Up", "b"), Pair("Down", "a")));
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("layer id"), HasSubstr("layer id")));

  // A missing description gives an empty list and not a failure.
  EXPECT_THAT(LayerNames(Make<SpriteResource>(_builtIn, "", "none.sprite.xml")), IsEmpty());
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("GetXml failed to load"),
                                     HasSubstr("SpritesLayers: sprites not found!")));
}

TEST_F(SpriteResourceTest, APageLayoutListsItsEntriesInOrder) {
  _content.Add("builtin/Pages/menu/go.button.xml", "<button/>");
  // The layout exercises the gaps: no width, an id used twice, a sprite without a file, an element
  // of another kind, and a highlight on a button.
  _content.Add("builtin/Pages/menu/menu.view.xml", R"(<view height="500" filename="sky.png">
      <sprite id="sun" filename="sun.png" x="3" y="4" scale="2" highlight="glow.png"/>
      <button id="go" filename="go.button.xml" highlight="glow.png" scale="2"/>
      <sprite id="sun" filename="moon.png"/> <sprite id="blank"/> <text id="t" filename="t.png"/>
    </view>)");
  const auto layout = Make<ViewResource>(_builtIn, "Pages", "menu");
  // Reading the value throws if the layout gave none, which ends the test here.
  const ViewResource::Info info = layout->GetInfo().value();

  // The missing width falls back to 1368, while the height is the one written.
  EXPECT_EQ(Size(info.Width, info.Height), Size(1368, 500));
  EXPECT_EQ(info.Backdrop->AssetPath(), "Pages/menu/sky");
  // The entries follow the layout and not the alphabet. The second `sun` is logged and dropped,
  // `blank` and the text leave no entry.
  ASSERT_THAT(info.Sprites, ElementsAre(testing::Key("sun"), testing::Key("go")));
  const Ref<SpriteResource> sun = info.Sprites.at("sun");
  EXPECT_EQ(sun->Filename(), "sun.png");
  EXPECT_EQ(sun->DefaultPos(), Point(3, 4));
  EXPECT_EQ(sun->DefaultScale(), 2);
  // File names in a layout are looked up in the page's own folder.
  EXPECT_EQ(sun->HighlightInfo()->AssetPath(), "Pages/menu/glow");
  EXPECT_TRUE(info.Sprites.at("go").Is<ButtonResource>());
  // The highlight is taken from sprites but not from buttons.
  EXPECT_FALSE(info.Sprites.at("go")->HighlightInfo());
  EXPECT_THAT(TakeLog(), ElementsAre("ViewResource duplicate id: sun"));

  // The list holds the sprites that have a file and omits the button. The flag decides whether a
  // repeated id is listed once or each time.
  EXPECT_THAT(layout->GetSpriteList(false), ElementsAre("sun", "sun"));
  EXPECT_THAT(layout->GetSpriteList(true), ElementsAre("sun"));
  EXPECT_FALSE(Make<ViewResource>(_builtIn, "Pages", "none")->GetInfo());
}

}  // namespace
}  // namespace Quendry

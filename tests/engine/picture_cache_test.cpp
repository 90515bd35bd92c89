/*
 * Draws pictures into a PictureCache and checks which of them Trim keeps, given a display list,
 * the room for the whole cache and the room for hidden pictures. The pictures are equal in size,
 * so the cache's byte count tells how many are left, and drawing a graphic again tells whether its
 * picture was among them.
 */
#include "engine/render/picture_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/image/texture.h"
#include "engine/render/display_list.h"

namespace Engine {
namespace {

/// Scaled to 20 x 20 pixels of four bytes each.
constexpr std::size_t PictureBytes = 20 * 20 * 4;
const PictureRecipe Doubled{.width = 20, .height = 20};

/// A cache with one picture for each graphic, `textures[i]` drawn by graphic `i + 1`.
class PictureCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    for (std::uint64_t graphic = 1; graphic <= std::size(textures); ++graphic) {
      textures[graphic - 1] = std::make_shared<Texture>(10, 10);
      Draw(graphic);
    }
  }

  void Draw(std::uint64_t graphic) { cache.Get(textures[graphic - 1], Doubled, graphic); }

  /// A display list that holds these graphics.
  static DisplayList Showing(std::initializer_list<std::uint64_t> graphics) {
    DisplayList list;
    for (const std::uint64_t graphic : graphics) {
      list.items.push_back({.graphicId = graphic, .content = PictureContent{}});
    }
    return list;
  }

  PictureCache cache;
  std::shared_ptr<Texture> textures[4];
};

TEST_F(PictureCacheTest, PicturesOfGoneTexturesGoAtOnceWhateverTheRoom) {
  // Gives up the fixture's reference, and the cache must not keep the texture alive. Graphic 2's
  // picture goes although the list still shows it.
  textures[1].reset();
  cache.Trim(Showing({1, 2, 3, 4}), 1 << 20, 1 << 20);
  EXPECT_EQ(cache.Bytes(), 3 * PictureBytes);
}

TEST_F(PictureCacheTest, HiddenPicturesKeepOnlyTheirOwnRoomAndTheLatestStay) {
  const DisplayList all = Showing({1, 2, 3, 4});
  cache.Trim(all, 1 << 20, 0);
  Draw(1);
  cache.Trim(all, 1 << 20, 0);
  Draw(2);
  EXPECT_EQ(cache.Bytes(), 4 * PictureBytes) << "all of them on the screen";

  // Graphic 3 was drawn longest ago, and 2 since the last trim.
  cache.Trim(Showing({4}), 1 << 20, PictureBytes);
  // Graphic 4 is on the screen, 2 was drawn since the last trim, and the hidden room for one
  // picture goes to 1, so 3 is dropped.
  EXPECT_EQ(cache.Bytes(), 3 * PictureBytes);
  Draw(3);
  EXPECT_EQ(cache.Bytes(), 4 * PictureBytes) << "drawn again";

  cache.Trim(Showing({4}), 1 << 20, 0);
  EXPECT_EQ(cache.Bytes(), 2 * PictureBytes) << "3, drawn since, and 4, on the screen";
  cache.Trim(Showing({4}), 1 << 20, 0);
  // Nothing was drawn between the two trims, so 3 loses its protection.
  EXPECT_EQ(cache.Bytes(), PictureBytes);
  cache.Trim({}, 1 << 20, 1 << 20);
  EXPECT_EQ(cache.Bytes(), PictureBytes);
  cache.Trim({}, 1 << 20, 0);
  EXPECT_EQ(cache.Bytes(), 0);
}

TEST_F(PictureCacheTest, AFullCacheDropsTheLongestUnusedEvenOnTheScreen) {
  cache.Trim(Showing({1, 2, 3, 4}), 1 << 20, 1 << 20);
  Draw(4);
  Draw(1);
  // There is room for two, and 2 and 3 have gone unused longest, so they go despite being shown.
  cache.Trim(Showing({1, 2, 3, 4}), 2 * PictureBytes, 1 << 20);
  EXPECT_EQ(cache.Bytes(), 2 * PictureBytes);
  // Drawing a graphic whose picture was dropped would add to the byte count.
  Draw(4);
  Draw(1);
  EXPECT_EQ(cache.Bytes(), 2 * PictureBytes) << "graphics 1 and 4 kept theirs";
}

}  // namespace
}  // namespace Engine

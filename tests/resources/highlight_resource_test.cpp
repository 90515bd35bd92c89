#include <gtest/gtest.h>

#include "resources/embedded.h"
#include "support/test_app.h"
#include "ui/elements/sprite.h"

namespace Quendry {
namespace {

TEST(HighlightResourceTest, ASlicedPictureIsStretchedAndAnyOtherIsCentred) {
  Testing::TestApp app;
  const auto owner = Make<NativeSprite>(*app.Show<View>(), Size(100, 50));
  owner->Place(200, 300);

  const Ref<Sprite> frame = Embedded::HighlightRect()->CreateHighlight(*owner, Colors::Red);
  EXPECT_EQ(frame->Bounds(), Rect(-27, -27, 154, 104));
  EXPECT_EQ(frame->Parent(), owner);
  EXPECT_TRUE(frame->IgnoreMouse());

  const Ref<HighlightResource>& circle = Embedded::HighlightCircle64();
  const Ref<Sprite> ring = circle->CreateHighlight(*owner, Colors::Red, Rect(10, 10, 20, 40));
  EXPECT_EQ(ring->Bounds().Center(), Point(20, 30));
  EXPECT_EQ(ring->Width(), ring->Height());
}

}  // namespace
}  // namespace Quendry

/*
 * Checks how a Texture is written, scaled, cropped and searched for its opaque core, and how it
 * survives encoding as PNG and JPEG. Most tests start from one small sample with a red, a blue and
 * a transparent region, whose corners reveal flipped rows or swapped channels. Derived facts such
 * as the version, the twin and the opaque core have to follow each write, so some tests read them
 * again after a change.
 */
#include "engine/image/texture.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/image/image_codec.h"
#include "support/run_tool.h"

namespace Engine {
namespace {

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel HalfGreen{0, 255, 0, 128};

/// Red on top, blue at the bottom left, and transparent at the bottom right.
std::shared_ptr<Texture> Sample() {
  // The regions meet at 16, a multiple of JPEG's 8 by 8 blocks, so no block mixes two colours.
  auto texture = std::make_shared<Texture>(32, 32);
  texture->FillRect(0, 0, 32, 16, Red);
  texture->FillRect(0, 16, 16, 16, Blue);
  return texture;
}

// Colours may be off by 4 because JPEG is lossy, but alpha must match exactly.
void ExpectNear(Pixel actual, Pixel expected) {
  EXPECT_NEAR(actual.r, expected.r, 4);
  EXPECT_NEAR(actual.g, expected.g, 4);
  EXPECT_NEAR(actual.b, expected.b, 4);
  EXPECT_EQ(actual.a, expected.a);
}

TEST(Texture, WritesAreClippedAndCountAsChanges) {
  Texture texture(4, 3);
  texture.SetTwin(std::make_shared<Texture>(8, 6));
  const uint64_t version = texture.Version();
  EXPECT_FALSE(texture.IsOpaque());

  texture.FillRect(-5, -5, INT_MAX, INT_MAX, Red);
  // Here x plus width exceeds the range of int, and the next call has a negative size. Both must
  // write nothing. Column 4 in the SetPixel call is one past the end, where an unchecked write
  // would hit the start of the next row.
  texture.FillRect(INT_MAX, 0, INT_MAX, 3, Blue);
  texture.FillRect(3, 2, -2, -2, Blue);
  texture.SetPixel(4, 0, Blue);

  EXPECT_THAT(texture.Data(), testing::Each(0xFFFF0000u));
  EXPECT_TRUE(texture.IsOpaque());
  EXPECT_GT(texture.Version(), version);
  EXPECT_EQ(texture.Twin(), nullptr);
}

TEST(Texture, ScalesWithoutFadingItsEdgesAndCrops) {
  const auto scaled = Sample()->Scaled(100, 10);
  EXPECT_EQ(scaled->GetPixel(99, 0), Red);
  EXPECT_EQ(scaled->GetPixel(0, 9), Blue);
  EXPECT_EQ(scaled->GetPixel(99, 9), Pixel{});

  // Column -1 lies outside and comes out transparent. Column 0 gives row 15, the last red one, and
  // row 16, the first blue one.
  const auto cropped = Sample()->Cropped(-1, 15, 2, 2);
  EXPECT_THAT(cropped->Data(), testing::ElementsAre(0, 0xFFFF0000u, 0, 0xFF0000FFu));
}

TEST(Texture, FindsAnOpaqueCoreAboutTheMiddleAndFollowsChanges) {
  // Opaque but for a soft edge two pixels wide and a transparent notch near a corner.
  Texture texture(40, 30);
  texture.Fill(HalfGreen);
  texture.FillRect(2, 2, 36, 26, Red);
  // The fill replaces pixels instead of blending, so an empty pixel cuts a hole.
  texture.FillRect(30, 22, 8, 6, {});
  const PixelBox core = texture.OpaqueCore();
  for (int y = core.y; y < core.Bottom(); ++y) {
    for (int x = core.x; x < core.Right(); ++x) ASSERT_EQ(texture.GetPixel(x, y).a, 255) << x << y;
  }
  // The full width above the notch gives 36 * 20 = 720 pixels, and the full height left of it 28 *
  // 26 = 728. Either would pass.
  EXPECT_GE(core.width * core.height, 36 * 20);

  texture.FillRect(0, 0, 40, 30, Blue);
  EXPECT_EQ(texture.OpaqueCore(), (PixelBox{0, 0, 40, 30}));
  // One translucent pixel in the very middle leaves no core, however much around it is opaque.
  texture.SetPixel(20, 15, HalfGreen);
  EXPECT_TRUE(texture.OpaqueCore().IsEmpty());
}

TEST(ImageCodec, PngKeepsAlphaAndJpegLaysItOverWhite) {
  const auto sample = Sample();
  const auto jpeg = DecodeImage(EncodeJpeg(*sample, 100));
  ASSERT_TRUE(jpeg);
  ExpectNear(jpeg->GetPixel(4, 4), Red);
  ExpectNear(jpeg->GetPixel(28, 28), {255, 255, 255, 255});

  // A partly transparent pixel makes the exact comparison cover alpha between the extremes.
  sample->SetPixel(31, 31, HalfGreen);
  const auto png = DecodeImage(EncodePng(*sample));
  ASSERT_TRUE(png);
  EXPECT_TRUE(std::ranges::equal(png->Data(), sample->Data()));
  EXPECT_EQ(png->GetPixel(31, 31), HalfGreen);
}

TEST(ImageCodec, AnOutsideDecoderSeesTheSameColoursTopRowFirst) {
  for (const std::string& file : {EncodePng(*Sample()), EncodeJpeg(*Sample(), 100)}) {
    const std::string rgba =
        Testing::RunTool({"ffmpeg", "-i", "-", "-f", "rawvideo", "-pix_fmt", "rgba", "-"}, file)
            .output;
    // The size must be right before the bytes are read as pixels. Index 31 * 32 is the first pixel
    // of the bottom row, which would be red if the rows were upside down.
    ASSERT_EQ(rgba.size(), 32 * 32 * sizeof(Pixel));
    const auto* pixels = reinterpret_cast<const Pixel*>(rgba.data());
    ExpectNear(pixels[0], Red);
    ExpectNear(pixels[31 * 32], Blue);
  }
}

TEST(ImageCodec, TruncatedFilesGiveNothing) {
  // Cuts within the last 24 bytes are not tried, since the picture data may already be complete
  // there. A file of 100 bytes would be cut at each length from 0 to 75.
  constexpr size_t LongestTrailer = 24;
  for (const std::string& file : {EncodePng(*Sample()), EncodeJpeg(*Sample())}) {
    for (size_t length = 0; length < file.size() - LongestTrailer; ++length) {
      EXPECT_EQ(DecodeImage(file.substr(0, length)), nullptr) << length;
    }
  }
}

}  // namespace
}  // namespace Engine

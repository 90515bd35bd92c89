#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/image/texture.h"
#include "resources/sound_resource.h"
#include "resources/sprite_resource.h"
#include "support/log_capture.h"

namespace Testing {

/// Loads compiled assets through their descriptors. A test fails if anything is logged.
class AssetChecks : public ::testing::Test {
 protected:
  enum class Slicing { Whole, Sliced };

  void TearDown() override { EXPECT_THAT(_log.Lines(), ::testing::IsEmpty()); }

  /// The picture loads, shows something and has a twin of twice its size.
  static void ExpectPicture(const Quendry::SpriteResource& picture, Slicing slicing) {
    SCOPED_TRACE(picture.ToString());
    const Quendry::TexturePtr texture = picture.BitmapSource();
    ASSERT_TRUE(texture && texture->Twin());
    EXPECT_TRUE(std::ranges::any_of(texture->Data(), [](uint32_t pixel) { return pixel != 0; }));
    EXPECT_EQ(texture->Twin()->Width(), 2 * texture->Width());
    EXPECT_EQ(texture->Borders().IsEmpty(), slicing == Slicing::Whole);
  }

  /// The sound can be heard, startles nobody, and begins and ends without a click.
  static void ExpectSoftSound(const Quendry::SoundResource& sound) {
    SCOPED_TRACE(sound.ToString());
    const Quendry::AudioClipPtr clip = sound.AudioSource();
    ASSERT_TRUE(clip && clip->Frames() > 0);
    const std::vector<float> samples = clip->Samples(clip->Frames());
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_GT(std::max(-lowest, highest), 0.05);
    EXPECT_LT(std::max(-lowest, highest), 0.3);
    EXPECT_NEAR(samples.front(), 0, 0.005);
    EXPECT_NEAR(samples.back(), 0, 0.005);
  }

 private:
  LogCapture _log;
};

}  // namespace Testing

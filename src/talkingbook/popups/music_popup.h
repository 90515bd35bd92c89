#pragma once

#include <string>

#include "talkingbook/popups/word_popup.h"

namespace Quendry {

class Canvas;
class TalkingSegment;

/// Bars under a music word that pass by with the loudness of its recording.
class MusicPopup : public WordPopup {
 public:
  static constexpr int MusicInfoHt = 80;
  static constexpr int MusicInfoSegments = 30;
  static constexpr int MusicInfoSegmentWidth = 10;
  static constexpr int MusicInfoWd = MusicInfoSegments * MusicInfoSegmentWidth;

  /// The word must have `MusicSyncInfo`.
  void Init(const TalkingSegment& word);

  /// Shows the frames around a position of the recording. False beyond the last one.
  bool Draw(TimeSpan position);

 private:
  void AddPicture(const Ref<SpriteResource>& picture);

  Ref<Canvas> _bars;
  std::string _levels;
};

}  // namespace Quendry

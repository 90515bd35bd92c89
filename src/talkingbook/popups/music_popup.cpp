/*
 * Draws a window of loudness bars around the current frame of a recording. `Init` lays out an
 * optional picture and a canvas and keeps the levels, one byte a frame; each `Draw` then clears
 * the canvas and paints it anew.
 */
#include "talkingbook/popups/music_popup.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "talkingbook/text/talking_segment.h"
#include "ui/canvas/canvas_sprite.h"
#include "ui/look_and_feel.h"

namespace Quendry {
namespace {

constexpr int FullLevel = 15;
constexpr double LowestBar = 4;
constexpr double Border = 2;
constexpr int PictureZ = 100;

}  // namespace

void MusicPopup::Init(const TalkingSegment& word) {
  // The taller of word and picture counts, so that the pop-up lies below both.
  const double wordHeight = std::max(word.Height(), word.Icon() ? word.Icon()->Height() : 0);
  // Only the bars are centred; a picture makes the pop-up wider without shifting it.
  const double x = std::max(LeftMargin, word.TextX() + (word.Width() - MusicInfoWd) / 2);
  const double y = word.TextY() + wordHeight + word.Font()->Height() / 3;
  const double pictureWidth = word.IconResource() ? MusicInfoHt : 0;
  WordPopup::Init(*word.Owner(), {x, y}, Size(pictureWidth + MusicInfoWd, MusicInfoHt));
  if (word.IconResource()) AddPicture(word.IconResource());

  const auto display = Make<CanvasSprite>(*this, MusicInfoWd, MusicInfoHt,
                                          LookAndFeel::Colors::TalkingText::MusicPopup());
  _bars = display->GetCanvas();
  _bars->AddBorder(Border, Colors::Black);
  display->Place(pictureWidth, 0, 0);
  // Mirrored about half its height, so bars drawn from 0 downwards rise from the bottom edge.
  display->SetScaleCenter({0, MusicInfoHt / 2.0});
  display->SetScaleY(-1);
  _levels = word.MusicSyncInfo().value();
}

/// As an icon, so that a picture from a content bundle is fitted when it has loaded.
void MusicPopup::AddPicture(const Ref<SpriteResource>& picture) {
  const auto box = Make<NativeSprite>(*this, Size(MusicInfoHt));
  box->SetBackColor(Colors::Transparent);
  box->SetIcon(picture, Rect(box->GetSize()).InflateRect(-Border));
  box->Place(0, 0, PictureZ);
}

bool MusicPopup::Draw(TimeSpan position) {
  // At 4 s this is 4 * 38.28125 = 153.125, so frame 153.
  const int frame = ToInt(position.TotalSeconds() * TimeCode::FramesPerSecond);
  const auto exists = [this](int index) {
    return index >= 0 && std::cmp_less(index, _levels.size());
  };
  if (!exists(frame)) return false;

  _bars->Clear(LookAndFeel::Colors::TalkingText::MusicPopup());
  for (int bar = 0; bar < MusicInfoSegments; ++bar) {
    // The current frame is at bar 15: for frame 153 the bars show 138 to 167. Places before the
    // first frame or after the last stay blank.
    const int shown = frame - MusicInfoSegments / 2 + bar;
    if (!exists(shown)) continue;
    // Read as unsigned, since a plain `char` may be negative from 128 on. A level of 9 gives 9 /
    // 15 * 80 = 48, and a level of 0 still gets the lowest bar.
    const double level = std::min<int>(FullLevel, static_cast<unsigned char>(_levels[shown]));
    const double height = std::max(LowestBar, level / FullLevel * MusicInfoHt);
    _bars->AddRectangle(Rect(bar * MusicInfoSegmentWidth, 0, MusicInfoSegmentWidth, height),
                        Colors::Black, Colors::White);
  }
  return true;
}

}  // namespace Quendry

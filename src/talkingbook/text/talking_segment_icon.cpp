// The members of TalkingSegment that make, place and light a word's picture.
#include <algorithm>
#include <cmath>

#include "resources/sprite_resource.h"
#include "talkingbook/talking_text.h"
#include "talkingbook/talking_view.h"
#include "ui/canvas/canvas.h"
#include "ui/elements/placement_utils.h"
#include "ui/elements/sprite.h"

namespace Quendry {
namespace {

/// The largest picture at scale 1, in heights of the font.
constexpr Size MaxIconSize{2.9, 1.85};
/// How much further a picture stands from its word for each step of scale above 1.
constexpr double GapPerScale = 4;
/// The height of a word over the border of its lit picture.
constexpr double HighlightBorderRatio = 14;

// Takes Width() and Height() as the size before scaling, so the scale has to be multiplied in
// before a sprite is measured against a word.
Size ShownSize(const NativeSprite& sprite) {
  return {sprite.Width() * sprite.ScaleX(), sprite.Height() * sprite.ScaleY()};
}

/// Gives the factor.
double ShrinkToFit(NativeSprite& sprite, Size maxSize) {
  // The smaller factor keeps both sides within the limit and the proportions intact. A sprite of
  // 200 by 100 with a limit of 58 by 37 gets factors 0.29 and 0.37, takes 0.29 and becomes 58 by
  // 29.
  const double factor = std::min(RectUtils::ScaleToFit(sprite.Width(), maxSize.Width),
                                 RectUtils::ScaleToFit(sprite.Height(), maxSize.Height));
  sprite.SetSize({sprite.Width() * factor, sprite.Height() * factor});
  return factor;
}

}  // namespace

void TalkingSegment::SetIcon(const Ref<SpriteResource>& picture, double scale,
                             IconPlacement placement, bool backing) {
  // The former picture goes first, and with it any sharing with a neighbour, since the new one is
  // placed over this word alone until ShareIconsIfPossible() is called again.
  if (_icon) _icon->Purge();
  _iconShare.Reset();
  _iconIsShared = false;
  _iconResource = picture;
  _iconPlacement = placement;
  // A scale of 1.5 leaves a gap of 2; a scale of 1 or less leaves none.
  _iconGap = std::max(0.0, scale - 1) * GapPerScale;
  _isReady = true;

  View& view = *Owner();
  // With a font height of 20 and a scale of 1 the limit is 58 by 37.
  const double unit = Font()->Height() * scale;
  const Size maxSize(unit * MaxIconSize.Width, unit * MaxIconSize.Height);
  const Ref<TalkingView> talker = _text->Talker();
  // A backing takes precedence even for an addressable picture. That branch leaves `_isReady`
  // true, because the width depends on the backing and not on the picture.
  if (backing && talker && talker->IconBack()) {
    SetBackedIcon(view, talker->IconBack(), talker->IconBackColor(), maxSize);
  } else if (picture->IsAddressable()) {
    SetLoadingIcon(view, maxSize);
  } else {
    _icon = Canvas::GetScaledToFit(view, picture, maxSize.Width, maxSize.Height, /*resize=*/false);
    PlaceIcon();
  }
}

// Here `_icon` is the backing, so placing, measuring and lighting all work on it. The picture is a
// second sprite that follows it one step higher in Z.
void TalkingSegment::SetBackedIcon(View& view, const Ref<SpriteResource>& back, Color backColor,
                                   Size maxSize) {
  _icon = Make<Sprite>(view, back);
  _icon->SetBackColor(backColor);
  _icon->SetIgnoreMouse(true);
  const double factor = ShrinkToFit(*_icon, maxSize);
  PlaceIcon();

  const auto picture = Make<Sprite>(view, _iconResource);
  // Uses the factor of the backing instead of fitting the picture by itself, so the two keep their
  // relative sizes.
  picture->SetScale(factor);
  picture->MoveWith(_icon, 0, 0, 1);
}

// The size is unknown until the picture has loaded. The sprite is therefore attached to the word
// at once, and the load handler fits and places it.
void TalkingSegment::SetLoadingIcon(View& view, Size maxSize) {
  const auto sprite = Make<Sprite>(view, _iconResource);
  _icon = sprite;
  _icon->SetIgnoreMouse(true);
  _icon->SetParent(this);
  // A picture on top does not count in WidthWithIcon(), so that width is already final; a picture
  // beside the word has to load first.
  _isReady = _iconPlacement == IconPlacement::Top;
  // The handler takes its own copy of `maxSize`, as it may run after this method has returned.
  sprite->PostLoadHandler.Add(this, [this, maxSize] {
    ShrinkToFit(*_icon, maxSize);
    PlaceIcon();
    _isReady = true;
  });
}

// Works out the place from the current sizes of word and picture, relative to the word's upper
// left corner. It must run again when either size or the sharing changes.
void TalkingSegment::PlaceIcon() {
  const Size icon = ShownSize(*_icon);
  const double lineHeight = Font()->Height();
  const double spacing = std::trunc(std::max(1.0, lineHeight * 0.1));
  // The X for a picture beside the word; Top replaces both coordinates below.
  Point place(Width() + _iconGap, 0);
  switch (_iconPlacement) {
    case IconPlacement::Top:
      // A shared picture is centred on the word's right edge, where the next word begins. For a
      // word 40 wide and a picture 30 wide, X is 25 when shared and 5 otherwise.
      place.X = (_iconIsShared ? Width() : Width() / 2) - icon.Width / 2;
      place.Y = -(spacing + icon.Height);
      break;
    case IconPlacement::Above:
      // Lets the picture rise from near the bottom of the line. With a line of 20, a spacing of 2
      // and a picture 30 high, Y is -12 and the picture ends at 18.
      place.Y = lineHeight - icon.Height - spacing;
      break;
    case IconPlacement::Center:
      place.Y = RectUtils::Centered(icon.Height, lineHeight);
      break;
    case IconPlacement::Below:
      // A picture lower than the line stands on its bottom; a taller one starts at the top and
      // hangs below it.
      place.Y = std::max(0.0, lineHeight - icon.Height);
      break;
  }
  _icon->MoveWith(this, place.X, place.Y, 0);
}

// Compares pictures by file name and makes no sprite for `next`, which gets a weak reference for
// lighting. Calling SetIcon() on `next` afterwards would drop that reference again.
bool TalkingSegment::ShareIconsIfPossible(TalkingSegment& next, const Ref<SpriteResource>& picture,
                                          IconPlacement placement) {
  const bool bothOnTop = placement == IconPlacement::Top && _iconPlacement == IconPlacement::Top;
  if (!_icon || !bothOnTop || picture->Filename() != _iconResource->Filename()) return false;
  // Must be set before PlaceIcon(), which reads it to choose the centre.
  _iconIsShared = true;
  next._iconShare = _icon;
  PlaceIcon();
  return true;
}

// A picture on top adds nothing here, even if it is wider than the word.
double TalkingSegment::WidthWithIcon() const {
  if (!_icon || _iconPlacement == IconPlacement::Top) return Width();
  return std::max(Width(), _icon->X() + ShownSize(*_icon).Width);
}

// Purges the old border first, so repeated calls never stack two. A word without its own picture
// lights the one it shares, so either word of a pair can light it.
void TalkingSegment::LightIcon(bool lit) {
  if (const auto old = std::exchange(_iconHighlight, nullptr)) old->Purge();
  const Ref<NativeSprite> icon = _icon ? _icon : _iconShare.Live();
  // A purged sprite may still be referenced, hence the test for Destroyed().
  if (!lit || !icon || icon->Destroyed()) return;

  const double border = std::max(1.0, Height() / HighlightBorderRatio);
  const Size size = ShownSize(*icon);
  _iconHighlight =
      Make<NativeSprite>(*icon->Owner(), Size(size.Width + border, size.Height + 2 * border));
  _iconHighlight->SetBackColor(BackgroundHighlightColor());
  _iconHighlight->SetIgnoreMouse(true);
  // Follows whatever the picture follows, and lies one step behind it so that it does not cover
  // it.
  _iconHighlight->MoveWith(icon->MovingWith(), icon->X(), icon->Y(), icon->Z() - 1);
}

}  // namespace Quendry

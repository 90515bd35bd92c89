/*
 * Lays out a row of figures built from embedded settings and reports which one was hit. Load adds
 * them in small batches, numbered from 1, and keeps each with its source document in _avatars; a
 * mouse press is tested against their scaled boxes. The z order carries the selection: the figures
 * start in front of a translucent veil, and a pick sends all but one behind it.
 */
#include "userdialogs/avatar/avatar_pane.h"

#include <fmt/format.h>

#include "resources/embedded.h"
#include "resources/languages/system_language.h"
#include "resources/media/sound.h"
#include "ui/animations/animations.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"
#include "users/avatar/avatar.h"

namespace Quendry {
namespace {

constexpr int kDimmedZ = 5;
constexpr int kVeilZ = 10;
constexpr int kPickedZ = 20;
constexpr int kFrontZ = 100;
constexpr Color kVeilColor = Colors::White.Alpha(120);
constexpr TimeSpan kPulseDuration = TimeSpan::FromSeconds(0.2);
constexpr double kPulseScale = 0.95;
constexpr int kFiguresAFrame = 2;

Ref<TextResource> PromptFor(const std::optional<std::string>& userName) {
  namespace Teacher = SystemLanguage::Teacher;
  return userName ? Teacher::ThisUserMostResembles()->ReplaceText("[user]", *userName)
                  : Teacher::ThisGuestMostResembles();
}

/// The right and bottom edges belong to the neighbours.
bool Covers(const Avatar& figure, Point point) {
  const Point inside = point - figure.Location();
  return inside.X >= 0 && inside.X < figure.Width() * figure.ScaleX() && inside.Y >= 0 &&
         inside.Y < figure.Height() * figure.ScaleY();
}

}  // namespace

void AvatarPane::Init(View& dialog, const Rect& bounds,
                      const std::optional<std::string>& userName) {
  View::Init(dialog, bounds);
  SetBackColor(Colors::White);
  const auto prompt =
      Make<Text>(*this, PromptFor(userName), LookAndFeel::Fonts::DialogText(), Colors::Black);
  PlacementUtils::PlaceXCentered(*prompt, Rect(GetSize()), 0, kFrontZ);

  // Larger than the pane, which cuts the figures off at the knees.
  _avatarScale = (Height() - 12) / Avatar::AvatarHeight * 1.35;

  const auto veil = Make<NativeSprite>(*this, GetSize());
  veil->SetBackColor(kVeilColor);
  veil->SetIgnoreMouse(true);
  veil->Place(0, 0, kVeilZ);
}

Routine AvatarPane::Load() {
  // A figure decodes, scales and tints a dozen pictures: all eight in one frame would stall it.
  // The frame that made the pane has had its share of work already.
  for (int first = 1; first <= StockAvatars; first += kFiguresAFrame) {
    co_await NextFrame();
    // The pane can be destroyed while the routine waits, so this is asked after each wait and
    // before more figures are added.
    if (Destroyed()) co_return;
    for (int number = first; number < first + kFiguresAFrame && number <= StockAvatars; ++number) {
      AddAvatar(number);
    }
    PreparePictures();
  }
  co_await View::Load();
}

// A number without usable settings leaves its slot empty; the later figures keep their places.
void AvatarPane::AddAvatar(int number) {
  const Ref<Avatar> figure = GetAvatar(number);
  if (!figure) return;
  figure->Place(CalcDestX(*figure, number), AvatarY, kFrontZ);
  figure->SetBodyLabel(Make<TextResource>(std::to_string(number)));
}

Ref<Avatar> AvatarPane::GetAvatar(int number) {
  const XmlDocument source =
      Embedded::GetEmbeddedXml(fmt::format("Avatars/Xml/{}.xml", number))->Document();
  if (!source || !source->child(UserFile::XmlRoot)) return nullptr;
  const auto figure = Make<Avatar>(*this, source, true);
  figure->SetScale(_avatarScale);
  _avatars.push_back({figure, source});
  return figure;
}

// Positions count from 1. With slots 100 wide and a figure drawn 60 wide, position 1 gives 100 -
// 80 = 20, which centres the figure between 0 and 100.
double AvatarPane::CalcDestX(const Avatar& figure, int position) const {
  const double slot = Width() / StockAvatars;
  return slot * position - (slot + figure.Width() * figure.ScaleX()) / 2;
}

void AvatarPane::OnMouseDown(Point mouse, int clicks) {
  for (const Choice& choice : _avatars) {
    if (!Covers(*choice.Figure, mouse)) continue;
    Pick(choice);
    break;
  }
  View::OnMouseDown(mouse, clicks);
}

void AvatarPane::Pick(const Choice& choice) {
  PulseAvatar(*choice.Figure);
  Sound::Click()->Play();
  // The loop includes the picked figure, so raising it has to come afterwards; the other order
  // would leave it behind the veil.
  for (const Choice& other : _avatars) other.Figure->SetZ(kDimmedZ);
  choice.Figure->SetZ(kPickedZ);
  // Set before the command is queued, so that its handler finds the new pick in Result and
  // ResultSource.
  _result = choice;
  QueueCommand(_commandDone.SubCommand(choice.Figure));
}

void AvatarPane::PulseAvatar(Avatar& figure) const {
  // Both scales derive from _avatarScale and not from the figure's present scale, so quick
  // repeated picks can't shrink it step by step.
  const auto pulse =
      Make<ScaleAnimation>(figure, kPulseDuration, _avatarScale * kPulseScale, _avatarScale);
  pulse->SetAutoReverse(true);
  pulse->Begin();
}

}  // namespace Quendry

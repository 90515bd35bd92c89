/*
 * Builds a figure's torso from sprites, then poses, tints and moves it. Init must run first,
 * because the other methods use the limbs and clothes it creates without a null check. Pointing
 * and clapping swap pictures by visibility, while sitting replaces the jeans and lifts the shoes
 * and legs. For walking, distances become strides, and strides become a travel time or a cycle
 * value; the stride length comes from a virtual method, so the wheelchair reuses the arithmetic.
 */
#include "users/avatar/avatar_body.h"

#include <cmath>

#include "resources/sprite_resource.h"
#include "ui/animations/animations.h"
#include "ui/text/text.h"
#include "ui/views/view.h"
#include "users/avatar/avatar.h"

namespace Quendry {
namespace {

constexpr int kJeansZ = 3;
constexpr int kSeatedJeansZ = 5;
constexpr int kClapZ = 15;
constexpr double kSeatedLegLift = 63;
constexpr double kHandsApartDegrees = 20;
constexpr double kClapSwingDegrees = 24.5;
constexpr double kWidthsPerStep = 0.4;
constexpr double kWidthsPerPush = 1.2;

}  // namespace

void AvatarBody::Init(Avatar& owner, const Ref<SpriteResource>& front) {
  Sprite::Init(*owner.Owner(), front);
  SetName("Body");
  _avatar = &owner;
  // AddPart subtracts this, so it has to be set before the first part is added.
  _origin = front->DefaultPos();
  AddArms();
  AddClothes();
  _legs = AddPart("Legs", AvatarLayer::Legs(), 1);
}

Ref<Sprite> AvatarBody::AddPart(std::string name, const Ref<SpriteResource>& picture, int z,
                                const Ref<Sprite>& holder) {
  const auto part = Make<Sprite>(*Owner(), picture);
  part->SetName(std::move(name));
  // Part places are in figure coordinates, while a child's place counts from its holder, so both
  // offsets come off. ArmL gets (123, 229) - (33, 128) - (86, 46) = (4, 55), where (86, 46) is
  // ShoulderL's place on the body. Only one holder is subtracted, so it has to be a direct child
  // of the body.
  const Point place = picture->DefaultPos() - _origin - (holder ? holder->Location() : Point());
  part->MoveWith(holder ? holder : Ref<Sprite>(this), place.X, place.Y, z);
  return part;
}

void AvatarBody::AddArms() {
  _shoulderL = AddPart("ShoulderL", AvatarLayer::ShoulderLeft(), 1);
  _shoulderR = AddPart("ShoulderR", AvatarLayer::ShoulderRight(), 1);
  _armL = AddPart("ArmL", AvatarLayer::ArmLeft(), 4, _shoulderL);
  _armR = AddPart("ArmR", AvatarLayer::ArmRight(), 4, _shoulderR);
  _armClapL = AddPart("Clap Left", AvatarLayer::ArmLeftClap(), kClapZ);
  _armClapR = AddPart("Clap Right", AvatarLayer::ArmRightClap(), kClapZ);
  _armPoint = AddPart("Arm Point", AvatarLayer::ArmPoint(), 0);

  _shoulderL->SetRotateCenter(AvatarLayer::ShoulderLeftPivot);
  _shoulderR->SetRotateCenter(AvatarLayer::ShoulderRightPivot);
  _armL->SetRotateCenter(AvatarLayer::ArmLeftPivot);
  _armR->SetRotateCenter(AvatarLayer::ArmRightPivot);
  _armClapL->SetRotateCenter(AvatarLayer::ArmLeftClapPivot);
  _armClapR->SetRotateCenter(AvatarLayer::ArmRightClapPivot);
  for (const Ref<Sprite>& arm : {_armClapL, _armClapR, _armPoint}) arm->SetVisible(false);
}

void AvatarBody::AddClothes() {
  _shirt = AddPart("Shirt", AvatarLayer::BoyShirt(), 4);
  _shirtPoint = AddPart("Point", AvatarLayer::BoyShirtPoint(), 1, _shirt);
  _shirtPoint->SetVisible(false);
  _shirtSleeve = AddPart("Sleeve", AvatarLayer::BoyShirtSleeve(), 1, _shirt);
  _jeans = AddPart("Jeans", AvatarLayer::Jeans(), kJeansZ);
  _shoes = AddPart("Shoes", AvatarLayer::Shoes(), 2);
}

Ref<Sprite> AvatarBody::GetLayer(AvatarLayer::Ids id) {
  using enum AvatarLayer::Ids;
  switch (id) {
    case Shirt:
      return _shirt;
    case Shoes:
      return _shoes;
    case Pants:
      return _jeans;
    case Body:
      return this;
    case ArmLeft:
      return _armL;
    case ArmRight:
      return _armR;
    case ShoulderLeft:
      return _shoulderL;
    case ShoulderRight:
      return _shoulderR;
    case ShirtSleeve:
      return _shirtSleeve;
    case ShirtPoint:
      return _shirtPoint;
    case ArmPoint:
      return _armPoint;
    case ArmLeftClap:
      return _armClapL;
    case ArmRightClap:
      return _armClapR;
    case Legs:
      return _legs;
    default:
      return nullptr;
  }
}

void AvatarBody::SetAltColors(Color skin, Color shirt, Color pants, Color shoes) {
  SetBackColor(skin);
  for (const Ref<Sprite>& limb :
       {_shoulderL, _shoulderR, _armL, _armR, _armClapL, _armClapR, _armPoint, _legs}) {
    limb->SetBackColor(skin);
  }
  for (const Ref<Sprite>& cloth : {_shirt, _shirtPoint, _shirtSleeve}) cloth->SetBackColor(shirt);
  _jeans->SetBackColor(pants);
  _shoes->SetBackColor(shoes);
}

void AvatarBody::UpdateBodyCaption() {
  const Ref<Text>& label = CaptionText();
  if (!label) return;
  // Scaling about the middle keeps the label in place when it flips. With the body at -1, a label
  // at -1 comes out as 1 again.
  label->SetScaleCenter({label->Width() / 2, label->ScaleCenter().Y});
  label->SetScaleX(ScaleX());
}

void AvatarBody::SetSit(bool sit) {
  // Without this, a repeated call would move the shoes and legs by another 63.
  if (sit == _sit) return;
  _sit = sit;
  const Ref<Sprite> oldJeans = _jeans;
  _jeans = sit ? AddPart("Jeans", AvatarLayer::JeansSit(), kSeatedJeansZ)
               : AddPart("Jeans", AvatarLayer::Jeans(), kJeansZ);
  // The new picture takes over the old tint here. A colour setting that covers the pants won't
  // reach the new sprite until its ReattachPrefLayers runs.
  _jeans->SetBackColor(oldJeans->BackColor());
  oldJeans->Purge();
  const Point shift(0, sit ? -kSeatedLegLift : kSeatedLegLift);
  for (const Ref<Sprite>& part : {_shoes, _legs}) part->SetLocation(part->Location() + shift);
}

void AvatarBody::SetPointing(bool point) {
  _point = point;
  for (const Ref<Sprite>& part : {_shoulderR, _shirtSleeve, _armR}) part->SetVisible(!point);
  for (const Ref<Sprite>& part : {_armPoint, _shirtPoint}) part->SetVisible(point);
}

void AvatarBody::SetIsClapping(bool clapping) {
  if (CaptionText()) CaptionText()->SetVisible(!clapping);
  for (const Ref<Sprite>& arm : {_armL, _armR}) arm->SetVisible(!clapping);
  for (const Ref<Sprite>& arm : {_armClapL, _armClapR}) arm->SetVisible(clapping);
  // Puts the hands at 20 and -20 degrees, whatever angle an earlier clap left.
  if (clapping) OnClap(0);
}

void AvatarBody::Clap(TimeSpan duration) {
  const auto clap =
      Make<StepAnimation>(*this, duration, [this](double step) { OnClap(step); }, 1.0, 0.0);
  clap->SetAutoReverse(true);
  clap->Begin();
}

void AvatarBody::OnClap(double step) {
  // Step 0 gives 20 degrees, 0.5 gives 7.75 and 1 gives -4.5; the right arm takes the opposite
  // angle.
  const double angle = kHandsApartDegrees - kClapSwingDegrees * step;
  _armClapL->SetRotate(angle);
  _armClapR->SetRotate(-angle);
}

double AvatarBody::DistancePerStride() const {
  return ScaledWidth() * kWidthsPerStep;
}

TimeSpan AvatarBody::GetTravelTime(double distance) const {
  // A body 100 wide at scale 1 covers 40 per stride, so 120 in either direction is 3 strides and
  // 0.9 seconds.
  return TimeSpan::FromSeconds(Strides(std::abs(distance)) * SecondsPerStride);
}

void AvatarBody::OnMove(double distance) {
  _walkCycle = Advanced(_walkCycle, distance);
}

double AvatarBody::ScaledWidth() const {
  return Width() * _avatar->ScaleX();
}

double AvatarBody::Strides(double distance) const {
  const double strides = distance / DistancePerStride();
  // A scale of 0 makes the divisor 0 and the quotient infinite or, for no distance, not a number;
  // either becomes 0 strides.
  return std::isfinite(strides) ? strides : 0;
}

double AvatarBody::Advanced(double cycle, double distance) const {
  cycle += Strides(distance) / 2;
  // Two strides make one cycle, so 1.25 wraps to 1.25 - 2 + 1 = 0.25, while an exact 1 or 2 gives
  // 1, not 0.
  return cycle > 1 ? cycle - std::ceil(cycle) + 1 : cycle;
}

double AvatarBodyWheelchair::DistancePerStride() const {
  return ScaledWidth() * kWidthsPerPush;
}

TimeSpan AvatarBodyWheelchair::GetTravelTime(double distance) const {
  // The base method would use its own SecondsPerStride of 0.3, since constants aren't virtual, so
  // the formula is repeated here to pick up 1. Strides needs no copy because it calls the virtual
  // DistancePerStride.
  return TimeSpan::FromSeconds(Strides(std::abs(distance)) * SecondsPerStride);
}

}  // namespace Quendry

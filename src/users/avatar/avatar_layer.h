#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"
#include "ui/values/geometry.h"

namespace Quendry {

class ButtonResource;
class SpriteResource;

/// The pictures to choose from for one slot of the figure, by part id.
using AvatarParts = OrderedMap<std::string, Ref<SpriteResource>>;

/// The pictures of the avatar. Each has its place in the figure as its default position, and is
/// drawn in neutral tones where a colour setting tints it.
namespace AvatarLayer {

inline constexpr std::string_view AvatarPath = "Avatars";

/// The names by which a colour setting finds the pictures that a figure now shows.
enum class Ids {
  Eyebrows,
  FacialHair,
  Hair,
  HairBack,
  HeadId,
  Ears,
  Shirt,
  Shoes,
  Pants,
  Body,
  Nose,
  Mouth,
  ArmLeft,
  ArmRight,
  ShoulderLeft,
  ShoulderRight,
  ShirtSleeve,
  ShirtPoint,
  ArmPoint,
  ArmLeftClap,
  ArmRightClap,
  Legs,
};

Ref<SpriteResource> CreateSprite(std::string_view filename, double x, double y);

const Ref<SpriteResource>& BodyFront();
const Ref<SpriteResource>& Legs();
const Ref<SpriteResource>& ArmRight();
const Ref<SpriteResource>& ArmLeft();
const Ref<SpriteResource>& ShoulderRight();
const Ref<SpriteResource>& ShoulderLeft();
const Ref<SpriteResource>& Shoes();
const Ref<SpriteResource>& Jeans();
const Ref<SpriteResource>& JeansSit();
const Ref<SpriteResource>& BoyShirt();
const Ref<SpriteResource>& WheelChair();
const Ref<SpriteResource>& BoyShirtSleeve();
const Ref<SpriteResource>& BoyShirtPoint();
const Ref<SpriteResource>& ArmPoint();
const Ref<SpriteResource>& ArmRightClap();
const Ref<SpriteResource>& ArmLeftClap();

// The joints, in each picture's own coordinates.
inline constexpr Point ShoulderRightPivot{24, 12};
inline constexpr Point ShoulderLeftPivot{12, 12};
inline constexpr Point ArmRightPivot{13, 7};
inline constexpr Point ArmLeftPivot{20, 7};
inline constexpr Point ArmRightClapPivot{7, 80};
inline constexpr Point ArmLeftClapPivot{60, 80};

/// The button on which the editor shows each choice.
const Ref<ButtonResource>& BodyIcon();

namespace Head {

const Ref<SpriteResource>& Talk();
const Ref<SpriteResource>& Ears();

const AvatarParts& Heads();
const AvatarParts& Mouth();
const AvatarParts& Noses();
const AvatarParts& Eyes();
const AvatarParts& Eyebrows();
const AvatarParts& Glasses();
const AvatarParts& Hair();
const AvatarParts& FacialHair();
const AvatarParts& Hats();

// Second layers, for those eyes and hair styles that have one.
const AvatarParts& EyesWhite();
const AvatarParts& HairBack();

/// The mouths that have colours of their own, and are not tinted.
const std::vector<std::string>& MouthRed();

/// The height in its picture toward which an eye closes; 0 for an eye that never blinks.
const OrderedMap<std::string, double>& EyesPupilY();

}  // namespace Head

/// Glasses, facial hair and hat have no default part.
namespace Defaults {

inline constexpr const char* HeadDefault = "head_oval";
inline constexpr const char* Mouth = "mouth1";
inline constexpr const char* Nose = "nose1";
inline constexpr const char* Eyes = "eyes11";
inline constexpr const char* Eyebrows = "eyebrow1";
inline constexpr const char* Hair = "bhair5";

}  // namespace Defaults
}  // namespace AvatarLayer
}  // namespace Quendry

/*
 * Checks that the pictures an avatar is built from load whole and with a twin of twice their size,
 * first the single parts and then the tables that offer a choice by id. The body icon is checked
 * as a button instead and must have a picture for the Down state.
 */
#include "content/asset_checks.h"
#include "controls/button.h"
#include "users/avatar/avatar_layer.h"

namespace Testing {
namespace {

using namespace Quendry::AvatarLayer;
using AvatarAssetsTest = AssetChecks;

TEST_F(AvatarAssetsTest, EveryPartHasItsPicture) {
  for (const auto& picture :
       {BodyFront(), Legs(), ArmRight(), ArmLeft(), ShoulderRight(), ShoulderLeft(), Shoes(),
        Jeans(), JeansSit(), BoyShirt(), WheelChair(), BoyShirtSleeve(), BoyShirtPoint(),
        ArmPoint(), ArmRightClap(), ArmLeftClap(), Head::Talk(), Head::Ears()}) {
    ExpectPicture(*picture, Slicing::Whole);
  }
  // Walking the tables themselves means that an entry added to one of them is checked without a
  // change here.
  for (const auto& table : {Head::Heads(), Head::Mouth(), Head::Noses(), Head::Eyes(),
                            Head::EyesWhite(), Head::Eyebrows(), Head::Glasses(), Head::Hair(),
                            Head::HairBack(), Head::FacialHair(), Head::Hats()}) {
    for (const auto& [id, picture] : table) ExpectPicture(*picture, Slicing::Whole);
  }
  EXPECT_TRUE(Quendry::Button::GetSpriteStates(BodyIcon()).contains(Quendry::ButtonState::Down));
}

}  // namespace
}  // namespace Testing

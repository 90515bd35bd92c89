/*
 * Composes a student's avatar from sprite layers in one texture. The coroutine fetches the
 * student's avatar rows, takes the last one, draws the back hair, the body and the head in that
 * order, and hands the texture to the caller's delegate. The order of the calls is the stacking
 * order: a later layer lies over the earlier ones.
 */
#include "engine/image/texture.h"
#include "frame/logs/error.h"
#include "plexa/records/plexa_avatar_preferences.h"
#include "plexa/tessor.h"
#include "resources/sprite_resource.h"
#include "users/avatar/avatar_layer.h"

namespace Quendry {
namespace {

constexpr int PictureWidth = 160;
constexpr int FullHeight = 494;
constexpr int PortraitHeight = 192;

// A portrait gets only the front of the body and the shirt. The shirt comes last in both forms so
// that it lies over the jeans and arms of a full picture.
void DrawBody(Engine::Texture& target, const PlexaAvatarPreferences& avatar, bool full) {
  const Color skin = Tessor::ColorFromString(avatar.skin_color);
  const Color clothes = Tessor::ColorFromString(avatar.color);
  Tessor::DrawAvatarPart(target, *AvatarLayer::BodyFront(), skin);
  if (full) {
    for (const auto& limb :
         {AvatarLayer::Legs(), AvatarLayer::ShoulderLeft(), AvatarLayer::ShoulderRight(),
          AvatarLayer::ArmLeft(), AvatarLayer::ArmRight()}) {
      Tessor::DrawAvatarPart(target, *limb, skin);
    }
    Tessor::DrawAvatarPart(target, *AvatarLayer::Shoes(), Colors::White);
    Tessor::DrawAvatarPart(target, *AvatarLayer::Jeans(), Colors::White);
  }
  Tessor::DrawAvatarPart(target, *AvatarLayer::BoyShirt(), clothes);
  Tessor::DrawAvatarPart(target, *AvatarLayer::BoyShirtSleeve(), clothes);
}

// Drawn from the back to the front: the eyes need their whites beneath them, and glasses and hat
// go over face and hair. The whites and the eyes share `eye_id` so that their shapes match.
void DrawHead(Engine::Texture& target, const PlexaAvatarPreferences& avatar) {
  namespace Head = AvatarLayer::Head;
  const Color skin = Tessor::ColorFromString(avatar.skin_color);
  const Color hair = Tessor::ColorFromString(avatar.hair_color);
  const Color eyes = Tessor::ColorFromString(avatar.eye_color);
  Tessor::DrawAvatarPart(target, *Head::Ears(), skin);
  Tessor::DrawAvatarPart(target, Head::Heads(), avatar.head_id, skin);
  Tessor::DrawAvatarPart(target, Head::FacialHair(), avatar.beard_id, hair);
  Tessor::DrawAvatarPart(target, Head::Mouth(), avatar.mouth_id, skin);
  Tessor::DrawAvatarPart(target, Head::Noses(), avatar.nose_id, skin);
  Tessor::DrawAvatarPart(target, Head::EyesWhite(), avatar.eye_id, Colors::White);
  Tessor::DrawAvatarPart(target, Head::Eyes(), avatar.eye_id, eyes);
  Tessor::DrawAvatarPart(target, Head::Eyebrows(), avatar.eyebrow_id, hair);
  Tessor::DrawAvatarPart(target, Head::Hair(), avatar.hair_id, hair);
  Tessor::DrawAvatarPart(target, Head::Glasses(), avatar.glasses_id, Colors::White);
  Tessor::DrawAvatarPart(target, Head::Hats(), avatar.hat_id, Colors::White);
}

}  // namespace

// The delegate is called even when no avatar was found, then with a null picture. The returned
// value tells only whether the fetch succeeded, so a student without a row gives null and true.
QueryRoutine Tessor::GetAvatarImage(std::string studentId, bool full,
                                    GetAvatarImageDelegate result) {
  const auto found = co_await FetchRows<PlexaAvatarPreferences>(
      PlexaAuth()->Student(studentId), PlexaAvatarPreferences::Lookup(studentId));
  if (found.Failure) Error::WriteLine(*found.Failure);

  std::shared_ptr<Engine::Texture> picture;
  if (const Ref<PlexaAvatarPreferences> avatar = found.Last()) {
    // The layers keep their positions in both sizes; a portrait is just 192 high instead of 494.
    picture = std::make_shared<Engine::Texture>(PictureWidth, full ? FullHeight : PortraitHeight);
    DrawAvatarPart(*picture, AvatarLayer::Head::HairBack(), avatar->hair_id,
                   ColorFromString(avatar->hair_color));
    DrawBody(*picture, *avatar, full);
    DrawHead(*picture, *avatar);
  }
  result(picture);
  co_return found.Succeeded();
}

}  // namespace Quendry

/*
 * Turns the stored id of a figure's slot into one or two sprites and rebuilds them whenever the
 * value is set. Each rebuild purges the old pictures, looks the id up in both layers' choices and
 * asks the figure to colour its parts again. The eye slot adds work after each rebuild: it puts
 * the eyes into their whites, tints them and prepares a repeating blink. Its blink must be stopped
 * before the pictures it scales are replaced.
 */
#include "users/avatar/avatar_preference.h"

#include "base/random.h"
#include "frame/logs/error.h"
#include "resources/sprite_resource.h"
#include "ui/animations/animations.h"
#include "ui/views/view.h"
#include "users/avatar/avatar.h"
#include "users/avatar/avatar_colors.h"

namespace Quendry {
namespace {

constexpr TimeSpan kBlinkDuration = TimeSpan::FromSeconds(0.25);
constexpr double kLeastSecondsBetweenBlinks = 3;
constexpr double kClosedEyeHeight = 2;

bool NamesNoPart(const std::string& id) {
  return id.empty() || id == AvatarPreference::NoPart;
}

}  // namespace

void AvatarPreference::Init(Avatar& avatar, std::string prefKey, AvatarParts choices, int z,
                            std::string defaultValue) {
  Init(avatar, std::move(prefKey), std::move(choices), z, {}, 0, std::move(defaultValue));
}

void AvatarPreference::Init(Avatar& avatar, std::string prefKey, AvatarParts layer1, int z1,
                            AvatarParts layer2, int z2, std::string defaultValue) {
  StringPreference::Init(*avatar.GetPreferences(), std::move(prefKey), std::move(defaultValue));
  // The figure must be known before the first update, which returns without pictures when there is
  // none.
  _avatar = &avatar;
  _front = {std::move(layer1), z1};
  _second = {std::move(layer2), z2};
  UpdateValue();
}

void AvatarPreference::SetValue(const PreferenceText& value) {
  const std::string id = value.value_or("");
  // A refused id changes neither the stored value nor the pictures. Empty text and NoPart pass
  // without being among the choices.
  if (!NamesNoPart(id) && !Choices().contains(id)) {
    Error::WriteLine("AvatarPreference missing key: " + id);
    return;
  }
  StringPreference::SetValue(value);
  UpdateValue();
}

void AvatarPreference::UpdateValue() {
  const Ref<Avatar> avatar = _avatar.Live();
  if (!avatar) return;
  // Both layers are cleared first, so an id that only one of them knows leaves no old picture in
  // the other.
  for (Layer* layer : {&_front, &_second}) {
    if (layer->Picture) layer->Picture->Purge();
    layer->Picture = nullptr;
  }

  const std::string id = Value();
  if (Choices().contains(id)) {
    Show(_front, Choices().at(id), Key());
  } else if (!NamesNoPart(id) && !Choices().empty()) {
    // Only the picture falls back to the first choice. The unknown id stays stored.
    Error::WriteLine("AvatarPreference.UpdateValue  not found: " + id);
    Show(_front, Choices().begin()->second, Key());
  }
  // The second layer is optional for each id and has no fallback. The suffix gives its sprite a
  // name of its own.
  if (Choices2().contains(id)) Show(_second, Choices2().at(id), Key() + "2");
  avatar->UpdateColorPref();
}

void AvatarPreference::ShowInstead(const Ref<SpriteResource>& picture) {
  if (_front.Picture) _front.Picture->Purge();
  Show(_front, picture, Key());
}

// The offset is kept as well as applied, because Show places later pictures through the same sum
// of default position and offset.
void AvatarPreference::SetOffset(Point offset) {
  _offset = offset;
  Place(_front);
  Place(_second);
}

void AvatarPreference::Show(Layer& layer, const Ref<SpriteResource>& part, std::string name) {
  layer.Picture = Make<Sprite>(*_avatar->Owner(), part);
  layer.Picture->SetName(std::move(name));
  layer.Picture->SetParent(GetAvatar());
  layer.Position = part->DefaultPos();
  Place(layer);
}

void AvatarPreference::Place(const Layer& layer) const {
  const Point place = layer.Position + _offset;
  if (layer.Picture) layer.Picture->Place(place.X, place.Y, layer.Z);
}

void AvatarEyePreference::Init(Avatar& avatar, std::string prefKey, AvatarParts choices,
                               AvatarParts whites, int z, OrderedMap<std::string, double> pupilY,
                               std::string defaultValue) {
  // This builds the pictures before the pupil heights and the colour are set, so the blink and
  // tint have to wait until the end.
  AvatarPreference::Init(avatar, std::move(prefKey), std::move(choices), z, std::move(whites), z,
                         std::move(defaultValue));
  _pupilY = std::move(pupilY);
  _eyeColor = AvatarColors::Eye::Default;
  if (!Value().empty()) Animate();
}

void AvatarEyePreference::SetValue(const PreferenceText& value) {
  // An id that is refused leaves the present eyes in place, and Animate then gives them a fresh
  // blink.
  StopBlink();
  _blink = nullptr;
  AvatarPreference::SetValue(value);
  Animate();
}

void AvatarEyePreference::SetOffset(Point offset) {
  // The base class places the eyes in the figure's own coordinates, so they must be attached to
  // their whites again afterwards.
  AvatarPreference::SetOffset(offset);
  PutEyesInWhites();
}

void AvatarEyePreference::SetColor(Color color) {
  _eyeColor = color;
  if (GetSprite()) AvatarColorPreference::ApplyColor(*GetSprite(), color);
}

void AvatarEyePreference::StopBlink() {
  if (_blink) _blink->Stop();
}

void AvatarEyePreference::Animate() {
  if (!GetSprite()) {
    Error::WriteLine("AvatarEyePreference missing eyes " + Value());
    return;
  }
  PutEyesInWhites();
  SetColor(_eyeColor);
  PrepareBlink();
}

void AvatarEyePreference::PutEyesInWhites() const {
  if (GetSprite() && Layer2()) GetSprite()->MoveWith(Layer2(), 0, 0, 1);
}

void AvatarEyePreference::PrepareBlink() {
  const double height = GetSprite()->Height();
  const double centre = _pupilY.contains(Value()) ? _pupilY.at(Value()) : height / 2;
  // Without this check an empty picture would lead to a division by zero below.
  if (centre <= 0 || height <= 0) return;

  // The whites are scaled when there are any, since the eyes are attached to them. With a height
  // of 20 and no listed pupil, the centre is 10 and the scale runs between 0.1 and 1.
  Sprite& eyes = Layer2() ? *Layer2() : *GetSprite();
  eyes.SetScaleCenter({0, centre});
  _blink =
      Make<ScaleAnimation>(eyes, ScaleType::ScaleY, kBlinkDuration, kClosedEyeHeight / height, 1.0);
  // The random part is drawn once per blink object, giving a delay of three to just under four
  // seconds.
  _blink->SetBeginTime(
      TimeSpan::FromSeconds(kLeastSecondsBetweenBlinks + RandomGenerator::Shared().NextDouble()));
  // Beginning again on completion is what makes the blink repeat.
  _blink->Completed.Add(this, [this] { _blink->Begin(); });
  if (GetAvatar()->CanBlink()) _blink->Begin();
}

}  // namespace Quendry

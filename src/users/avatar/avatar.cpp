/*
 * Builds the figure from separate sprites that move with one blank base sprite, and ties them to
 * the settings that choose and tint them. Every way of creating it first runs `InitBlank`, which
 * sets `_preferences`, and then `Create`, which makes the body, a head and the label. The head is
 * either the full set of parts or the pictures of a character, and in the second case many
 * settings stay null, so the methods here check for that. Colour settings reach their pictures
 * through `GetLayerSprite`.
 */
#include "users/avatar/avatar.h"

#include <algorithm>

#include "base/files.h"
#include "base/numbers.h"
#include "base/unicode.h"
#include "engine/image/texture.h"
#include "frame/utils/file_path.h"
#include "frame/window/window.h"
#include "resources/font_resource.h"
#include "resources/sprite_resource.h"
#include "resources/text_resource.h"
#include "ui/elements/caption.h"
#include "ui/text/font_def.h"
#include "ui/views/view.h"
#include "users/avatar/avatar_body.h"
#include "users/avatar/avatar_colors.h"
#include "users/preferences/preferences.h"
#include "users/user_icon.h"

namespace Quendry {
namespace {

namespace Head = AvatarLayer::Head;
namespace Defaults = AvatarLayer::Defaults;
using Ids = AvatarLayer::Ids;

/// The drawing order of the figure's children.
namespace Order {
constexpr int HairBack = 0;
constexpr int Body = 1;
constexpr int Ears = 1;
constexpr int Head = 2;
constexpr int Beard = 3;
// One below `Mouth`, where the talking mouth goes, so that the talking mouth covers a replacement
// mouth.
constexpr int AltMouth = 3;
constexpr int Mouth = 4;
constexpr int Nose = 5;
constexpr int Eyes = 5;
constexpr int AltEyebrows = 6;
constexpr int Eyebrows = 7;
constexpr int Hair = 8;
constexpr int Glasses = 10;
constexpr int Hat = 11;
}  // namespace Order

/// Both the key and the only id of replacement eyes.
constexpr const char* kAltEyes = "eyes";

constexpr double kLabelTop = 60;
constexpr double kLabelHeight = 30;
// The rest stays free as a margin: bounds 160 wide leave 136 for the text.
constexpr double kLabelWidthShare = 0.85;
constexpr int kLargestLabelSize = 36;
constexpr int kSmallestLabelSize = 19;

// Does nothing when either figure lacks the setting, as one with a replacement head does for most
// of them.
template <class Setting>
void CopyValue(const Ref<Setting>& from, const Ref<Setting>& to) {
  if (from && to) to->SetValue(from->Value());
}

Ref<Sprite> PictureOf(const Ref<AvatarPreference>& part) {
  return part ? part->GetSprite() : nullptr;
}

// Whether the mouth is one of those listed as red, which must not take on the skin colour.
bool HasOwnColors(const AvatarPreference& mouth) {
  return std::ranges::count(Head::MouthRed(), mouth.Value()) > 0;
}

}  // namespace

void Avatar::Init(View& view, const Ref<UserIcon>& user, bool canBlink) {
  InitBlank(view, Make<AvatarPreferences>(*view.GetWindow(), user));
  Create(user, canBlink);
}

void Avatar::Init(View& view, bool canBlink) {
  Init(view, view.GetWindow()->User(), canBlink);
}

void Avatar::Init(View& view, const XmlDocument& settings, bool canBlink) {
  InitBlank(view, Make<AvatarPreferences>(settings));
  // The check comes after `InitBlank`, so a figure without the attribute still has its size and
  // preferences, but no body or head.
  const pugi::xml_attribute name = settings->child(UserFile::XmlRoot).attribute(UserFile::XmlUser);
  if (!name) return;
  Create(nullptr, canBlink);
  // `Create` labels the figure only when there is a user, so the name from the document is written
  // here.
  SetBodyLabel(Make<TextResource>(name.value()));
}

void Avatar::Init(View& view, const Ref<UserIcon>& user, bool canBlink,
                  const XmlDocument& copySettings) {
  InitBlank(view, user ? Make<AvatarPreferences>(*view.GetWindow(), user)
                       : Make<AvatarPreferences>(copySettings));
  // The values are copied before `Create` makes the settings, so that the parts start out with
  // them instead of being changed afterwards.
  CopySettings(copySettings);
  Create(user, canBlink);
}

void Avatar::Init(View& view, const std::string& name, const PlexaAvatarPreferences& pref,
                  bool canBlink) {
  Init(view, AvatarPreferences::CreateXDocument(name, pref), canBlink);
}

void Avatar::Init(View& view, const Ref<UserIcon>& user, bool canBlink, const AltHead& head) {
  InitBlank(view, Make<AvatarPreferences>(*view.GetWindow(), XmlPref::AltFilename, user));
  Create(user, canBlink, &head);
}

// The base sprite shows only a blank texture of one pixel. Its size is set by hand, so it does not
// depend on which parts are attached later.
void Avatar::InitBlank(View& view, Ref<AvatarPreferences> preferences) {
  const auto blank = std::make_shared<Engine::Texture>(1, 1);
  blank->SetName("avatar blank background");
  Sprite::Init(view, SpriteResource::CreateImage(blank));
  SetSize({AvatarWidth, AvatarHeight});
  _preferences = std::move(preferences);
}

// The order matters: `UpdateBodyPref` comes after the body and the transportation setting have
// been made, and `DetermineVoice` after the head, because the voice depends on `_isBoy`.
void Avatar::Create(const Ref<UserIcon>& user, bool canBlink, const AltHead* altHead) {
  _user = user;
  _canBlink = canBlink;
  _transportationId = Make<StringPreference>(*_preferences, XmlPref::TransportationId, "");
  _body = Make<AvatarBody>(*this);
  _body->MoveWith(this, _body->X(), _body->Y(), Order::Body);
  if (altHead) {
    CreateAltHead(*altHead);
  } else {
    CreateHead();
  }
  UpdateBodyPref(_transportationId->Value());
  DetermineVoice();
  if (user) SetBodyLabel(user->Name());
}

// Each colour setting is made after the parts that its ids name, so that `GetLayerSprite` can
// already find their pictures. A new part that is to be tinted must likewise come before its
// colour, and its id must be added to that colour's list.
void Avatar::CreateHead() {
  const auto part = [this](const char* key, const AvatarParts& choices, int z, const char* id) {
    return Make<AvatarPreference>(*this, key, choices, z, id);
  };
  const auto tint = [this](const char* key, Color color, std::vector<Ids> layers) {
    return Make<AvatarColorPreference>(*this, key, std::move(layers), color);
  };

  _ears = Attach(Head::Ears(), Order::Ears);
  _ears->SetName("Ears");
  _isBoy = Make<BoolPreference>(*_preferences, XmlPref::IsBoy, true);
  _headId = part(XmlPref::HeadId, Head::Heads(), Order::Head, Defaults::HeadDefault);
  _beardId = part(XmlPref::BeardId, Head::FacialHair(), Order::Beard, "");
  _mouthId = part(XmlPref::MouthId, Head::Mouth(), Order::Mouth, Defaults::Mouth);
  _noseId = part(XmlPref::NoseId, Head::Noses(), Order::Nose, Defaults::Nose);
  _eyebrowId = part(XmlPref::EyebrowId, Head::Eyebrows(), Order::Eyebrows, Defaults::Eyebrows);
  // Hair is one setting with two pictures, one over the face and one behind the body.
  _hairId = Make<AvatarPreference>(*this, XmlPref::HairId, Head::Hair(), Order::Hair,
                                   Head::HairBack(), Order::HairBack, Defaults::Hair);
  _glassesId = part(XmlPref::GlassesId, Head::Glasses(), Order::Glasses, "");
  _hatId = part(XmlPref::HatId, Head::Hats(), Order::Hat, "");
  _hairColor = tint(XmlPref::HairColor, AvatarColors::Hair::Default,
                    {Ids::Hair, Ids::HairBack, Ids::Eyebrows, Ids::FacialHair});
  _skinColor = tint(XmlPref::SkinColor, AvatarColors::Skin::Default,
                    {Ids::HeadId, Ids::Ears, Ids::Body, Ids::Nose, Ids::Mouth, Ids::ArmLeft,
                     Ids::ArmRight, Ids::ShoulderLeft, Ids::ShoulderRight, Ids::ArmPoint,
                     Ids::ArmLeftClap, Ids::ArmRightClap, Ids::Legs});
  _eyeId = Make<AvatarEyePreference>(*this, XmlPref::EyeId, Head::Eyes(), Head::EyesWhite(),
                                     Order::Eyes, Head::EyesPupilY(), Defaults::Eyes);
  _avatarColor = tint(XmlPref::ShirtColor, AvatarColors::Shirt::Default,
                      {Ids::Shirt, Ids::ShirtSleeve, Ids::ShirtPoint});
  // Takes the eye setting directly instead of a list of ids, so `_eyeId` must exist by now.
  _eyeColor = Make<AvatarEyeColorPreference>(*this, _eyeId, XmlPref::EyeColor);
  CreateTalkingMouth(Head::Talk());
}

// Makes only the eye and mouth settings. Gender, hair, colours and the other parts stay null. The
// head picture is kept in `_ears`, and the eyebrows are a plain sprite without a setting.
void Avatar::CreateAltHead(const AltHead& pictures) {
  _ears = Attach(pictures.Head, Order::Ears);
  _ears->SetName("altHead");
  _eyeId = Make<AvatarEyePreference>(*this, kAltEyes, AvatarParts{{kAltEyes, pictures.Eyes}},
                                     AvatarParts(), Order::Eyes, OrderedMap<std::string, double>(),
                                     kAltEyes);
  _eyeId->SetColor(Colors::White);
  _mouthId = Make<AvatarPreference>(*this, XmlPref::MouthId, Head::Mouth(), Order::AltMouth,
                                    Defaults::Mouth);
  _mouthId->ShowInstead(pictures.Mouth);
  CreateTalkingMouth(pictures.Talk);
  _altEyebrows = Attach(pictures.Eyebrows, Order::AltEyebrows);
  _altEyebrowsY = _altEyebrows->Y();
}

void Avatar::CreateTalkingMouth(const Ref<SpriteResource>& picture) {
  _mouthTalk = Attach(picture, Order::Mouth);
  // Scaling keeps this point in place, a little below the middle: in a picture 50 high it lies 30
  // from the top.
  _mouthTalk->SetScaleCenter({_mouthTalk->Width() / 2, _mouthTalk->Height() * 0.6});
  _mouthTalk->SetVisible(false);
}

// The sprite is made in the figure's owner, not inside the figure, and `MoveWith` ties it to the
// figure. Its own X and Y are passed on as its place.
Ref<Sprite> Avatar::Attach(const Ref<SpriteResource>& picture, int z) {
  const auto part = Make<Sprite>(*Owner(), picture);
  part->MoveWith(this, part->X(), part->Y(), z);
  return part;
}

void Avatar::DetermineVoice() const {
  // A stock figure or a classmate's says nothing about the voice of whoever is current.
  const Ref<Window> window = _preferences->GetWindow();
  if (!window || UserIcon::NameOf(_user) != UserIcon::NameOf(window->User())) return;
  const Ref<Preferences>& settings = window->ProgramPreferences();
  // A voice that has already been settled is left alone. The figure's own suggestion fills in only
  // while there is none.
  if (settings->GetAvatarVoice() == AvatarVoice::NotDetermined) settings->SetAvatarVoice(Voice());
}

bool Avatar::FileExists(const Ref<UserIcon>& user) {
  return Files::IsFile(FilePath::GetUserPath(UserIcon::NameOf(user), XmlPref::Filename));
}

void Avatar::Purge() {
  ReleaseOutsiders();
  Sprite::Purge();
}

void Avatar::OnDestroy() {
  ReleaseOutsiders();
  Sprite::OnDestroy();
}

// Lets go of what could still act after the figure has gone: the blinking, the caller's hat, the
// speech sound and the commands waiting for a walk or a balloon to end. `Purge` and `OnDestroy`
// both call it before their base method. `_eyeId` is null in a figure that was left empty.
void Avatar::ReleaseOutsiders() {
  if (_eyeId) _eyeId->StopBlink();
  if (_hat) _hat->Purge();
  SetLipSyncSound(nullptr);
  _endWalkCommand = _speechBalloonCloseCommand = nullptr;
}

AvatarGender Avatar::Gender() const {
  // A figure without the setting counts as a boy, which includes those with a replacement head.
  return !_isBoy || _isBoy->Value() ? AvatarGender::Boy : AvatarGender::Girl;
}

AvatarVoice Avatar::Voice() const {
  return Gender() == AvatarGender::Boy ? AvatarVoice::Boy : AvatarVoice::Girl;
}

// Copies value by value into this figure's own settings, so the two share none afterwards. Nothing
// is saved here. A new setting has to be added to this list, or it will not be copied.
void Avatar::CopySettings(const Avatar& master) {
  CopyValue(master._isBoy, _isBoy);
  CopyValue(master._avatarColor, _avatarColor);
  CopyValue(master._headId, _headId);
  CopyValue(master._skinColor, _skinColor);
  CopyValue(master._hairId, _hairId);
  CopyValue(master._hairColor, _hairColor);
  CopyValue(master._eyebrowId, _eyebrowId);
  CopyValue(master._eyeId, _eyeId);
  CopyValue(master._eyeColor, _eyeColor);
  CopyValue(master._noseId, _noseId);
  CopyValue(master._glassesId, _glassesId);
  CopyValue(master._mouthId, _mouthId);
  CopyValue(master._beardId, _beardId);
  CopyValue(master._hatId, _hatId);
  CopyValue(master._transportationId, _transportationId);
}

void Avatar::CopySettings(const XmlDocument& xml) {
  _preferences->CopyFrom(xml);
  SaveChanges();
}

void Avatar::SaveChanges() {
  _preferences->Save(true);
}

// Picks the parts by type from all children of the preferences, which leaves out settings such as
// `_isBoy` and `_transportationId`.
std::vector<Ref<AvatarPreference>> Avatar::Parts() const {
  std::vector<Ref<AvatarPreference>> parts;
  for (const Ref<Preference>& setting : _preferences->Children()) {
    if (auto part = setting.As<AvatarPreference>()) parts.push_back(std::move(part));
  }
  return parts;
}

// Null is an ordinary answer: the part may have no picture, or the figure may lack the setting.
// Ids that are not part of the head are looked up in the body.
Ref<Sprite> Avatar::GetLayerSprite(AvatarLayer::Ids id) const {
  switch (id) {
    case Ids::Eyebrows:
      return PictureOf(_eyebrowId);
    case Ids::FacialHair:
      return PictureOf(_beardId);
    case Ids::Hair:
      return PictureOf(_hairId);
    case Ids::HairBack:
      return _hairId ? _hairId->Layer2() : nullptr;
    case Ids::HeadId:
      return PictureOf(_headId);
    case Ids::Ears:
      return _ears;
    case Ids::Nose:
      return PictureOf(_noseId);
    case Ids::Mouth:
      // A mouth with its own colours is withheld, because the skin colour lists `Mouth` among its
      // layers and would tint it.
      return _mouthId && !HasOwnColors(*_mouthId) ? _mouthId->GetSprite() : nullptr;
    default:
      return _body ? _body->GetLayer(id) : nullptr;
  }
}

void Avatar::UpdateColorPref() {
  // The eye colour is not among these, since it works on the eye setting and not on layers found
  // by id.
  for (const Ref<AvatarColorPreference>& color : {_avatarColor, _hairColor, _skinColor}) {
    if (color) color->ReattachPrefLayers();
  }
}

void Avatar::SetAltColors(Color skin, Color shirt, Color pants, Color shoes) {
  if (_body) _body->SetAltColors(skin, shirt, pants, shoes);
}

void Avatar::SetBodyLabel(const Ref<TextResource>& label) {
  if (_body) SetBodyLabel(*_body, label, {0, kLabelTop, _body->Width(), kLabelHeight}, 1);
}

void Avatar::SetBodyLabel(NativeSprite& avatar, const Ref<TextResource>& label, const Rect& bounds,
                          double scale) {
  // Works on UTF-32 so that cutting removes a whole code point at a time; cutting UTF-8 by bytes
  // could leave a broken character at the end.
  std::u32string text = ToUtf32(label->Text());
  auto font = Make<FontDef>(FontResource::LucidaSans(), ToInt(kLargestLabelSize * scale),
                            FontDefStyles::Bold);
  // Captures by reference, so each call measures the font and the text as they are at that moment.
  const auto tooWide = [&] {
    return font->MeasureString(ToUtf8(text)).Width > kLabelWidthShare * bounds.Width;
  };
  // Shrinks one size at a time, from 36 down to 19 at a scale of 1, and stops as soon as the text
  // fits. At a scale of 0.5 the font starts at 18, already below the limit, so a label that is too
  // wide is cut at once. The cutting ends at an empty text at the latest.
  while (tooWide() && font->GetSize() > kSmallestLabelSize) {
    font = Make<FontDef>(font, font->GetSize() - 1);
  }
  while (tooWide() && !text.empty()) text.pop_back();

  const auto caption = Make<Caption>(Make<TextResource>(ToUtf8(text)), font, Colors::White);
  caption->SetBounds(bounds);
  avatar.SetCaption(caption);
}

}  // namespace Quendry

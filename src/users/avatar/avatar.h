#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/elements/sprite.h"
#include "users/avatar/avatar_color_preference.h"
#include "users/avatar/avatar_preference.h"
#include "users/avatar/avatar_preferences.h"

namespace Quendry {

class AvatarBody;
class Sound;
class SpeechBalloon;
enum class AvatarVoice;
enum class SpeechBalloonType;

enum class AvatarGender { Boy, Girl };

/// The paper-doll figure of a user. Setting one of its settings redraws it at once, and nothing is
/// written before `SaveChanges`. The settings can still be read after it has been purged.
class Avatar : public Sprite {
 public:
  static constexpr double AvatarWidth = 160;
  static constexpr double AvatarHeight = 494;

  /// The pictures of a character that brings its own head.
  struct AltHead {
    Ref<SpriteResource> Head;
    Ref<SpriteResource> Eyebrows;
    Ref<SpriteResource> Eyes;
    Ref<SpriteResource> Mouth;
    Ref<SpriteResource> Talk;
  };

  /// From the user's file, labelled with the name. An empty `user` is the guest.
  void Init(View& view, const Ref<UserIcon>& user, bool canBlink);
  /// Of the current user.
  void Init(View& view, bool canBlink);
  /// From a document, which its settings change in place. Unless the root has a `User` attribute,
  /// which becomes the label, the figure stays empty and has no settings.
  void Init(View& view, const XmlDocument& settings, bool canBlink);
  /// Saves `copySettings` as the user's avatar; without a user it works on that document.
  void Init(View& view, const Ref<UserIcon>& user, bool canBlink, const XmlDocument& copySettings);
  void Init(View& view, const std::string& name, const PlexaAvatarPreferences& pref, bool canBlink);
  /// Has only the settings for eyes, mouth and transportation, in a file of its own.
  void Init(View& view, const Ref<UserIcon>& user, bool canBlink, const AltHead& head);

  /// Whether the user has an avatar.
  static bool FileExists(const Ref<UserIcon>& user);

  void Purge() override;
  void Update() override;
  void OnDestroy() override;
  /// A balloon keeps its size.
  void SetScale(double scale) override;

  const Ref<UserIcon>& User() const { return _user; }
  bool CanBlink() const { return _canBlink; }

  // Settings

  const Ref<AvatarPreferences>& GetPreferences() const { return _preferences; }
  const Ref<BoolPreference>& IsBoy() const { return _isBoy; }
  const Ref<StringPreference>& TransportationId() const { return _transportationId; }
  const Ref<AvatarPreference>& HeadId() const { return _headId; }
  const Ref<AvatarPreference>& HairId() const { return _hairId; }
  const Ref<AvatarPreference>& EyebrowId() const { return _eyebrowId; }
  const Ref<AvatarEyePreference>& EyeId() const { return _eyeId; }
  const Ref<AvatarPreference>& NoseId() const { return _noseId; }
  const Ref<AvatarPreference>& GlassesId() const { return _glassesId; }
  const Ref<AvatarPreference>& MouthId() const { return _mouthId; }
  const Ref<AvatarPreference>& BeardId() const { return _beardId; }
  const Ref<AvatarPreference>& HatId() const { return _hatId; }
  /// The shirt's colour.
  const Ref<AvatarColorPreference>& AvatarColor() const { return _avatarColor; }
  const Ref<AvatarColorPreference>& SkinColor() const { return _skinColor; }
  const Ref<AvatarColorPreference>& HairColor() const { return _hairColor; }
  const Ref<AvatarEyeColorPreference>& EyeColor() const { return _eyeColor; }

  AvatarGender Gender() const;
  /// The voice that suits the figure.
  AvatarVoice Voice() const;
  const AvatarParts& HatChoices() const { return AvatarLayer::Head::Hats(); }

  /// The pictures follow, except for the wheelchair, which shows when the figure is next made.
  void CopySettings(const Avatar& master);
  /// Stores and saves the document's values without touching the pictures.
  void CopySettings(const XmlDocument& xml);
  /// A failure is logged, and leaves `GetPreferences()->IsModified()` true.
  void SaveChanges();

  // Pictures. Each may be empty.

  const Ref<AvatarBody>& Body() const { return _body; }
  /// Or the replacement head.
  const Ref<Sprite>& Ears() const { return _ears; }
  const Ref<Sprite>& MouthTalk() const { return _mouthTalk; }
  /// A picture of the caller's, which is purged with the figure.
  const Ref<Sprite>& Hat() const { return _hat; }
  void SetHat(Ref<Sprite> hat) { _hat = std::move(hat); }

  /// The picture that a colour setting is to tint for this id.
  Ref<Sprite> GetLayerSprite(AvatarLayer::Ids id) const;
  /// Has the colour settings find and tint their layers again.
  void UpdateColorPref();
  void SetAltColors(Color skin, Color shirt, Color pants, Color shoes);

  /// Writes across the shirt.
  void SetBodyLabel(const Ref<TextResource>& label);
  /// Fits a label into a part of any sprite: first by a smaller font, then by cutting it short.
  static void SetBodyLabel(NativeSprite& avatar, const Ref<TextResource>& label, const Rect& bounds,
                           double scale);

  // Poses

  bool Wheelchair() const { return static_cast<bool>(_wheelchair); }
  /// Seats the figure or lets it stand, and changes `TransportationId` to match.
  void SetWheelchair(bool wheelchair);
  void UpdateBodyPref(const std::string& transportation);
  void SetSit(bool sit);
  bool IsPointing() const;
  void SetPointing(bool point);
  void SetIsClapping(bool clapping);
  void Clap(TimeSpan duration);

  // Walking

  /// Fades in at the new place, or is there at once when that lies outside its view. Then `finish`
  /// is queued.
  void WalkHorizontal(double distance, CommandInfo finish);
  void WalkCompleted();
  void SetWalkX(double x);
  bool IsWalking() const { return _isWalking; }
  const CommandInfo& EndWalkCommand() const { return _endWalkCommand; }

  // Talking

  const Ref<Sound>& LipSyncSound() const { return _speech; }
  /// The mouth follows this sound and those chained to it, by the levels in the file
  /// "<sound's file name>.sync.txt" beside each.
  void SetLipSyncSound(Ref<Sound> sound);
  /// Keeps the talking mouth on show.
  bool OnlyTalk() const { return _onlyTalk; }
  void SetOnlyTalk(bool onlyTalk);

  const Ref<SpeechBalloon>& GetSpeechBalloon() const { return _speechBalloon; }
  /// With a time of 0 it stays until it is removed. `onClose` is queued only when the time runs
  /// out.
  void SetSpeechBalloon(const Ref<TextResource>& text, SpeechBalloonType type,
                        int millisecondsToShow, CommandInfo onClose);
  void RemoveSpeechBalloon();
  void SpeechBalloonTimerElapsed();

 private:
  /// The loudness of each MP3 frame of a sound, one byte for each.
  struct SpeechSync {
    Ref<Sound> Speech;
    std::string Levels;
  };

  void InitBlank(View& view, Ref<AvatarPreferences> preferences);
  void Create(const Ref<UserIcon>& user, bool canBlink, const AltHead* altHead = nullptr);
  void CreateHead();
  void CreateAltHead(const AltHead& pictures);
  void CreateTalkingMouth(const Ref<SpriteResource>& picture);
  Ref<Sprite> Attach(const Ref<SpriteResource>& picture, int z);
  void DetermineVoice() const;
  /// The part settings that this figure has.
  std::vector<Ref<AvatarPreference>> Parts() const;
  void ReleaseOutsiders();

  void UpdateMouth();
  std::optional<double> SpeechLevel() const;
  void ShowTalkingMouth(bool talking);
  void OpenMouth(double level);
  void RestMouth();

  Ref<AvatarPreferences> _preferences;
  Ref<BoolPreference> _isBoy;
  Ref<StringPreference> _transportationId;
  Ref<AvatarPreference> _headId;
  Ref<AvatarPreference> _hairId;
  Ref<AvatarPreference> _eyebrowId;
  Ref<AvatarEyePreference> _eyeId;
  Ref<AvatarPreference> _noseId;
  Ref<AvatarPreference> _glassesId;
  Ref<AvatarPreference> _mouthId;
  Ref<AvatarPreference> _beardId;
  Ref<AvatarPreference> _hatId;
  Ref<AvatarColorPreference> _avatarColor;
  Ref<AvatarColorPreference> _skinColor;
  Ref<AvatarColorPreference> _hairColor;
  Ref<AvatarEyeColorPreference> _eyeColor;

  Ref<UserIcon> _user;
  Ref<AvatarBody> _body;
  Ref<Sprite> _ears;
  Ref<Sprite> _mouthTalk;
  Ref<Sprite> _hat;
  Ref<Sprite> _altEyebrows;
  Ref<Sprite> _wheelchair;
  /// Where the replacement eyebrows rest.
  double _altEyebrowsY = 0;
  bool _canBlink = false;

  CommandInfo _endWalkCommand;
  bool _isWalking = false;

  Ref<Sound> _speech;
  std::vector<SpeechSync> _speechSync;
  std::optional<TimeSpan> _mouthTimer;
  bool _onlyTalk = false;

  Ref<SpeechBalloon> _speechBalloon;
  std::optional<TimeSpan> _speechBalloonTimer;
  CommandInfo _speechBalloonCloseCommand;
};

}  // namespace Quendry

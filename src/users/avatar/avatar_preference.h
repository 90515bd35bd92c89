#pragma once

#include <string>

#include "users/avatar/avatar_layer.h"
#include "users/preferences/preference_kinds.h"

namespace Quendry {

class Avatar;
class ScaleAnimation;
class Sprite;

/// The setting of one slot of a figure: it stores a part id and keeps that part on show.
class AvatarPreference : public StringPreference {
 public:
  /// Like the empty text, this leaves the slot empty.
  static constexpr const char* NoPart = "none";

  void Init(Avatar& avatar, std::string prefKey, AvatarParts choices, int z,
            std::string defaultValue);
  void Init(Avatar& avatar, std::string prefKey, AvatarParts layer1, int z1, AvatarParts layer2,
            int z2, std::string defaultValue);

  /// An id that is not among the choices is logged and refused.
  void SetValue(const PreferenceText& value) override;
  /// Makes the pictures anew. A stored id that is unknown is logged and shown as the first choice.
  void UpdateValue();
  /// Shows another picture, at its own position, until the value is next set.
  void ShowInstead(const Ref<SpriteResource>& picture);

  /// Shifts this part, and every later one, from its usual place.
  virtual void SetOffset(Point offset);
  /// Where the picture belongs in the figure.
  Point RestingPlace() const { return _front.Position + _offset; }

  Ref<Avatar> GetAvatar() const { return _avatar.Lock(); }
  /// Either may be empty.
  const Ref<Sprite>& GetSprite() const { return _front.Picture; }
  const Ref<Sprite>& Layer2() const { return _second.Picture; }
  const AvatarParts& Choices() const { return _front.Choices; }
  const AvatarParts& Choices2() const { return _second.Choices; }

 private:
  struct Layer {
    AvatarParts Choices;
    int Z = 0;
    Ref<Sprite> Picture = nullptr;
    Point Position = {};
  };

  void Show(Layer& layer, const Ref<SpriteResource>& part, std::string name);
  void Place(const Layer& layer) const;

  Weak<Avatar> _avatar;
  Layer _front;
  Layer _second;
  Point _offset;
};

/// The slot of the eyes, which lie inside their whites and blink.
class AvatarEyePreference : public AvatarPreference {
 public:
  /// An eye that `pupilY` does not list closes toward its middle.
  void Init(Avatar& avatar, std::string prefKey, AvatarParts choices, AvatarParts whites, int z,
            OrderedMap<std::string, double> pupilY, std::string defaultValue);

  void SetValue(const PreferenceText& value) override;
  void SetOffset(Point offset) override;

  Color EyeColor() const { return _eyeColor; }
  /// Tints the eyes, and never their whites.
  void SetColor(Color color);

  /// Empty for eyes that do not blink. It runs only in a figure that `CanBlink`.
  const Ref<ScaleAnimation>& Blink() const { return _blink; }
  void StopBlink();

 private:
  /// Makes freshly built pictures into eyes: tinted, inside their whites, and blinking.
  void Animate();
  void PutEyesInWhites() const;
  void PrepareBlink();

  OrderedMap<std::string, double> _pupilY;
  Ref<ScaleAnimation> _blink;
  Color _eyeColor;
};

}  // namespace Quendry

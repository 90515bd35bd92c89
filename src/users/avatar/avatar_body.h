#pragma once

#include <string>

#include "ui/elements/sprite.h"
#include "users/avatar/avatar_layer.h"

namespace Quendry {

class Avatar;

/// The torso of a figure, with the limbs and clothes as its children. It starts standing.
class AvatarBody : public Sprite {
 public:
  static constexpr double SecondsPerStride = 0.3;

  void Init(Avatar& owner, const Ref<SpriteResource>& front = AvatarLayer::BodyFront());

  Ref<Avatar> GetAvatar() const { return _avatar.Lock(); }
  /// Hidden layers too. Empty for what is no part of the body.
  virtual Ref<Sprite> GetLayer(AvatarLayer::Ids id);
  /// Tints the pictures directly, until a colour setting does so again.
  void SetAltColors(Color skin, Color shirt, Color pants, Color shoes);
  /// Gives the label the body's horizontal scale, so that it reads the right way when mirrored.
  void UpdateBodyCaption();

  // Poses

  bool Sit() const { return _sit; }
  void SetSit(bool sit);
  bool IsPointing() const { return _point; }
  void SetPointing(bool point);
  /// Swaps the hanging arms, and the label, for the clapping arms.
  void SetIsClapping(bool clapping);
  /// Brings the hands together within `duration`, and then apart again.
  void Clap(TimeSpan duration);
  /// From 0, apart, to 1, together.
  void OnClap(double step);
  /// There are pictures of the front only, so these do nothing.
  void ShowSideView(bool /*leftDirection*/) {}
  void HideSideView() {}

  // Walking

  virtual double DistancePerStride() const;
  virtual TimeSpan GetTravelTime(double distance) const;
  /// Advances the cycle, which two strides take from 0 to 1.
  virtual void OnMove(double distance);
  double WalkCycle() const { return _walkCycle; }
  void SetWalkCycle(double step) { _walkCycle = step; }

 protected:
  /// The body's width, as the figure is scaled.
  double ScaledWidth() const;
  /// The strides in a distance; none for a figure that is scaled to nothing.
  double Strides(double distance) const;
  double Advanced(double cycle, double distance) const;

 private:
  Ref<Sprite> AddPart(std::string name, const Ref<SpriteResource>& picture, int z,
                      const Ref<Sprite>& holder = nullptr);
  void AddArms();
  void AddClothes();

  Weak<Avatar> _avatar;
  /// Where the torso picture lies in the coordinates of the part tables.
  Point _origin;
  Ref<Sprite> _shoulderL;
  Ref<Sprite> _shoulderR;
  Ref<Sprite> _armL;
  Ref<Sprite> _armR;
  Ref<Sprite> _armClapL;
  Ref<Sprite> _armClapR;
  Ref<Sprite> _armPoint;
  Ref<Sprite> _shirt;
  Ref<Sprite> _shirtPoint;
  Ref<Sprite> _shirtSleeve;
  Ref<Sprite> _jeans;
  Ref<Sprite> _shoes;
  Ref<Sprite> _legs;
  double _walkCycle = 0;
  bool _sit = false;
  bool _point = false;
};

/// A body that rolls instead of walking. No colour setting tints it.
class AvatarBodyWheelchair : public AvatarBody {
 public:
  static constexpr double SecondsPerStride = 1;

  Ref<Sprite> GetLayer(AvatarLayer::Ids /*id*/) override { return nullptr; }
  double DistancePerStride() const override;
  TimeSpan GetTravelTime(double distance) const override;
  void OnMove(double distance) override { _rollCycle = Advanced(_rollCycle, distance); }
  double RollCycle() const { return _rollCycle; }
  void SetRollCycle(double step) { _rollCycle = step; }

 private:
  double _rollCycle = 0;
};

}  // namespace Quendry

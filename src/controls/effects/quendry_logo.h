#pragma once

#include <optional>

#include "ui/elements/sprite.h"

namespace Quendry {

class Sound;

/// The maker's logo, which assembles itself in three and a half seconds.
class QuendryLogo : public Sprite {
 public:
  static constexpr Color PreferredBackgroundColor{130, 28, 49};
  static constexpr Color QuendryColor{186, 187, 199};
  static constexpr Color CompanyColor{113, 154, 175};
  static constexpr Color QColor{237, 25, 67};

  /// Starts at once, by default in the middle of the view. `onFinish` may be null, and is queued
  /// shortly after the end.
  void Init(View& owner, CommandInfo onFinish, std::optional<Point> centeredAt, double scale,
            bool music);

  void Purge() override;

 private:
  Ref<Sprite> AddLayer(const char* picture, const Ref<NativeSprite>& parent, int z);
  void ShowHand();
  void SwingIntoPlace();
  void ShowCompany();
  void Finish();

  Ref<Sprite> _hand;
  Ref<Sprite> _name;
  Ref<Sprite> _company;
  Ref<Sound> _music;
  CommandInfo _finish;
};

}  // namespace Quendry

#pragma once

#include "ui/views/view.h"

namespace Quendry {

class Sprite;
class Transition;

/// Lies over a view while its page turns, and shows the turn with pictures of the screen.
class TransitionTurnView : public View {
 public:
  /// The page's angle when it lies on the right half, stands on the spine, and lies on the left.
  static constexpr double FlatRight = 0;
  static constexpr double Upright = -90;
  static constexpr double FlatLeft = -180;

  struct Pictures {
    Ref<SpriteResource> OldLeft;
    Ref<SpriteResource> OldRight;
    /// The half of the new screen that is on the back of the turning page.
    Ref<SpriteResource> NewBack;
  };

  /// `area` is what both pages cover, in the container's coordinates. Going forward the right half
  /// turns, going backward the left.
  void Init(Transition& transition, bool forward, IViewContainer& container,
            const Pictures& pictures, const Rect& area, int z);

  /// The transition that it serves, held weakly.
  Ref<Transition> TransitionOwner() const;
  void SetTransitionOwner(Transition& transition);
  /// The z from which it rises while the page turns.
  int StartZ() const { return _startZ; }
  void SetStartZ(int z) { _startZ = z; }

  void SetIsBackSide(bool back);
  /// Shows the page at an angle between `FlatRight` and `FlatLeft`.
  void SkewPage(double degrees);

 private:
  Ref<Sprite> AddHalf(const Ref<SpriteResource>& picture, double x, int z);

  Weak<Transition> _transition;
  Ref<Sprite> _front;
  Ref<Sprite> _back;
  Ref<Sprite> _turn;
  Ref<Sprite> _shadow;
  Size _pageSize;
  /// The free band above the pictures, into which the page rises.
  double _offsetY = 0;
  int _startZ = 0;
};

}  // namespace Quendry

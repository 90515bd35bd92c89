/*
 * Polls one element and moves another along with it. `Init` places the follower, then registers
 * the link, whose `PeriodicAction` calls `Update` when the leader's position differs from `_last`
 * and `Kill` when either element is gone.
 */
#include "ui/moves/move_with.h"

#include <vector>

#include "base/numbers.h"
#include "frame/events/event_manager.h"
#include "frame/window/window.h"
#include "ui/elements/native_element.h"

namespace Quendry {
namespace {

/// Keeps the running links alive, since the event manager holds them only weakly.
std::vector<Ref<MoveWith>>& Movers() {
  static std::vector<Ref<MoveWith>> movers;
  return movers;
}

}  // namespace

void MoveWith::Init(NativeElement& follower, NativeElement& leader, int offsetX, int offsetY,
                    int offsetZ) {
  _follower = &follower;
  _leader = &leader;
  OffsetX = offsetX;
  OffsetY = offsetY;
  OffsetZ = offsetZ;
  Update();
  follower.GetWindow()->GetEventManager()->AddLink(this);
  Movers().push_back(this);
}

// Compared in whole numbers, so a shift of the leader too small to change them does not move the
// follower, though `Update` places it by the unrounded coordinates.
MoveWith::Position MoveWith::PositionOf(const NativeElement& element) {
  return {ToInt(element.X()), ToInt(element.Y()), element.Z()};
}

void MoveWith::Update() {
  const auto follower = _follower.Live();
  const auto leader = _leader.Live();
  if (!follower || !leader) return;
  _last = PositionOf(*leader);
  follower->Place(leader->X() + OffsetX, leader->Y() + OffsetY, leader->Z() + OffsetZ);
}

void MoveWith::PeriodicAction() {
  const auto leader = _leader.Live();
  if (!leader || !_follower.Live()) {
    Kill();
  } else if (PositionOf(*leader) != _last) {
    Update();
  }
}

void MoveWith::Kill() {
  // The event manager drops the link of what is destroyed.
  _killed = true;
  // This may drop the last reference, so `_killed` is set before it and no member is touched
  // after.
  std::erase(Movers(), Ref(this));
}

}  // namespace Quendry

/*
 * Turns the kinds that stand for another effect into a concrete one. Each picks an index into a
 * single table, either at random or from a position that moves on with every cycling call and is
 * kept for the life of the program.
 */
#include "ui/transitions/transition_type.h"

#include <iterator>

#include "base/random.h"

namespace Quendry {
namespace {

using enum TransitionType;

// The order matters, because the ranges below are cut by index: 0 to 2 are basic, 3 to 16
// extended.
constexpr TransitionType Transitions[] = {
    BoxOut,      LeftSlide,   RightSlide,     UpSlide,      DownSlide,   HorizontalOut,
    VerticalOut, LeftSpin,    RightSpin,      BoxGrow,      LeftStretch, RightStretch,
    UpStretch,   DownStretch, HorizontalGrow, VerticalGrow, Fade,
};

constexpr int Count = std::size(Transitions);
constexpr int FirstBasic = 0;
constexpr int LastBasic = 2;
constexpr int FirstExtended = 3;
constexpr int LastExtended = Count - 1;

/// The position that all cycling kinds share.
int nextTransition = 0;

/// Gives the entry at the shared position, which then moves on within `first` to `last`.
TransitionType TakeNext(int first, int last) {
  const TransitionType effect = Transitions[nextTransition++];
  // After the last entry it starts over: in a full cycle, index 16 gives `Fade` and 17 becomes 0.
  if (nextTransition < first || nextTransition > last) nextTransition = first;
  return effect;
}

TransitionType Draw(int first, int limit) {
  return Transitions[RandomGenerator::Shared().Next(first, limit)];
}

}  // namespace

TransitionType ChooseEffect(TransitionType type) {
  switch (type) {
    case Random:
      return Draw(0, Count);
    case RandomBasic:
      return Draw(FirstBasic, LastBasic);
    case RandomExtended:
      return Draw(FirstExtended, LastExtended + 1);
    case Cycle:
      return TakeNext(0, Count - 1);
    case CycleBasic:
      return TakeNext(FirstBasic, LastBasic);
    case CycleExtended:
      // Other cycling kinds may have left the position among the basic entries.
      if (nextTransition < FirstExtended) nextTransition = FirstExtended;
      return TakeNext(FirstExtended, LastExtended);
    default:
      return type;
  }
}

}  // namespace Quendry

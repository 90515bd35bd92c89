#pragma once

namespace Quendry {

/// How a new view takes the place of an old one.
enum class TransitionType {
  // Revealed through a window that grows from its middle.
  BoxOut,
  HorizontalOut,
  VerticalOut,

  BoxGrow,
  LeftSlide,
  RightSlide,
  LeftPush,
  RightPush,
  UpPush,
  DownPush,
  UpSlide,
  DownSlide,
  LeftStretch,
  RightStretch,
  UpStretch,
  DownStretch,
  HorizontalGrow,
  VerticalGrow,
  PageTurn,
  PageTurnBack,
  LeftSpin,
  RightSpin,
  /// A picture of the old screen fades out over the new view.
  Fade,
  /// No effect; this is logged.
  Normal,

  // These stand for one of the effects, drawn at random or taken in turn.
  Random,
  Cycle,
  RandomBasic,
  CycleBasic,
  RandomExtended,
  CycleExtended,
};

/// The effect that a random or cycling kind stands for this time; any other kind as it is. Neither
/// the pushes nor the page turns are ever chosen.
TransitionType ChooseEffect(TransitionType type);

}  // namespace Quendry

#pragma once

#include "controls/button.h"

/// The bottom row of an activity screen. Each `Add` makes a button, gives it its spoken name, puts
/// it in its place and appends it to the screen's scan group.
namespace Vesk::PageButtons {

/// The opacity of a button that cannot be pressed yet.
inline constexpr double WaitingOpacity = 0.5;

Ref<Button> AddBack(View& screen);
Ref<Button> AddNext(View& screen);

/// These are hidden at first.
Ref<Button> AddHint(View& screen);
Ref<Button> AddTest(View& screen);
Ref<Button> AddWrite(View& screen);
Ref<Button> AddUndo(View& screen);

/// Active and opaque, or inactive and pale.
void SetAvailable(Button& button, bool available);

/// Clicks it on behalf of a swipe, unless it is hidden or inactive.
void ClickIfAvailable(Button& button);

}  // namespace Vesk::PageButtons

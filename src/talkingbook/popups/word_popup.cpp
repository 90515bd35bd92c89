/*
 * Places a pop-up over a word's content, stacked above the word's whole chain of owners.
 */
#include "talkingbook/popups/word_popup.h"

#include <algorithm>

#include "frame/window/window.h"

namespace Quendry {

void WordPopup::Init(View& wordView, Point content, Size size) {
  Ref<View> topLevel = &wordView;
  while (const Ref<View> owner = topLevel->Owner()) topLevel = owner;
  Window& window = *wordView.GetWindow();
  // Stays one above the outermost owner even when the window offers less.
  const int z = std::max(window.GetNextViewZ(/*modal=*/false), topLevel->Z() + 1);

  const Point corner = wordView.AbsoluteLocation() + content - Inset;
  Popup::Init(window, corner.X, corner.Y, size.Width, size.Height);
  SetZ(z);
}

}  // namespace Quendry

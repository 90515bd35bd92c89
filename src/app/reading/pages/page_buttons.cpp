/*
 * Makes the buttons of an activity screen's bottom row and switches their state. The arrows and
 * the captioned buttons take different ways to be made but meet in one helper, which names, places
 * and registers them for scanning. A screen keeps the returned buttons and later shows, enables or
 * clicks them.
 */
#include "app/reading/pages/page_buttons.h"

#include "app/shell/assets/english.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/screens/small_button.h"
#include "app/shell/screens/story_view.h"
#include "frame/scanning/scan_group.h"

namespace Vesk::PageButtons {
namespace {

constexpr int ButtonZ = 100;
/// The captioned buttons are lower than the arrows, and are centred beside them.
constexpr int CaptionedBottom = 19;

// The bottom is the gap between the button and the screen's lower edge: on a screen 768 high, a
// button 60 high with a bottom of 19 gets y = 689. Buttons join the scan group in the order of the
// calls, so a caller sets the scanning order by the order in which it adds them.
Ref<Button> AddToRow(View& screen, const Ref<Button>& button, const Ref<SoundResource>& name,
                     double x, double bottom) {
  button->SetScanSpeakSound(name);
  button->Place(x, screen.Height() - button->Height() - bottom, ButtonZ);
  screen.Scanning()->Add(button);
  return button;
}

Ref<Button> AddCaptioned(View& screen, const Ref<TextResource>& caption,
                         const Ref<SoundResource>& name, double x) {
  const auto button = Make<Button>(screen, VeskResources::Buttons::Button());
  button->SetButtonCaption(Make<ButtonCaption>(caption, VeskResources::Fonts::Button(),
                                               VeskResources::Fonts::ButtonColor,
                                               CaptionShadow::False));
  button->SetVisible(false);
  return AddToRow(screen, button, name, x, CaptionedBottom);
}

}  // namespace

Ref<Button> AddBack(View& screen) {
  return AddToRow(screen, Make<SmallButton>(screen, VeskResources::Buttons::Back()),
                  VeskResources::Scanning::Back(), BaseView::Margin, BaseView::Bottom);
}

// The arrow is made before it is placed because its own width is needed to set it against the
// right margin.
Ref<Button> AddNext(View& screen) {
  const auto arrow = Make<SmallButton>(screen, VeskResources::Buttons::Next());
  return AddToRow(screen, arrow, VeskResources::Scanning::Next(),
                  screen.Width() - BaseView::Margin - arrow->Width(), BaseView::Bottom);
}

Ref<Button> AddHint(View& screen) {
  return AddCaptioned(screen, English::Hint(), VeskResources::Scanning::Hint(), StoryView::HintX);
}

Ref<Button> AddTest(View& screen) {
  return AddCaptioned(screen, English::Test(), VeskResources::Scanning::Test(), StoryView::TestX);
}

// Shares its place with Test and Undo, so a screen that has several of them should show one at a
// time.
Ref<Button> AddWrite(View& screen) {
  return AddCaptioned(screen, English::Write(), VeskResources::Scanning::Write(), StoryView::TestX);
}

Ref<Button> AddUndo(View& screen) {
  return AddCaptioned(screen, English::Undo(), VeskResources::Scanning::Undo(), StoryView::TestX);
}

// Visibility is left alone: a hidden button that becomes available is still hidden.
void SetAvailable(Button& button, bool available) {
  button.SetActive(available);
  button.SetOpacity(available ? 1 : WaitingOpacity);
}

void ClickIfAvailable(Button& button) {
  if (button.Visible() && button.Active()) button.Click();
}

}  // namespace Vesk::PageButtons

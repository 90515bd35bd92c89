/*
 * Makes the OK and Cancel pills of a dialog and sets buttons in a row near the bottom of an area.
 * PlaceRight and PlaceEvenly work out a margin or a gap and leave the placing to PlaceLeft. Widths
 * are read during the call, so a button that changes its width later needs placing again.
 */
#include "controls/dialogs/button_row.h"

#include "controls/dialogs/modal_dialog.h"
#include "resources/languages/system_language.h"

namespace Quendry::ButtonRow {
namespace {

Ref<GelButton> MakePill(ModalDialog& dialog, GelColor color, const Ref<TextResource>& caption,
                        KeyInfo key) {
  auto button = Make<GelButton>(dialog, color, ButtonStyle::Pill, caption);
  button->SetKeyCommand(key);
  return button;
}

double TotalWidth(const std::vector<Ref<Button>>& buttons) {
  double width = 0;
  for (const Ref<Button>& button : buttons) width += button->Width();
  return width;
}

}  // namespace

Ref<GelButton> MakeOk(ModalDialog& dialog, const Ref<TextResource>& caption) {
  using namespace SystemLanguage;
  const Ref<TextResource>& standard = dialog.ForTeacher() ? Teacher::Ok() : User::Ok();
  return MakePill(dialog, GelColor::Green, caption ? caption : standard, KeyInfo::Enter);
}

Ref<GelButton> MakeCancel(ModalDialog& dialog, const Ref<TextResource>& caption) {
  using namespace SystemLanguage;
  const Ref<TextResource>& standard = dialog.ForTeacher() ? Teacher::Cancel() : User::Cancel();
  return MakePill(dialog, GelColor::Red, caption ? caption : standard, KeyInfo::Escape);
}

void PlaceLeft(std::vector<Ref<Button>> buttons, const Rect& area, const Spacing& spacing) {
  std::erase(buttons, nullptr);
  double x = area.X + spacing.Side;
  for (const Ref<Button>& button : buttons) {
    // Measured up from the bottom, so buttons of unequal height share a lower edge.
    button->Place(x, area.Bottom() - spacing.Bottom - button->Height(), spacing.Z);
    x += button->Width() + spacing.Gap;
  }
}

void PlaceRight(std::vector<Ref<Button>> buttons, const Rect& area, const Spacing& spacing) {
  // Empty handles must go first, because TotalWidth reads each button and the count sets the
  // number of gaps.
  std::erase(buttons, nullptr);
  const double rowWidth = TotalWidth(buttons) + spacing.Gap * (std::ssize(buttons) - 1);
  Spacing fromLeft = spacing;
  // In an area 800 wide with a side of 50, a row of 240 starts at 510 and ends at 750.
  fromLeft.Side = area.Width - spacing.Side - rowWidth;
  PlaceLeft(std::move(buttons), area, fromLeft);
}

void PlaceEvenly(std::vector<Ref<Button>> buttons, const Rect& area, double bottom, int z) {
  std::erase(buttons, nullptr);
  // Two buttons of 100 in a width of 500 get three gaps of 100.
  const double gap = (area.Width - TotalWidth(buttons)) / (buttons.size() + 1);
  PlaceLeft(std::move(buttons), area, {.Side = gap, .Gap = gap, .Bottom = bottom, .Z = z});
}

}  // namespace Quendry::ButtonRow

/*
 * Builds a dialog of numbered buttons, row by row, and hands them to scan groups of different
 * styles. The groups made here are filled first and then added to the dialog's own group, so
 * scanning meets the rows in the order they are laid out.
 */
#include "controls/dialogs/scan_test_dialog.h"

#include "frame/scanning/scan_group.h"
#include "resources/embedded.h"

namespace Quendry {
namespace {

constexpr Point FirstButton{190, 120};
constexpr Size ButtonPitch{150, 85};
constexpr double BoxBorder = 6;

}  // namespace

void ScanTest::Init(Window& window) {
  ModalDialog::Init(window, Make<TextResource>("Scan Test"), 800, 600);
  AddRow(*Scanning(), GelColor::Yellow, 1);
  for (const GelColor color : {GelColor::Red, GelColor::Blue}) {
    const auto inLine = Make<ScanGroup>(this, ScanGroupStyle::Individually);
    AddRow(*inLine, color, 2);
    Scanning()->Add(inLine);
  }
  AddRow(*Scanning(), GelColor::Yellow, 1);

  const auto box = Make<ScanGroup>(this, ScanGroupStyle::ShowBox);
  box->SetHighlightInfo(Embedded::HighlightRRect26());
  box->SetBorderThickness(BoxBorder);
  AddRow(*box, GelColor::Green, 3);
  Scanning()->Add(box);
}

void ScanTest::AddRow(ScanGroup& group, GelColor color, int buttons) {
  for (int column = 0; column < buttons; ++column) {
    const auto caption = Make<TextResource>(std::to_string(++_buttons));
    const auto button = Make<GelButton>(*this, color, ButtonStyle::PillMini, caption);
    // Both counters run on from call to call. Button 8 is in column 1 of row 4, so it lands at 190
    // + 150 = 340 across and 120 + 4 * 85 = 460 down.
    button->SetLocation(FirstButton +
                        Point(column * ButtonPitch.Width, _rows * ButtonPitch.Height));
    group.Add(button);
  }
  ++_rows;
}

}  // namespace Quendry

#pragma once

#include <vector>

#include "controls/gel_button.h"

namespace Quendry {
class ModalDialog;
}

/// The buttons along the bottom of a dialog.
///
///     _ok = ButtonRow::MakeOk(*this);
///     _cancel = ButtonRow::MakeCancel(*this);
///     ButtonRow::PlaceRight({_cancel, _ok}, ClientBounds(), {.Side = 50, .Gap = 52});
namespace Quendry::ButtonRow {

inline constexpr int DefaultZ = 500;

/// Distances from the side and the bottom of an area, and between two buttons.
struct Spacing {
  double Side = 0;
  double Gap = 0;
  double Bottom = 0;
  int Z = DefaultZ;
};

/// A green pill for Enter and a red one for Escape. Without a caption they read OK and Cancel, in
/// the teacher's or the student's language as the dialog does.
Ref<GelButton> MakeOk(ModalDialog& dialog, const Ref<TextResource>& caption = nullptr);
Ref<GelButton> MakeCancel(ModalDialog& dialog, const Ref<TextResource>& caption = nullptr);

// Buttons are given from left to right, and stand on one line. Empty handles are skipped.

void PlaceRight(std::vector<Ref<Button>> buttons, const Rect& area, const Spacing& spacing);
void PlaceLeft(std::vector<Ref<Button>> buttons, const Rect& area, const Spacing& spacing);
/// With equal gaps between the buttons and at both ends; one button is centred.
void PlaceEvenly(std::vector<Ref<Button>> buttons, const Rect& area, double bottom,
                 int z = DefaultZ);

}  // namespace Quendry::ButtonRow

#pragma once

namespace Quendry {

/// Decides which characters a text box takes, and the layout of its on-screen keyboard.
enum class TextBoxType { Alpha, Numeric, AlphaNumeric, Email, Full, Password };

/// When the on-screen keyboard offers capitals. The last two also convert what is typed on a real
/// keyboard.
enum class KeyboardAutoCaps {
  None,
  FirstLetter,
  FirstAfterSpace,
  FirstAfterPunctuation,
  CapsOnly,
  LowerOnly,
};

}  // namespace Quendry

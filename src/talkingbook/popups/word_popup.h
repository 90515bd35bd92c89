#pragma once

#include "controls/dialogs/popup.h"

namespace Quendry {

/// A pop-up that opens under a word, above whatever view the word lies in.
class WordPopup : public Popup {
 protected:
  /// How far the frame reaches beyond the left and the top of the content.
  static constexpr Point Inset{5, 2};
  /// The least distance of the content from the left edge of the word's view.
  static constexpr double LeftMargin = 15;

  /// `content` is in the coordinates of `wordView`.
  void Init(View& wordView, Point content, Size size);
};

}  // namespace Quendry

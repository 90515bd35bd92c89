#pragma once

#include <vector>

#include "app/shell/screens/base_view.h"

namespace Vesk {

/// The home screen: the shelf of stories under the menu bar.
class Intro : public BaseView {
 public:
  /// The first shelf after a sign-in speaks the program's name.
  void Init(VeskWindow& owner, bool firstTime);

  Routine Load() override;
  void Purge() override;

  /// The scaled bounds of `count` books of one size, in one or two evenly spread rows.
  static std::vector<Rect> ArrangeBooks(int count, Size book, const Rect& safeBounds);

 private:
  Routine DownloadSharedContent();

  Ref<Sound> _sound;
};

}  // namespace Vesk

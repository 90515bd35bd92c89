#pragma once

#include "base/object.h"

namespace Vesk {

class PageView;

/// The role of a screen with numbered pages, through which the page dots jump.
class IStoryPageable {
 public:
  virtual ~IStoryPageable() = default;

  /// Empty while no page is shown.
  virtual Ref<PageView> CurrentPage() const = 0;
  virtual void ShowPage(int page) = 0;
};

}  // namespace Vesk

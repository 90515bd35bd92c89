#pragma once

#include "guide/screen.h"
#include "support/test_app.h"

namespace Guide {

/// Photographs an app that is being driven.
class Camera {
 public:
  /// Names for things that have no caption.
  using Names = std::map<std::string, Base::Ref<Quendry::NativeElement>>;

  /// Gives the app a 4:3 screen, with enough pixels for a page at double density.
  explicit Camera(Testing::TestApp& app);

  /// Takes the top dialog if there is one, and else the whole screen.
  void Take(const std::string& screen, const Names& names = {});

  const Screens& Taken() const { return _screens; }

 private:
  Testing::TestApp& _app;
  Screens _screens;
};

}  // namespace Guide

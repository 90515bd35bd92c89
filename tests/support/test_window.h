#pragma once

#include "frame/window/window.h"

namespace Testing {

/// The least that a program must add to the window. It has no views of its own, and signs the
/// guest in by itself while there are no users. Derive from it to try out a hook.
class TestWindow : public Quendry::Window {
 public:
  std::string PlexaId() const override { return "TEST-W"; }
  Base::Ref<Quendry::TextResource> ProgramTitle() const override;
  Base::Ref<Quendry::PdfResource> UsersGuide() const override { return nullptr; }
  bool UsesSoundInput() const override { return false; }
  bool UsesSoundMusic() const override { return true; }
  Base::Ref<Quendry::Preferences> InitPreferences() override;
  void OnStartup() override {}
  void OnAbout() override {}
};

}  // namespace Testing

#pragma once

#include "app/shell/content/story.h"
#include "app/shell/window/vesk_window.h"
#include "support/test_app.h"

namespace Testing {

using namespace Vesk;

/// The real app with its real content, and short cuts to its screens. Each ends with the screen
/// faded in and started.
///
///     VeskApp app;                          // "Ann" is on the shelf
///     app.OpenStory("Radio Nine", 2);       // the title page of the third part
///     app.GoTo(VeskPage::StoryRead);
///     const auto screen = app.Screen<Read>();
class VeskApp : public TestApp {
 public:
  /// Starts the app and signs the student in; "" is the guest.
  explicit VeskApp(const std::string& student = "Ann");

  VeskWindow& Main() const { return GetWindow<VeskWindow>(); }
  VeskPreferences& Prefs() const { return *Main().GetPreferences(); }
  /// The current screen; empty when it is no `T`.
  template <class T>
  Ref<T> Screen() const {
    return Main().CurrentView().As<T>();
  }

  /// A story of the shelf. Throws `std::out_of_range` for any other title.
  static Ref<Story> ShelvedStory(const std::string& title);
  /// A fresh copy of the plain story with questions, which is not on the shelf.
  static Ref<Story> FixtureStory();

  /// Each leads to the title page with the part's activity buttons.
  Ref<Story> OpenStory(const Ref<Story>& story, int part = 0);
  Ref<Story> OpenStory(const std::string& title, int part = 0);
  Ref<Story> OpenFixtureStory() { return OpenStory(FixtureStory()); }

  void GoTo(VeskPage page);

  /// The file names of all sounds that are playing, the music included.
  std::vector<std::string> Playing();

  /// The current student's records as the store has them, with their members.
  std::vector<Ref<Results>> StoredResults() const;
};

}  // namespace Testing

/*
 * Supplies the objects that the window asks its program for: a fixed title, and preferences tied
 * to this window.
 */
#include "support/test_window.h"

#include "resources/text_resource.h"
#include "users/preferences/preferences.h"

namespace Testing {

using namespace Quendry;

Ref<TextResource> TestWindow::ProgramTitle() const {
  return Make<TextResource>("Test Program");
}

Ref<Preferences> TestWindow::InitPreferences() {
  return Make<Preferences>(*this);
}

}  // namespace Testing

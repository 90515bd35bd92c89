/*
 * Starts an app under a German culture and checks that the logout question appears in German,
 * although the window's own text table is English and empty.
 */
#include <gtest/gtest.h>

#include "base/scope_exit.h"
#include "engine/system/locale.h"
#include "resources/languages/system_language.h"
#include "resources/languages/translation.h"
#include "resources/resource_file.h"
#include "support/test_app.h"

namespace Quendry {
namespace {

class TranslatedWindow : public Testing::TestWindow {
 public:
  void InitLanguage() override { _resources = Make<ResourceFile>("Resources", &_english); }

 private:
  // Declared before the resources, which are given its address, so it is destroyed after them.
  TextTable _english{"English", {}};
  Ref<ResourceFile> _resources;
};

TEST(TranslatedWindowTest, ShowsTeacherTextsInTheDevicesLanguage) {
  // Made before the app, so the culture and the loaded translation are reset only after the app is
  // gone.
  const ScopeExit backToEnglish([] {
    Engine::Locale::SetCultureName("");
    SystemLanguage::RemoveTranslation(SystemLanguage::Table(), LanguageId::SystemLanguage);
  });
  Engine::Locale::SetCultureName("de-DE");
  Testing::TestApp app(Testing::notStarted);
  app.Start<TranslatedWindow>();

  app.Send(Window::Command::LogoutRequest().SubCommand(true));
  app.WaitForText("Möchten Sie sich wirklich abmelden?");
  EXPECT_TRUE(app.Shows("Achtung!"));
}

}  // namespace
}  // namespace Quendry

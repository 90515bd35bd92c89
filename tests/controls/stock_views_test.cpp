/*
 * Shows ready-made views in a test window and checks which buttons they offer and what a click, a
 * key or a scanning switch does to them. Each test runs an app of its own, so no state passes from
 * one to the next. Several checks rely on the order in which FindAll returns the buttons.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controls/dialogs/scan_test_dialog.h"
#include "controls/views/arcade_view.h"
#include "controls/views/menu_bar.h"
#include "controls/views/resource_view.h"
#include "frame/scanning/scan_group.h"
#include "resources/pdf_resource.h"
#include "resources/resource_file.h"
#include "resources/view_resource.h"
#include "support/test_app.h"
#include "support/test_content.h"
#include "ui/elements/sprite.h"
#include "users/user_manager.h"

namespace Testing {
namespace {

using testing::ElementsAre;

// Supplies the guide that a menu bar can offer and counts the calls to OnAbout, so that a click on
// the bar can be seen to arrive.
class GuidedWindow : public TestWindow {
 public:
  Ref<PdfResource> UsersGuide() const override {
    return Make<PdfResource>(nullptr, "", "guide", false, 1);
  }
  void OnAbout() override { ++abouts; }

  int abouts = 0;
};

class Game : public ArcadeView {
 public:
  std::string moves;

 private:
  void OnUpButton() override { moves += 'U'; }
  void OnDownButton() override { moves += 'D'; }
  void OnLeftButton() override { moves += 'L'; }
  void OnRightButton() override { moves += 'R'; }
  void OnSelectButton() override { moves += '!'; }
};

TEST(MenuBar, FollowsTheUserAndTheWindowsWidth) {
  // The app is created unstarted so that Start can be given this window class; Show comes after it
  // because a view needs the window.
  TestApp app(notStarted);
  GuidedWindow& window = app.Start<GuidedWindow>();
  const Ref<View> screen = app.Show();
  screen->SetBackColor(Color(70, 110, 170));
  Make<MenuBar>(*screen, nullptr, true, true);
  const auto buttons = app.FindAll<MenuBarButton>();
  ASSERT_EQ(buttons.size(), 4u);
  const auto &settings = buttons[0], &about = buttons[2], &logout = buttons[3];
  EXPECT_TRUE(app.Shows("User: Guest"));

  const Ref<UserIcon> ann = app.SignIn("Annabelle-Marie");
  const double margin = 0.75 * settings->Width();
  EXPECT_NEAR(app.Find("User: Annabelle-Marie")->ActualBounds().X, margin, 0.1);
  app.SaveScreenshot("menu-bar");
  app.Resize(1024, 768);
  EXPECT_NEAR(settings->ActualBounds().Right(), window.VisibleBounds().Right() - margin, 0.1);

  window.SetClass({window.GetUserManager()->AddUser("Bob", ""), ann});
  EXPECT_TRUE(app.Shows("User: Group"));

  app.Click(about);
  EXPECT_EQ(window.abouts, 1);
  app.Click(logout);
  EXPECT_TRUE(app.Shows("Are you sure you want to log out?"));
}

TEST(MenuBar, LeavesOutWhatTheProgramLacks) {
  TestApp app;
  const auto bar = Make<MenuBar>(*app.Show());
  EXPECT_EQ(app.FindAll<MenuBarButton>().size(), 2u);
  bar->DisableSettings();
  app.Resize(1024, 768);
  // Once the settings are disabled, the first button found has to be the one for logging out.
  EXPECT_EQ(app.Find<MenuBarButton>()->Command(), Window::Command::LogoutRequest());
}

TEST(ArcadeView, KeysAndTapsPressOnlyTheButtonsThatAreShown) {
  TestApp app;
  const auto game = app.Show<Game>();
  app.SaveScreenshot("arcade");
  for (const auto& button : app.FindAll<Button>()) app.Click(button);
  // The select button comes first in the text, which is why front() finds it further down.
  // Emptying the text here keeps these clicks out of the key results below.
  EXPECT_EQ(std::exchange(game->moves, ""), "!UDLR");

  game->SetWantsLeft(false);
  for (const KeyInfo key : {KeyInfo::Up, KeyInfo::Left, KeyInfo::Right, KeyInfo::Down}) {
    app.PressKey(key);
  }
  const auto select = app.FindAll<Button>().front();
  // The button goes down and up with the key, although Shift is given for the press and not for
  // the release.
  app.KeyDown(KeyCode::Return, {.shift = true});
  EXPECT_EQ(select->State(), PushState::Down);
  app.KeyUp(KeyCode::Return);
  EXPECT_EQ(select->State(), PushState::Up);
  EXPECT_EQ(game->moves, "URD!");
}

TEST(ResourceView, StacksTheElementsThatItsDelegateMakes) {
  TestContent content;
  content.AddPicture("builtin/Pages/menu/sun.png", 20, 20);
  content.Add("builtin/Pages/menu/menu.view.xml", R"(<view width="600" height="500">
      <sprite id="sun" filename="sun.png" x="3" y="4"/> <sprite id="moon" filename="sun.png"/>
      <button id="go" filename="sun.png"/>
    </view>)");
  TestApp app;
  const auto withoutMoon = [](View& view, const Ref<SpriteResource>& picture, std::string id) {
    return id == "moon" ? nullptr : ResourceView::CreateSprite(view, picture, id);
  };
  const auto layout = Make<ViewResource>(Make<ResourceFile>("Pages"), "", "menu");
  const auto view = app.Show<ResourceView>(layout, withoutMoon);

  EXPECT_EQ(view->GetSize(), Size(600, 500));
  EXPECT_THAT(view->SpriteIds(), ElementsAre("sun", "go"));
  EXPECT_EQ(view->GetSprite("sun").As<Sprite>()->Location(), Point(3, 4));
  // A null from the delegate leaves "moon" without an entry, but it still uses up its place in the
  // stack: sun is 0, moon 1 and go 2.
  EXPECT_EQ(view->GetSprite("go").As<Button>()->Z(), 2);
  EXPECT_FALSE(view->GetSprite("moon"));
}

TEST(ScanTest, ReachesSixButtonsAndThenTheBox) {
  TestApp app;
  app.Show<ScanTest>();
  app.UseSwitches(ScanType::DoubleSwitch);
  std::string seen;
  // Seven presses yield six digits because the seventh highlights the box, which adds no text.
  // Selecting it takes the scan inside, where the next press reaches "7".
  for (int step = 0; step < 7; ++step) {
    app.PressNextSwitch();
    seen += app.HighlightedText();
  }
  EXPECT_EQ(seen, "123456");
  app.AdvanceSeconds(0.2);
  app.SaveScreenshot("scan-test");
  app.PressSelectSwitch();
  app.PressNextSwitch();
  EXPECT_EQ(app.HighlightedText(), "7");
}

}  // namespace
}  // namespace Testing

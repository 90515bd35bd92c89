/*
 * Checks the dialog that gives a user a picture of their own, from choosing a file to saving,
 * cancelling or failing to write. Each test begins with Ann signed in, the chooser open and a real
 * PNG on disk. The closed command carries the outcome: the new entry after a save, no value after
 * a cancel, and no dispatch while the dialog stays open.
 */
#include "userdialogs/pictures/user_icon_chooser.h"

#include <gmock/gmock.h>

#include "controls/button.h"
#include "engine/image/image_codec.h"
#include "engine/image/texture.h"
#include "support/fake_program.h"
#include "support/file_faults.h"
#include "support/test_app.h"
#include "userdialogs/pictures/user_icon_pane.h"
#include "users/user_manager.h"

namespace Testing {
namespace {

class UserIconChooserTest : public ::testing::Test {
 protected:
  // The body runs after the member initialisers, so the data folder and the path in photo exist
  // before the picture is written.
  UserIconChooserTest() {
    Engine::Texture picture(600, 300);
    picture.Fill({200, 40, 40, 255});
    Files::Write(photo, Engine::EncodePng(picture));
  }

  bool CanSave() { return app.Find<Button>("Save")->Active(); }
  bool IsStored() { return app.GetWindow().GetUserManager()->UserIconFileExists("Ann"); }

  TestApp app;
  Ref<UserIcon> ann = app.SignIn("Ann");
  std::string photo = app.DataFolder() / "photo.png";
  CommandInfo closed = CommandInfo::New();
  Ref<UserIconChooser> chooser = app.Show<UserIconChooser>(closed);
  Ref<UserIconPane> pane = app.Find<UserIconPane>();
};

TEST_F(UserIconChooserTest, SaveStoresTheChosenFileAndReportsTheNewEntryOnce) {
  const FakeProgram picker("zenity", "echo '" + photo + "'");
  EXPECT_FALSE(CanSave());
  app.Click("From file");
  app.WaitFor([&] { return CanSave(); }, 3600);
  app.SaveScreenshot("user-icon-chooser");
  app.Click("Save");

  EXPECT_TRUE(chooser->Destroyed());
  EXPECT_TRUE(IsStored());
  ASSERT_EQ(app.Dispatched(closed).size(), 1u);
  const auto saved = app.Dispatched(closed).at(0).Info().AsObject<UserIcon>();
  // The 600 by 300 picture keeps its shape when fitted into 100 by 100: the width becomes 100 and
  // the height 300 * 100 / 600 = 50.
  EXPECT_EQ(saved->CreateSprite(app.Show(), 100, 100)->GetSize(), Size(100, 50));
}

TEST_F(UserIconChooserTest, WithoutAPictureThereIsNothingToSave) {
  pane->OnChooseFile(photo);
  app.Click("Clear");
  EXPECT_FALSE(CanSave());
  app.ExpectLog("photo.png");
  // The path that worked above now holds text, so the choice has to fail on the file's content and
  // not on a missing file.
  Files::Write(photo, "no picture");
  pane->OnChooseFile(photo);
  pane->OnChooseFile("");
  EXPECT_FALSE(CanSave());

  app.Click("Cancel");
  ASSERT_EQ(app.Dispatched(closed).size(), 1u);
  EXPECT_FALSE(app.Dispatched(closed).at(0).Info().HasValue());
  EXPECT_THROW(app.Show<UserIconChooser>(ann, nullptr, false), std::invalid_argument);
}

TEST_F(UserIconChooserTest, AFailedWriteSaysSoAndKeepsTheDialog) {
  app.ExpectLog("User Icon Save Error");
  pane->OnChooseFile(photo);
  // Operation 0 is the first one after this point. Arming the fault after the photo has been
  // chosen makes it strike the save and not the reading of the picture.
  const FileFaults faults(0, FileFaults::Extent::Once);
  app.Click("Save");
  EXPECT_TRUE(app.Shows("Save Error"));
  EXPECT_FALSE(chooser->Destroyed());
  EXPECT_FALSE(IsStored());
  EXPECT_THAT(app.Dispatched(closed), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Testing

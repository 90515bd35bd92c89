/*
 * Drives the avatar editor through clicks on its captioned pages and checks where the choices end
 * up: in the user's file, in a figure handed in, or nowhere. The tests open the editor by the
 * window command, which edits the signed-in user, or show it directly with a document or a figure
 * and a name. Results are read back through a newly made Avatar, so that they come from storage
 * and not from the editor's working figure.
 */
#include "userdialogs/avatar/avatar_editor.h"

#include <gmock/gmock.h>

#include "controls/options/tab_control.h"
#include "resources/embedded.h"
#include "support/file_faults.h"
#include "support/test_app.h"
#include "userdialogs/avatar/avatar_tab.h"
#include "users/avatar/avatar.h"
#include "users/avatar/avatar_colors.h"

namespace Testing {
namespace {

class AvatarEditorTest : public ::testing::Test {
 protected:
  Ref<AvatarEditor> Open() {
    app.Send(Window::Command::EditAvatar());
    return app.WaitFor<AvatarEditor>();
  }
  // The caption has to be clicked before the search, because the tab that is found is taken to be
  // the page just opened.
  Ref<AvatarTab> Page(const char* caption) {
    app.Click(caption);
    return app.Find<AvatarTab>();
  }
  // Leaves the Body page open. Index 2 is the third option, which the tests know as "hat3".
  void ChooseHatAndWheelchair() {
    app.Click(Page("Body")->OptionButtons().at(2));
    app.Click("Wheelchair");
  }
  Ref<Avatar> Stored() { return Make<Avatar>(*view, ann, false); }

  // Counts by the texture that is drawn, not by State(), so a button that is down but still
  // painted as up is not counted.
  static int CountDown(const std::vector<Ref<Button>>& buttons) {
    const TexturePtr down = Button::GetSpriteStates(AvatarLayer::BodyIcon()).at(ButtonState::Down);
    return std::ranges::count(buttons, down,
                              [](auto& each) { return each->NativeImage()->GetTexture(); });
  }

  // Members are initialised in this order, and both ann and view call into app, so app must stay
  // first.
  TestApp app;
  Ref<UserIcon> ann = app.SignIn("Ann");
  Ref<View> view = app.Show();
};

TEST_F(AvatarEditorTest, OkStoresTheChoicesOfEveryKind) {
  const Ref<AvatarEditor> editor = Open();
  const Ref<AvatarTab> eyes = Page("Eyes");
  EXPECT_EQ(eyes->OptionButtons2().back()->State(), PushState::Down) << "no glasses";
  app.Click(eyes->OptionButtons2().at(1));
  // The second click lands on an option that is already down. It must stay chosen, which the count
  // of one and the stored "glasses2" (index 1) confirm.
  app.Click(eyes->OptionButtons2().at(1));
  app.Click(eyes->ColorButtons().at(0));
  EXPECT_EQ(CountDown(eyes->OptionButtons2()), 1);
  EXPECT_EQ(CountDown(eyes->ColorButtons()), 1);
  ChooseHatAndWheelchair();
  app.SaveScreenshot("avatar-editor");
  EXPECT_NEAR(editor->GetAvatar()->ScaleX(), AvatarEditor::ScaleSmall, 1e-6);
  // Choosing alone writes nothing; the file may appear only with OK.
  EXPECT_FALSE(Avatar::FileExists(ann));

  app.Click("OK");
  EXPECT_TRUE(editor->Destroyed());
  EXPECT_EQ(app.Dispatched(editor->CommandOk()).size(), 1u);
  const Ref<Avatar> stored = Stored();
  EXPECT_EQ(stored->GlassesId()->Value(), "glasses2");
  EXPECT_EQ(stored->EyeColor()->Value(), AvatarColors::Eye::Colors[0]);
  EXPECT_EQ(stored->HatId()->Value(), "hat3");
  EXPECT_TRUE(stored->Wheelchair());
}

TEST_F(AvatarEditorTest, CancelLeavesTheFileAndAStockDocumentAsTheyWere) {
  // Puts a file without a wheelchair in place, so that the check after Cancel has something that
  // could have been overwritten.
  Stored()->SaveChanges();
  Open();
  ChooseHatAndWheelchair();
  app.Click("Cancel");
  EXPECT_FALSE(Stored()->Wheelchair());

  const XmlDocument stock = Embedded::GetEmbeddedXml("Avatars/Xml/1.xml")->Document();
  // Comparing the whole text also catches a change to a setting that this test does not name.
  const std::string before = Xml::ToString(*stock);
  const auto editor = app.Show<AvatarEditor>(stock, "Bob");
  EXPECT_TRUE(app.Shows("Bob"));
  ChooseHatAndWheelchair();
  app.Click("Cancel");
  EXPECT_EQ(Xml::ToString(*stock), before);
  EXPECT_THAT(app.Dispatched(editor->CommandOk()), ::testing::IsEmpty());
}

TEST_F(AvatarEditorTest, AGivenFigureTakesTheResultAndNothingIsSaved) {
  const Ref<Avatar> figure = Stored();
  app.Show<AvatarEditor>(figure, "Ann");
  ChooseHatAndWheelchair();
  // The editor must work on a copy: the figure handed in keeps its empty hat until OK.
  EXPECT_EQ(figure->HatId()->Value(), "");
  app.Click("OK");
  EXPECT_EQ(figure->HatId()->Value(), "hat3");
  EXPECT_FALSE(Avatar::FileExists(ann));
}

TEST_F(AvatarEditorTest, AFailedSaveSaysSoAndCanBeTriedAgain) {
  app.ExpectLog("Avatar Save Error");
  const Ref<AvatarEditor> editor = Open();
  ChooseHatAndWheelchair();
  {
    // The fault strikes the first file operation, index 0, and ends with this block, so the later
    // try meets a working disk.
    const FileFaults faults(0, FileFaults::Extent::Once);
    app.Click("OK");
  }
  EXPECT_TRUE(app.Shows("Save Error"));
  app.SaveScreenshot("avatar-editor-failure");
  // This OK answers the error box and the editor stays open behind it. The next OK is the editor's
  // own and saves again.
  app.Click("OK");
  EXPECT_FALSE(editor->Destroyed());
  app.Click("OK");
  EXPECT_TRUE(Stored()->Wheelchair());
}

TEST_F(AvatarEditorTest, EveryButtonLiesOnItsPageAndBesideTheFigure) {
  app.Resize(1024, 768);
  const Ref<AvatarEditor> editor = Open();
  int number = 0;
  for (const char* caption : {"Head", "Hair", "Eyes", "Nose/Mouth", "Eyebrows", "Body"}) {
    const Ref<AvatarTab> page = Page(caption);
    app.SaveScreenshot("avatar-editor-" + std::to_string(++number));
    for (const Ref<NativeSprite>& button : page->GetSprites()) {
      EXPECT_TRUE(page->ActualBounds().Contains(button->ActualBounds())) << caption;
      EXPECT_FALSE(editor->GetAvatar()->ActualBounds().IntersectsWith(button->ActualBounds()))
          << caption;
    }
  }
}

TEST_F(AvatarEditorTest, TheGuestHasNoAvatarToEdit) {
  // An empty name signs in the guest, replacing the Ann of the fixture.
  app.SignIn("");
  app.Send(Window::Command::EditAvatar());
  app.Settle();
  EXPECT_FALSE(app.Find<AvatarEditor>());
}

}  // namespace
}  // namespace Testing

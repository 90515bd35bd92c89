/*
 * Drives buttons with a simulated pointer and a clock that the tests advance themselves, then
 * looks at what the user would notice: the state shown, the commands dispatched, the speech and
 * the colours. The fixture supplies a window with a view, places buttons clear of one another and
 * finds the speech that is in the scene. Because time moves under the tests' control, they can
 * look just before and just after a delay runs out.
 */
#include "controls/button.h"

#include <gtest/gtest.h>

#include "controls/exit_button.h"
#include "controls/gel_button.h"
#include "engine/graphics/image_graphic.h"
#include "engine/image/texture.h"
#include "resources/addressable_resource_file.h"
#include "resources/embedded.h"
#include "resources/media/sound.h"
#include "support/test_app.h"
#include "support/test_content.h"
#include "ui/kestro/kestro_event_handler.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"
#include "users/preferences/preferences.h"

namespace Testing {
namespace {

/// Gives pictures of the given names for any resource.
struct NamedPictures : ResourceFile {
  // Makes new textures at each call from the names held at that moment, so the names must be set
  // before a button asks for its pictures.
  std::vector<TexturePtr> GetSprites(const SpriteResource&) override {
    std::vector<TexturePtr> pictures;
    for (const std::string& name : names) {
      pictures.push_back(std::make_shared<Engine::Texture>(40, 40));
      pictures.back()->SetName(name);
    }
    return pictures;
  }

  std::vector<std::string> names;
};

// The order of the fields matters: view is created by app, so app has to be declared before it.
struct ButtonTest : testing::Test {
  Ref<Button> AddButton() {
    const auto button = Make<Button>(*view, Size(100, 50));
    // Each button goes 60 below the last one. At a height of 50 this leaves a gap of 10, and a tap
    // on one cannot hit its neighbour.
    button->Place(20, nextY += 60);
    return button;
  }

  // Counts the button's commands from the start of the test; the count is not reset between steps.
  size_t Clicks(const Ref<Button>& button) { return app.Dispatched(button->Command()).size(); }

  /// Gives the button a name of two sounds, each a second long.
  void GiveName(Button& button) {
    const auto word =
        Make<SoundResource>(content.AddTone("builtin/word.wav", 1).string(), SoundType::Speech);
    // The null entry must be passed over without breaking the chain: the test of the long press
    // finds both sounds.
    button.SetScanSpeakSounds({word, nullptr, word});
  }

  // A sound hangs in the scene through an event handler on a node, so the scene is searched for
  // handlers that are speech. An empty result means that nothing is speaking or about to.
  std::vector<Ref<Sound>> Speech() {
    std::vector<Ref<Sound>> sounds;
    for (const auto& node : app.GetScene().Nodes()) {
      const auto* handler = node->Find<KestroEventHandler>();
      const Ref<Sound> sound = handler ? handler->Handler().As<Sound>() : nullptr;
      if (sound && sound->IsSpeech()) sounds.push_back(sound);
    }
    return sounds;
  }

  TestContent content;
  TestApp app;
  Ref<View> view = app.Show<View>();
  double nextY = 0;
};

TEST_F(ButtonTest, ShowsDownAndQueuesItsCommandAfterTheDelayWhereverItIsReleased) {
  const auto button = AddButton();
  button->SetClickDelay(TimeSpan::FromSeconds(1));
  // The press starts on the button and ends far away from it, yet it still counts as a click.
  app.Drag(button, Point(900, 600));
  app.AdvanceSeconds(0.9);
  EXPECT_EQ(button->State(), PushState::Down);
  // A tap while the delay is still running must not queue a second command, hence the single click
  // counted after it.
  app.Tap(button);
  EXPECT_EQ(Clicks(button), 0u);
  app.AdvanceSeconds(2);
  EXPECT_EQ(button->State(), PushState::Up);
  EXPECT_EQ(Clicks(button), 1u);

  // With this setting the command is out as soon as the click is made. The two seconds that follow
  // show that the end of the delay does not send it again.
  button->SetClickAfterCommand(true);
  app.Click(button);
  EXPECT_EQ(Clicks(button), 2u);
  app.AdvanceSeconds(2);
  EXPECT_EQ(Clicks(button), 2u);
}

TEST_F(ButtonTest, OneClickSilencesAllButtonsForHalfASecond) {
  const auto first = AddButton();
  const auto second = AddButton();
  const auto eager = AddButton();
  eager->SetIgnoreDebounce(true);
  // The taps come at about 0, 0.1, 0.2 and 0.3 seconds. The first button clicks at 0.1 and thereby
  // silences the second at 0.2, while the eager one ignores the silence and does not cause any for
  // the first.
  for (const auto& button : {eager, first, second, eager}) {
    app.Tap(button);
    app.AdvanceSeconds(0.1);
  }
  EXPECT_EQ(Clicks(first), 1u);
  EXPECT_EQ(Clicks(second), 0u);
  EXPECT_EQ(Clicks(eager), 2u);

  // Half a second has now passed since the first button's click, but only about 0.3 since the
  // eager one's last, so that later click has not prolonged the silence.
  app.AdvanceSeconds(0.2);
  app.Click(second);
  EXPECT_EQ(Clicks(second), 1u);
}

TEST_F(ButtonTest, APushButtonFlipsUnlessItOnlyPushes) {
  const auto button = AddButton();
  button->SetPushButton(true);
  app.Click(button);
  EXPECT_FALSE(button->WantsToScan());
  app.Click(button);
  EXPECT_EQ(button->State(), PushState::Up);

  // In this mode a click leaves a pushed button down. Four clicks have been made by the end but
  // three commands are counted, so one of them sent none.
  button->SetOnlyPush(true);
  app.Click(button);
  app.Click(button);
  EXPECT_EQ(button->State(), PushState::Down);
  EXPECT_EQ(Clicks(button), 3u);
}

TEST_F(ButtonTest, ALongPressSpeaksWithoutClickingAndAClickEndsTheWholeChain) {
  const auto button = AddButton();
  GiveName(*button);
  // The sounds last a second each. After 1.2 + 0.6 = 1.8 seconds the first has ended and the
  // second is playing, although the pointer was released and has moved away in between.
  app.Press(button);
  app.AdvanceSeconds(1.2);
  app.Release();
  app.MovePointer(Point(900, 600));
  app.AdvanceSeconds(0.6);
  EXPECT_EQ(Clicks(button), 0u);
  ASSERT_EQ(Speech().size(), 2u);
  EXPECT_TRUE(Speech().back()->IsPlaying());

  // The click must remove the queued sounds along with the one that is playing, or the name would
  // carry on after it.
  app.Tap(button);
  EXPECT_TRUE(Speech().empty());
}

TEST_F(ButtonTest, SpeaksUnderARestingPointerWhenTheUserWantsIt) {
  const auto button = AddButton();
  GiveName(*button);
  for (const bool wanted : {false, true}) {
    app.GetWindow().ProgramPreferences()->SetAuditoryRollover(wanted);
    // Speech begins between 1.4 and 1.6 seconds of rest, and only with the preference on. Unlike
    // the name spoken on a long press, it stops as soon as the pointer leaves.
    app.MovePointer(button);
    app.AdvanceSeconds(1.4);
    EXPECT_TRUE(Speech().empty());
    app.AdvanceSeconds(0.2);
    EXPECT_EQ(Speech().empty(), !wanted);
    app.MovePointer(Point(900, 600));
    EXPECT_TRUE(Speech().empty());
  }
}

TEST_F(ButtonTest, StaysDimmedWhenItIsDisabledWhileShowingDown) {
  const auto button = AddButton();
  app.Tap(button);
  button->SetActive(false);
  // The tap's return to the up state comes due during this wait and must not restore full opacity.
  app.AdvanceSeconds(0.2);
  EXPECT_EQ(button->Opacity(), 0.5);
}

TEST_F(ButtonTest, PicturesGoToTheStatesThatTheirNamesGive) {
  const auto file = Make<NamedPictures>("Test");
  // The part after the last underscore gives the state, in any mixture of cases. "go_down" repeats
  // the state of "go_on_DOWN", and the earlier picture is kept. "odd" names no state and is shown
  // under the pointer.
  file->names = {"go_on_DOWN", "go_Up", "odd", "go_down", "go_7", "Disabled"};
  app.ExpectLog("Undefined button state: ");
  app.ExpectLog("Duplicate button state: ");
  app.ExpectLog("Invalid button state: ");
  const auto button = Make<Button>(*view, Make<SpriteResource>(file, "", "go.png"));
  button->SetIcon(Embedded::IconX());
  const auto shown = [&] { return button->NativeImage()->GetTexture()->Name(); };

  EXPECT_EQ(shown(), "go_Up");
  app.MovePointer(button);
  EXPECT_EQ(shown(), "odd");
  app.Tap(button);
  EXPECT_EQ(shown(), "go_on_DOWN");
  button->SetActive(false);
  EXPECT_EQ(shown(), "Disabled");
  // A picture made for the disabled state is shown at full strength; only the icon on it is
  // dimmed.
  EXPECT_EQ(button->Opacity(), 1);
  EXPECT_EQ(button->IconSprite()->Opacity(), 0.75);
}

TEST_F(ButtonTest, APictureOfABundleArrivesWithItsView) {
  content.AddPicture("bundles/Test/go.png", 80, 30);
  const auto page = Make<View>(app.GetWindow());
  const auto picture = Make<SpriteResource>(Make<AddressableResourceFile>("Test"), "", "go.png");
  const auto button = Make<Button>(*page, picture);
  // The button is disabled before its picture has arrived. The dimming has to outlast the loading,
  // which also gives the button the picture's size.
  button->SetActive(false);
  EXPECT_FALSE(button->IsLoaded());
  app.Settle();
  EXPECT_EQ(button->GetSize(), Size(80, 30));
  EXPECT_EQ(button->Opacity(), 0.5);
}

TEST_F(ButtonTest, APlainCaptionGetsShadesOfItsColour) {
  const auto button = AddButton();
  const auto caption =
      Make<Caption>(Make<TextResource>("Go"), view->DefaultFont(), Color(200, 100, 10));
  caption->SetBackground(Colors::Red);
  button->SetCaption(caption);
  const Text& text = *button->CaptionText();

  EXPECT_EQ(text.BackColor().A, 0);
  // At rest the colour is 95 percent of the caption's, with fractions cut off: 200, 100 and 10
  // become 190, 95 and 9. Under the pointer it is the full colour, and pressed it is 75 percent:
  // 150, 75 and 7.
  EXPECT_EQ(text.GetColor(), Color(190, 95, 9));
  app.MovePointer(button);
  EXPECT_EQ(text.GetColor(), Color(200, 100, 10));
  app.Tap(button);
  EXPECT_EQ(text.GetColor(), Color(150, 75, 7));
}

TEST_F(ButtonTest, GelCaptionsStayInsideTheirButtonsInEveryState) {
  view->SetBackColor(LookAndFeel::Colors::WindowClient());
  // One row for each state: at rest, down, under the pointer, disabled and highlighted. There are
  // four colours for five rows, so the last row uses the first colour again.
  for (int state = 0; state < 5; ++state) {
    const auto color = static_cast<GelColor>(state % 4);
    const auto ok = Make<TextResource>("OK");
    const auto renamed = Make<GelButton>(*view, color, ButtonStyle::Pill, ok);
    renamed->SetCaptionText(Make<TextResource>("A much longer caption"));
    // The button was made for "OK", so the longer text has to be fitted into the width it already
    // has.
    EXPECT_LE(renamed->CaptionText()->Width(), 134);

    double x = 30;
    for (const Ref<Button>& button :
         std::vector<Ref<Button>>{renamed, Make<GelButton>(*view, color, ButtonStyle::PillMini, ok),
                                  Make<GelButton>(*view, color, ButtonStyle::Jellybean, ok),
                                  Make<GelButton>(*view, color, ButtonStyle::Pill, GelArrow::Left),
                                  Make<ExitButton>(*view)}) {
      button->Place(x, 20 + 148 * state);
      x += 190;
      if (state == 1) button->SetState(PushState::Down);
      if (state == 2) button->SetRollover(true);
      if (state == 3) button->SetActive(false);
      if (state == 4) EXPECT_TRUE(button->CreateHighlight(Colors::Yellow));
    }
  }
  app.Step();
  app.SaveScreenshot("buttons");
  // The colours run from 0 to 3; a value beyond them must throw instead of picking some picture.
  EXPECT_THROW(Make<GelButton>(*view, GelColor{4}, ButtonStyle::Pill, GelArrow::Left),
               std::out_of_range);
}

}  // namespace
}  // namespace Testing

/*
 * Drives an input box as a user would, by touch, real keyboard and switches, with a handler that
 * judges the text and records what reaches it. Text goes from a key to the box's input, then to
 * VerifyInput, whose answer decides whether OK is active and whether Enter is taken. Accepted text
 * ends up in the handler, and the dialog and its keyboard close.
 */
#include "controls/dialogs/input_box.h"

#include <gtest/gtest.h>

#include "controls/dialogs/message_box.h"
#include "controls/keyboard/keyboard.h"
#include "controls/keyboard/keyboard_key.h"
#include "support/test_app.h"

namespace Testing {
namespace {

/// Takes names of one to four letters.
struct NameHandler : Object, IInputBoxHandler {
  void OnInputText(const std::string& input) override { accepted.push_back(input); }
  void OnCancelInput() override { ++cancelled; }
  // The message is filled in for valid input too, so the box has to go by the returned value when
  // it decides whether to show it.
  bool VerifyInput(const std::string& input, Ref<TextResource>& message) override {
    message = Make<TextResource>("One to four letters, please");
    return !input.empty() && input.size() <= 4;
  }

  std::vector<std::string> accepted;
  int cancelled = 0;
};

// Refuses every OK, so the dialog stays open even when the handler finds the input valid.
struct StubbornBox : InputBox {
  bool OnOk(const std::string&) override { return false; }
};

struct InputBoxTest : testing::Test {
  template <class Box = InputBox>
  Ref<InputBox> Open() {
    const auto box =
        app.Show<Box>(handler, Make<TextResource>("New student"), Make<TextResource>("Name:"), 0,
                      TextBoxType::Alpha, KeyboardAutoCaps::FirstAfterSpace);
    // Gives the on-screen keyboard time to arrive, since the tests look up its keys straight away.
    app.AdvanceSeconds(0.6);
    return box;
  }

  Ref<KeyboardKey> AcceptKey() { return app.Find<KeyboardKey>("OK"); }

  TestApp app;
  Ref<NameHandler> handler = Make<NameHandler>();
};

TEST_F(InputBoxTest, TakesANameByTouchAndTheKeyboardStaysBetweenKeys) {
  const auto box = Open();
  EXPECT_EQ(box->Bounds(), Rect(300, 32, 768, 384));
  EXPECT_FALSE(box->IsOkActive());
  EXPECT_FALSE(AcceptKey()->Active());
  app.SaveScreenshot("input-box-refusing");

  const auto keyboard = app.Find<Keyboard>();
  const Point place = keyboard->Location();
  // Keys are found by their present label: a capital for the first letter, small ones after it.
  // The keyboard must neither start to hide during a press nor have moved five frames later.
  for (const char* key : {"A", "n", "n"}) {
    app.Press(key);
    EXPECT_FALSE(keyboard->IsHiding());
    app.Release();
    app.Step(5);
    EXPECT_EQ(keyboard->Location(), place);
  }
  EXPECT_TRUE(box->IsOkActive());
  EXPECT_FALSE(app.Shows("One to four letters, please"));
  app.SaveScreenshot("input-box-accepting");

  app.Click(AcceptKey());
  EXPECT_EQ(handler->accepted, std::vector<std::string>{"Ann"});
  EXPECT_FALSE(app.Find<InputBox>());
  EXPECT_FALSE(app.Find<Keyboard>());
}

TEST_F(InputBoxTest, TakesANameFromTheRealKeyboardOnlyWhileItIsValid) {
  const auto box = Open();
  app.Type("Annie");
  app.Step();
  EXPECT_FALSE(box->IsOkActive());
  EXPECT_TRUE(app.Shows("One to four letters, please"));
  app.Type("\n");
  // Waits so that a late acceptance would be noticed as well.
  app.AdvanceSeconds(1);
  EXPECT_TRUE(handler->accepted.empty());

  // Two backspaces turn the five letters of "Annie" into "Ann", which is within the limit, so the
  // same Enter now works.
  app.Type("\b\b\n");
  EXPECT_EQ(handler->accepted, std::vector<std::string>{"Ann"});
}

TEST_F(InputBoxTest, TakesANameByOneSwitchAlone) {
  app.UseSwitches(ScanType::SingleSwitch);
  Open();
  app.SelectWithSwitches("J");
  app.SelectWithSwitches("o");
  app.ScanTo(AcceptKey());
  app.Step(20);
  app.SaveScreenshot("keyboard-scanning");
  app.PressSelectSwitch();
  app.Step(2);
  EXPECT_EQ(handler->accepted, std::vector<std::string>{"Jo"});
}

TEST_F(InputBoxTest, ASwitchUserKeepsTheKeyboardWhenTheDialogStaysOpen) {
  app.UseSwitches(ScanType::DoubleSwitch);
  const auto box = Open<StubbornBox>();
  app.SelectWithSwitches("J");
  app.SelectWithSwitches(AcceptKey());
  // Can only be selected if the keyboard is still there after the refused OK.
  app.SelectWithSwitches("o");
  EXPECT_EQ(box->Input()->GetText(), "Jo");
}

TEST_F(InputBoxTest, JudgesTheLastCharacterEvenWhenEnterFollowsInTheSameFrame) {
  const auto box = Open();
  app.Type("Anni");
  app.Step();
  // No step lies between the two calls, so Enter comes while the last judged text is still the
  // valid "Anni". It must be refused for "Annie", and below the reverse must hold after a
  // backspace.
  box->Input()->OnKeyboard('e');
  box->Input()->OnEnter();
  EXPECT_TRUE(handler->accepted.empty());

  app.Step(2);
  box->Input()->OnBackspace();
  box->Input()->OnEnter();
  EXPECT_EQ(handler->accepted, std::vector<std::string>{"Anni"});
}

TEST_F(InputBoxTest, OnlyCancelTellsTheHandlerOfACancellation) {
  Open()->OnCloseButton();
  app.Step();
  EXPECT_EQ(handler->cancelled, 0);

  Open();
  app.Click("Cancel");
  EXPECT_EQ(handler->cancelled, 1);
  EXPECT_FALSE(app.Find<InputBox>());
}

TEST_F(InputBoxTest, UnderAnotherDialogItGetsNeitherTapsNorKeys) {
  const auto box = Open();
  const Point cancel = app.Locate(box->CancelButton());
  const auto alert = app.Show<Alert>(nullptr, Make<TextResource>("Wait"), nullptr, nullptr,
                                     MessageBox::Wording::Ok);
  // The input box ends at 32 + 384 = 416, so an alert at 440 leaves Cancel uncovered. The tap
  // further down is therefore stopped by the alert being open, not by lying over the button.
  alert->Place(0, 440);
  app.Type("Al");
  app.AdvanceSeconds(0.5);
  EXPECT_FALSE(app.Find<Keyboard>());
  EXPECT_EQ(box->Input()->GetText(), "");

  alert->Close();
  // The keyboard comes back by itself once the alert has closed.
  app.WaitFor<Keyboard>();
  app.Show<Alert>(nullptr, Make<TextResource>("Wait"), nullptr, nullptr, MessageBox::Wording::Ok)
      ->Place(0, 440);
  app.Click(cancel);
  EXPECT_EQ(handler->cancelled, 0);
}

}  // namespace
}  // namespace Testing

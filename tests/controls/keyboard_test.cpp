/*
 * Opens the on-screen keyboard by focusing a text box, taps its keys by label and compares the
 * text that results. Each test first calls AddBox for the type of box it needs, then Open, which
 * focuses it and waits for the keyboard. Layouts are checked for overlapping keys, and other tests
 * cover shift, symbols, word bank, emoji, prediction, mirroring and hiding. The last one asks the
 * prediction dictionary directly, without a keyboard.
 */
#include "controls/keyboard/keyboard.h"

#include <gtest/gtest.h>

#include "controls/keyboard/keyboard_dictionary.h"
#include "controls/keyboard/keyboard_key.h"
#include "controls/text/text_box.h"
#include "resources/font_resource.h"
#include "support/test_app.h"
#include "ui/text/font_def.h"

namespace Testing {
namespace {

struct KeyboardTest : testing::Test {
  // The setting is static and would outlast the test that turns it on, so it is put back here
  // however that test ends.
  ~KeyboardTest() override { Window::SetAllowVisibleBoundsSmallerThanSafeBounds(false); }

  void AddBox(TextBoxType type, double y = 40, Ref<FontDef> font = nullptr, int lines = 1) {
    // Removes the earlier box, so that a search for text boxes cannot come upon it.
    if (box) box->Purge();
    box = Make<TextBox>(*view, font, 400, lines, type);
    box->Place(484, y);
  }

  Ref<Keyboard> Open() {
    box->Focus();
    app.AdvanceSeconds(0.6);
    return app.Find<Keyboard>();
  }

  // Labels change with shift and with the page, so a key is known only by what it shows now. Null
  // means that no key shows the text, which some tests expect.
  Ref<KeyboardKey> Key(const std::string& text) {
    for (const auto& key : app.FindAll<KeyboardKey>()) {
      if (key->GetText() == text) return key;
    }
    return nullptr;
  }

  void TapKeys(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      // A failed assertion leaves only this method; the calling test goes on.
      ASSERT_TRUE(Key(text)) << text;
      app.Tap(Key(text));
      app.Step();
    }
  }

  void ExpectKeysApartAndInside(const Keyboard& keyboard) {
    std::vector<Rect> taken;
    // A text box found ahead of the test's own is the keyboard's mirror of it, and the keys must
    // keep clear of that too.
    if (const auto top = app.Find<TextBox>(); top != box) taken.push_back(top->Bounds());
    for (const auto& key : app.FindAll<KeyboardKey>()) {
      // Shrunk by a hundredth on each side, so that keys which merely touch do not count as
      // overlapping.
      const Rect bounds = key->Bounds().InflateRect(-0.01);
      EXPECT_TRUE(Rect(keyboard.GetSize()).Contains(bounds)) << key->GetText();
      for (const Rect& other : taken) EXPECT_FALSE(other.IntersectsWith(bounds)) << key->GetText();
      taken.push_back(bounds);
    }
  }

  TestApp app;
  Ref<View> view = app.Show<View>();
  Ref<TextBox> box;
};

TEST_F(KeyboardTest, EveryLayoutKeepsItsKeysApartAndInside) {
  Window::SetAllowVisibleBoundsSmallerThanSafeBounds(true);
  for (const int screenWidth : {1368, 800}) {
    app.Resize(screenWidth, 768);
    // Relies on Password being the last type; one added after it would not be covered.
    for (int type = 0; type <= static_cast<int>(TextBoxType::Password); ++type) {
      const std::string name = fmt::format("keyboard-{}-{}", screenWidth, type);
      SCOPED_TRACE(name);
      // The Full box is set low and given three lines, so that its layout is tried where the
      // keyboard comes up over the box.
      const bool low = static_cast<TextBoxType>(type) == TextBoxType::Full;
      AddBox(static_cast<TextBoxType>(type), low ? 600 : 40, nullptr, low ? 3 : 1);
      box->SetText("Some text");
      ExpectKeysApartAndInside(*Open());
      app.SaveScreenshot(name);
    }
  }
}

TEST_F(KeyboardTest, ShiftHoldsForOneLetterAndOutlastsThePasswordTimer) {
  AddBox(TextBoxType::Password);
  Open();
  TapKeys({"a", Keyboard::Shift});
  // Long enough for the password box to mask its last letter, which must not release shift.
  // Finding "B" and then "c" shows that shift held for exactly one letter.
  app.AdvanceSeconds(1.5);
  TapKeys({"B", "c"});
  EXPECT_EQ(box->GetText(), "aBc");
}

TEST_F(KeyboardTest, ArrowsAndDeleteEditAtTheCaret) {
  AddBox(TextBoxType::Numeric);
  EXPECT_EQ(Open()->GetSize(), Size(375, 325));
  // "123" with the caret moved before the 3 loses its 2 and becomes "13", the point makes it
  // "1.3", and after Right the 0 goes to the end.
  TapKeys({"1", "2", "3", Keyboard::Left, Keyboard::Backspace, ".", Keyboard::Right, "0"});
  EXPECT_EQ(box->GetText(), "1.30");
}

TEST_F(KeyboardTest, TheSymbolsPageSwapsKeysAndComesBack) {
  AddBox(TextBoxType::Full);
  Open();
  TapKeys({Keyboard::Symbols, "[", "@"});
  app.SaveScreenshot("keyboard-symbols");
  for (const char* gone : {"1", "q", "a", Keyboard::Shift}) EXPECT_FALSE(Key(gone)) << gone;
  TapKeys({Keyboard::Symbols, "q", "1"});
  EXPECT_EQ(box->GetText(), "[@q1");
}

TEST_F(KeyboardTest, BankWordsGetTheirCapitalAndBlanksAndCanBeScanned) {
  AddBox(TextBoxType::Full);
  box->SetKeyboardWordBankWords({"dogs", "run", ".", "fast", "done"});
  const auto keyboard = Open();
  // The bank's "dogs" is typed as "Dogs", and the blanks between the words are never tapped. The
  // "!" at the end must follow "fast" without one.
  TapKeys({Keyboard::Bank, "dogs", "run"});
  ExpectKeysApartAndInside(*keyboard);
  app.SaveScreenshot("keyboard-bank");
  app.UseSwitches(ScanType::DoubleSwitch);
  app.SelectWithSwitches("fast");
  app.SelectWithSwitches("!");
  EXPECT_EQ(box->GetText(), "Dogs run fast!");
}

TEST_F(KeyboardTest, TheEmojiPageTypesPictures) {
  AddBox(TextBoxType::Alpha, 40, Make<FontDef>(Ref<IFontResource>(FontResource::Emoji()), 24));
  Open();
  TapKeys({"\u0080", "\u0081"});
  app.SaveScreenshot("keyboard-emoji");
  EXPECT_EQ(box->GetText(), "\u0081");
}

TEST_F(KeyboardTest, APredictionCompletesTheWordAndTwoBlanksEndTheSentence) {
  AddBox(TextBoxType::Full);
  box->SetKeyboardWordPrediction(true);
  Open();
  TapKeys({"B", "e", "c", "a", "u"});
  app.SaveScreenshot("keyboard-prediction");
  // Replaces the typed "Becau" but keeps its capital, and adds a blank. The blank tapped next is
  // thus the second in a row and turns the end into ". ".
  app.Click("because");
  TapKeys({" "});
  EXPECT_EQ(box->GetText(), "Because. ");
}

TEST_F(KeyboardTest, ACoveredBoxIsMirroredUnlessItDeclines) {
  AddBox(TextBoxType::Password, 700);
  Open();
  app.Type("ab");
  // By then the last letter is masked as well, so the mirror shows two dots.
  app.AdvanceSeconds(1.1);
  EXPECT_NE(app.Find<TextBox>(), box);
  EXPECT_EQ(app.Find<TextBox>()->GetText(), "••");

  AddBox(TextBoxType::Password, 700);
  box->KeyboardDontMirror = true;
  // Without a mirror the keyboard's top is at 768 - 375 = 393, so it does cover the box at 700.
  EXPECT_EQ(Open()->Height(), 375);
  EXPECT_EQ(app.Find<TextBox>(), box);
}

TEST_F(KeyboardTest, APressElsewhereHidesItAndARealKeyCallsItBack) {
  AddBox(TextBoxType::Alpha);
  const auto keyboard = Open();
  app.Tap(Point(50, 50));
  EXPECT_TRUE(keyboard->IsHiding());
  // Arrives while the keyboard is still on its way out; the box has kept the focus, so the key
  // reaches it.
  app.Type("x");
  app.AdvanceSeconds(0.5);
  EXPECT_EQ(keyboard->Bounds().Bottom(), 768);

  app.Click(Point(50, 50));
  EXPECT_TRUE(keyboard->Destroyed());
  EXPECT_FALSE(NativeControl::FocusControl());
}

TEST_F(KeyboardTest, TheDictionaryRanksBeginningsAndBearsOddLines) {
  std::string list = "x\n\nA\nA\na\n\n?\nant\n";
  // Braces make a string of the two characters, letter and line break. Parentheses would take the
  // letter as a count.
  for (char letter = 'B'; letter <= 'T'; ++letter) list += std::string{letter, '\n'};
  const auto dictionary = Make<KeyboardDictionary>(list + "the\nten\nto\ntea\n");
  // Loading is not finished when Make returns, so the matches must wait for it.
  app.WaitFor([&] { return dictionary->Loaded(); });

  using Words = std::vector<std::string>;
  // "ten" and "tea" share both letters and keep the order of the list; "the" shares only the first
  // and follows. The extra parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ(dictionary->FindBestMatches("te", 3), (Words{"ten", "tea", "the"}));
  // The doubled "A" is given once, and "a" goes ahead of it although it is listed later. Three
  // words come back where six were allowed.
  EXPECT_EQ(dictionary->FindBestMatches("an", 6), (Words{"ant", "a", "A"}));
  for (const char* word : {"", "7a", "élan", "zoo"}) {
    EXPECT_EQ(dictionary->FindBestMatches(word, 6), Words()) << word;
  }
}

}  // namespace
}  // namespace Testing

/*
 * Types, clicks and pastes into text boxes and checks the text, the caret, the focus and the
 * on-screen keyboard. AddBox stacks its boxes down the view and focuses each new one, so keys go
 * to the box added last until a click or a tab moves the focus. Some editing methods are called
 * directly as well, because their return value tells whether they changed anything.
 */
#include "controls/text/text_box.h"

#include <gtest/gtest.h>

#include "controls/button.h"
#include "controls/keyboard/keyboard.h"
#include "controls/lists/scroll_box.h"
#include "controls/options/group_box.h"
#include "controls/text/auto_caps.h"
#include "controls/text/cursor.h"
#include "controls/text/text_box_group.h"
#include "support/test_app.h"
#include "ui/text/font_def.h"
#include "ui/text/text.h"

namespace Testing {
namespace {

struct TextBoxTest : testing::Test {
  Ref<TextBox> AddBox(TextBoxType type = TextBoxType::Full, int lines = 1) {
    const auto box = Make<TextBox>(*view, 250, lines, type);
    box->Place(100, nextY);
    nextY += box->Height() + 10;
    box->Focus();
    app.Step();
    return box;
  }

  void Shortcut(KeyCode letter) { app.PressKey(KeyInfo(letter, KeyModifiers::Control)); }

  TestApp app;
  Ref<View> view = app.Show<View>();
  double nextY = 10;
};

TEST(AutoCaps, FollowsTheRuleFromTheTextBeforeTheCaret) {
  using enum KeyboardAutoCaps;
  // The caret stands at the end of each text. After punctuation, a capital is due at the very
  // start or once a space follows the mark: "Hi." is not enough, "Hi. " is, and a line break
  // between two spaces does not spoil it.
  const std::tuple<KeyboardAutoCaps, std::u16string_view, bool> cases[] = {
      {FirstLetter, u"", true},
      {FirstLetter, u"A ", false},
      {FirstAfterSpace, u"Ann ", true},
      {FirstAfterSpace, u"Ann", false},
      {FirstAfterPunctuation, u"", true},
      {FirstAfterPunctuation, u" ", false},
      {FirstAfterPunctuation, u"I ", false},
      {FirstAfterPunctuation, u"Hi.", false},
      {FirstAfterPunctuation, u"Hi. ", true},
      {FirstAfterPunctuation, u"Hi? \n ", true},
      {CapsOnly, u"a", true},
      {LowerOnly, u"", false},
  };
  for (const auto& [rule, text, due] : cases) {
    EXPECT_EQ(IsCapitalDue(rule, text, text.size()), due) << testing::PrintToString(text);
  }
}

TEST_F(TextBoxTest, FiltersRealKeysByTypeButNotWhatIsPasted) {
  const std::pair<TextBoxType, const char*> cases[] = {{TextBoxType::Alpha, "a B"},
                                                       {TextBoxType::Email, "aB1.@_"},
                                                       {TextBoxType::AlphaNumeric, "a B1.@_(,"},
                                                       {TextBoxType::Numeric, "1."}};
  Ref<TextBox> box;
  for (const auto& [type, kept] : cases) {
    box = AddBox(type);
    app.Type("a B1.@_(,");
    EXPECT_EQ(box->GetText(), kept);
  }
  // The last box is the numeric one and holds "1.". Pasting passes by its filter but not its
  // length, so two of the three letters fit into 4. Cutting without a selection takes the whole
  // text.
  box->SetMaxLength(4);
  app.SetClipboardText("xyz");
  Shortcut(KeyCode::V);
  EXPECT_EQ(box->GetText(), "1.xy");
  Shortcut(KeyCode::X);
  EXPECT_EQ(app.ClipboardText(), "1.xy");
  EXPECT_EQ(box->GetText(), "");
}

TEST_F(TextBoxTest, EditsAtTheCaretAndNeverSplitsACharacter) {
  const auto box = AddBox();
  box->SetText("a😀b");
  // SetText leaves the caret at the end, where there is nothing to delete or to step over. One
  // step left and a single backspace then remove the whole emoji.
  EXPECT_FALSE(box->OnDelete());
  EXPECT_FALSE(box->OnRight());
  app.PressKey(KeyInfo::Left);
  app.Type("\bx");
  EXPECT_EQ(box->GetText(), "axb");
  box->SetCursorIndex(0);
  EXPECT_FALSE(box->OnBackspace());
  app.PressKey(KeyInfo::Delete);
  EXPECT_EQ(box->GetText(), "xb");

  // The emoji takes more than the one place left after "a", so it is dropped whole and not cut in
  // two.
  box->SetMaxLength(2);
  box->SetText("a😀");
  EXPECT_EQ(box->GetText(), "a");
}

TEST_F(TextBoxTest, HoldsNoMoreThanItsLengthAndItsLines) {
  const auto line = AddBox();
  line->SetText(std::string(400, 'x'));
  EXPECT_EQ(line->Length(), 320);
  EXPECT_FALSE(line->OnKeyboard('y'));

  const auto lines = AddBox(TextBoxType::Full, 2);
  // The break after "two" would open a third line, so the text ends before it.
  lines->SetText("one\ntwo\nthree");
  EXPECT_EQ(lines->GetText(), "one\ntwo");
  EXPECT_FALSE(lines->OnKeyboard('\n'));
}

TEST_F(TextBoxTest, APasswordShowsItsLastCharacterForASecondAndCannotBeCopied) {
  const auto box = AddBox(TextBoxType::Password);
  app.Type("abc");
  EXPECT_EQ(box->Display(), "••c");
  app.AdvanceSeconds(1.1);
  EXPECT_TRUE(app.Shows("•••"));
  Shortcut(KeyCode::X);
  EXPECT_EQ(app.ClipboardText(), "");
  box->SetShowPassword(true);
  EXPECT_EQ(box->Display(), "abc");
}

TEST_F(TextBoxTest, ATapPutsTheCaretBetweenTheNearestCharacters) {
  const auto box = AddBox(TextBoxType::Full, 3);
  box->SetText("first\nsecond");
  app.Step();
  const FontDef& font = *box->Font();
  const Point text = box->Location() + Point(font.SpaceWidth(), font.SpaceWidth());
  // "first" and its break take 6 places and "sec" another 3, which makes 9. The extra 2 keep the
  // click nearer to the gap before "o" than to the one after it. A click far right of the first
  // line stops at 5, before the break.
  app.Click(text + Point(font.MeasureString("sec").Width + 2, 1.5 * font.Height()));
  EXPECT_EQ(box->CursorIndex(), 9);
  app.Click(text + Point(180, 5));
  EXPECT_EQ(box->CursorIndex(), 5);
}

TEST_F(TextBoxTest, ALongTextScrollsToKeepTheCaretInSight) {
  AddBox(TextBoxType::Full, 3)->SetText("Several words that wrap onto the next <b>line</b>");
  AddBox(TextBoxType::Password)->SetText("secret");
  AddBox()->SetActive(false);
  const auto box = AddBox();
  box->SetText("A text that is a good deal wider than its box");
  for (const int caret : {0, 20, box->Length()}) {
    box->SetCursorIndex(caret);
    app.Step(2);
    const auto cursor = app.Find<Cursor>();
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(box->Bounds().Contains(cursor->ActualBounds()));
  }
  app.SaveScreenshot("text-boxes");
}

TEST_F(TextBoxTest, TheClearButtonEmptiesItAndTheKeyboardStays) {
  const auto box = AddBox();
  EXPECT_FALSE(box->ClearButton());
  app.Type("abc");
  app.Press(box->ClearButton());
  EXPECT_FALSE(app.GetWindow().GetKeyboard().As<Keyboard>()->IsHiding());
  app.Release();
  // Commands recorded so far are dropped, so that the wait below is for the clearing and not for
  // the typing.
  app.ForgetCommands();
  app.WaitForCommand(box->UpdateCommand());
  EXPECT_EQ(box->GetText(), "");
}

TEST_F(TextBoxTest, ADependentBoxEmptiesItselfOnceItsParentHasChanged) {
  const auto name = AddBox();
  const auto password = AddBox();
  password->SetParentTextBox(name);
  password->SetText("secret");
  TextBoxGroup group;
  group.AddTextBoxes({name, password});

  // Tabbing between the boxes without changing the parent leaves the password alone. It is emptied
  // by the later tab, after the name has received "Bo".
  group.TabToNextTextBox(false);
  group.TabToNextTextBox(true);
  EXPECT_EQ(password->GetText(), "secret");
  app.Click(name);
  app.Type("Bo\t");
  EXPECT_TRUE(password->HasFocused());
  EXPECT_EQ(password->GetText(), "");
}

TEST_F(TextBoxTest, InScrolledContentTheKeyboardWaitsForTheRelease) {
  const auto scroller = Make<ScrollBox>(*view, Size(400, 200), false, true);
  scroller->Content()->SetHeight(1000);
  const auto box = Make<TextBox>(*view, 250, TextBoxType::Full);
  box->MoveWith(scroller->Content(), 20, 600, 1);
  box->SetText("abc");
  scroller->SetContentFocus(box->Bounds(), true);
  app.Step(2);

  app.Press(box->ActualBounds().TopLeft() + Point(3, 10));
  app.Step(2);
  // A press on scrolling content can still turn into a drag, so the keyboard waits until the
  // release shows that it was a tap. The press was near the left edge, which puts the caret before
  // "abc".
  EXPECT_FALSE(app.GetWindow().GetKeyboard());
  app.Release();
  app.Type("x");
  EXPECT_EQ(box->GetText(), "xabc");
  app.AdvanceSeconds(0.6);
  EXPECT_EQ(app.FindAll<TextBox>().size(), 1u) << "a box in plain sight needs no mirror";
  EXPECT_TRUE(app.Find<Keyboard>());
}

TEST_F(TextBoxTest, TakesARowOfAGroupBoxAndItsLabelGoesWithIt) {
  const auto group = Make<GroupBox>(*view, Make<TextResource>("Account"), 0, 0);
  const auto name = Make<TextBox>(*group, Make<TextResource>("Name"), 200, TextBoxType::Alpha);
  const auto code = Make<TextBox>(*group, Make<TextResource>("Code"), 200, TextBoxType::Numeric);
  app.Step();
  EXPECT_GT(code->Y(), name->Bounds().Bottom());
  EXPECT_TRUE(group->ActualBounds().Contains(code->ActualBounds()));
  code->Purge();
  EXPECT_FALSE(app.Shows("Code"));
}

}  // namespace
}  // namespace Testing

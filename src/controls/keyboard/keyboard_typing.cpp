/*
 * Turns presses into edits of the text box and switches the keyboard between its pages.
 * KeyboardKey::Click calls ProcessKeyboardKey, which tells apart the accept key, bank words, page
 * keys, Shift and plain typing. The page methods walk the list of keys and record the page in a
 * flag, which the next press of the same page key inverts. Refresh works the other way, bringing
 * the mirror, the accept key and the case into line with the text box.
 */
#include <algorithm>

#include "base/strings.h"
#include "base/unicode.h"
#include "controls/keyboard/keyboard.h"
#include "controls/keyboard/keyboard_key.h"
#include "controls/keyboard/prediction_row.h"
#include "controls/text/text_box.h"
#include "frame/window/window.h"

namespace Quendry {
namespace {

/// Whether the key has no use on the symbols page.
bool LacksSymbol(const KeyboardKey& key) {
  if (key.Key() == Keyboard::Shift) return true;
  // Judges the text shown now, so an A that has become * on the condensed symbols page is kept,
  // while a wide keyboard's A is not.
  const std::string text = ToUpper(key.GetText());
  return !key.IsSpecial() && text.size() == 1 && Contains("12AZQP", text);
}

}  // namespace

void Keyboard::Refresh() {
  const Ref<TextBox> textBox = GetTextBox();
  if (!textBox) return;
  if (_mirror) {
    _mirror->SetText(textBox->Display());
    _mirror->SetCursorIndex(textBox->CursorIndex());
  }
  ValidateEnterKey();

  const std::pair state(textBox->GetText(), textBox->CursorIndex());
  // Automatic case is applied when the text or the cursor has changed since the last refresh. A
  // case chosen with Shift therefore holds until the next edit.
  if (std::exchange(_capsFollowed, state) != state) SetAllKeysCaps(textBox->AutoCaps());
}

void Keyboard::ValidateEnterKey() {
  if (const Ref<TextBox> textBox = GetTextBox()) {
    // The layout must have set the accept key before this runs.
    _keyAccept->SetActive(textBox->IsKeyboardTextValid());
  }
}

void Keyboard::SetAllKeysCaps(bool caps) {
  _caps = caps;
  for (const Ref<KeyboardKey>& key : _keys) key->SetCaps(caps);
}

void Keyboard::SwapFullKeyboard(bool symbols) {
  for (const Ref<KeyboardKey>& key : _keys) {
    if (key == _keyBank || key == _keyEmoji) key->SetVisible(!symbols);
    // Has to come before LacksSymbol, which looks at the caption this sets.
    key->SetUseAlternate(symbols);
    if (LacksSymbol(*key)) {
      key->SetVisible(!symbols);
      key->SetActive(!symbols);
    }
  }
  _isSymbols = symbols;
}

void Keyboard::ShowWordBank(bool show) {
  for (const Ref<KeyboardKey>& key : _keys) {
    const bool stays = key == _keyBank || key == _keyAccept || key->Key() == Backspace;
    // Keys that are switched off stay hidden when the bank closes.
    if (!stays) key->SetVisible(!show && key->Active());
  }
  for (const Ref<KeyboardKey>& key : _bank) key->SetVisible(show);
  _isBank = show;
}

void Keyboard::ShowEmoji(bool show) {
  for (const Ref<KeyboardKey>& key : _keys) {
    const bool stays =
        key == _keyEmoji || key == _keyAccept || key->Key() == Backspace || key->Key() == " ";
    // Hides the keys without an emoji, special ones included. The four left out above keep working
    // on the emoji page.
    if (!stays) key->SetUseEmoji(show);
  }
  _isEmoji = show;
}

void Keyboard::ShowGuesses() {
  const Ref<TextBox> textBox = GetTextBox();
  if (_prediction && textBox) _prediction->ShowGuesses(textBox->GetText());
}

void Keyboard::OnClickPrediction(const std::string& word) {
  const Ref<TextBox> textBox = GetTextBox();
  if (!textBox) return;
  textBox->SetText(PredictionRow::Complete(textBox->GetText(), word));
  ShowGuesses();
}

bool Keyboard::ProcessKeyboardKey(const KeyboardKey& key) {
  _lastKeyboardPress = Window::Now();
  const Ref<TextBox> textBox = GetTextBox();
  if (!textBox) return false;

  // Compared by identity, because the accept word can be whatever text the text box supplies.
  if (_keyAccept == &key) return textBox->OnEnter();
  if (std::ranges::any_of(_bank, [&](const auto& word) { return word == &key; })) {
    return TypeBankWord(*textBox, key.GetText());
  }

  // A page key that the layout didn't add is null here and matches no press.
  if (_keyBank == &key) {
    ShowWordBank(!_isBank);
  } else if (_keyEmoji == &key) {
    ShowEmoji(!_isEmoji);
  } else if (_keySymbols == &key) {
    SwapFullKeyboard(!_isSymbols);
  } else if (key.Key() == Shift) {
    SetAllKeysCaps(!_caps);
  } else {
    const bool typed = TypeKey(*textBox, key.GetText());
    // Comes after the typing, so that the suggestions fit the new text.
    ShowGuesses();
    return typed;
  }
  return true;
}

bool Keyboard::TypeBankWord(TextBox& textBox, const std::string& word) {
  std::u32string characters = ToUtf32(word);
  if (characters.empty()) return false;

  const bool isPunctuation = characters.size() == 1 && IsPunctuation(characters.front());
  // In an empty text box "dog" becomes "Dog"; "cat" then adds " cat", and a full stop follows
  // without a blank.
  if (textBox.Length() == 0) {
    characters.front() = ToUpper(characters.front());
  } else if (!isPunctuation && !textBox.GetText().ends_with(' ')) {
    characters.insert(0, U" ");
  }
  bool typed = false;
  for (const char32_t character : characters) typed = textBox.OnKeyboard(character);
  return typed;
}

bool Keyboard::TypeKey(TextBox& textBox, const std::string& text) {
  if (text == Backspace) return textBox.OnBackspace();
  if (text == Left) return textBox.OnLeft();
  if (text == Right) return textBox.OnRight();

  const bool endsSentence = _prediction && text == " " && textBox.GetText().ends_with(' ');
  // A second blank ends the sentence: "Hi " becomes "Hi." here, and the blank typed below makes it
  // "Hi. ".
  if (endsSentence) textBox.SetText(TrimEnd(textBox.GetText()) + ".");
  return !text.empty() && textBox.OnKeyboard(ToUtf32(text).front());
}

}  // namespace Quendry

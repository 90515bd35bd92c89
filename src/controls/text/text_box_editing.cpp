/*
 * Edits the text of a box and keeps what is shown in step with it. The text is held as UTF-16 in
 * _text, and _shown has the same number of units, with bullets for a hidden password, so one index
 * serves both. A key comes in at OnFocusedKeyDown, DispatchKey picks the action, and a change of
 * _text ends in UpdateValue, which refreshes the text input and the layout and queues the update
 * command. Edits set _cursorIndex before that, since the layout reads it.
 */
#include "base/unicode.h"
#include "controls/keyboard/keyboard.h"
#include "controls/text/text_box.h"
#include "frame/events/events.h"
#include "frame/window/window.h"
#include "ui/text/font_def.h"
#include "ui/text/text.h"

namespace Quendry {
namespace {

constexpr std::string_view ValidEmailChars = "@.!#$%&*+-/=?^_`{|}~";

/// Whether an index lies between the two halves of one character.
bool SplitsPair(const std::u16string& text, int index) {
  // The mask keeps the top six bits, which are 0xDC00 for the second half of a surrogate pair:
  // 0xDE00 gives 0xDC00, while a plain letter such as 0x0041 gives 0.
  return index > 0 && index < std::ssize(text) && (text[index] & 0xFC00) == 0xDC00;
}

void Truncate(std::u16string& text, int length) {
  // A cut that would split a pair goes one unit lower: a letter and a pair, 3 units, cut to 2
  // leave just the letter.
  if (length < std::ssize(text)) text.resize(SplitsPair(text, length) ? length - 1 : length);
}

bool TypeAccepts(TextBoxType type, KeyInfo key) {
  switch (type) {
    case TextBoxType::Alpha:
      return key.IsLetter() || key.Ascii() == ' ';
    case TextBoxType::Numeric:
      return key.IsDigit() || key.Ascii() == '.';
    case TextBoxType::Email:
      return key.IsLetterOrDigit() || ValidEmailChars.find(key.Ascii()) != std::string_view::npos;
    default:
      return true;
  }
}

}  // namespace

std::string TextBox::GetPasswordString(int length) {
  return ToUtf8(std::u16string(std::max(0, length), BulletChar));
}

std::string TextBox::GetText() const {
  return ToUtf8(_text);
}

std::string TextBox::Display() const {
  return ToUtf8(_shown);
}

void TextBox::SetText(std::string_view text) {
  _text = ToUtf16(text);
  // A negative maximum sets no limit. A multi-line text then loses a character at a time from its
  // end until it fits, or until it is empty.
  if (_maxLength >= 0) Truncate(_text, _maxLength);
  while (!_text.empty() && !FitsLines(_text)) Truncate(_text, Length() - 1);
  _cursorIndex.reset();
  ShowText();
}

void TextBox::SetMaxLength(int maxLength) {
  _maxLength = maxLength;
  SetText(GetText());
}

void TextBox::SetShowPassword(bool show) {
  if (!IsPassword() || show == _showPassword) return;
  _showPassword = show;
  SetText(GetText());
}

void TextBox::SetCursorIndex(int index) {
  _cursorIndex = index;
  if (index < 0 || index > Length()) _cursorIndex.reset();
  UpdateLayout();
}

bool TextBox::FitsLines(const std::u16string& text) const {
  return !IsMultiLine() || Font()->GetLineCount(ToUtf8(text), Width()) <= _numLines;
}

void TextBox::ShowText() {
  _bulletTimer.reset();
  UpdateValue(HidesText() ? std::u16string(_text.size(), BulletChar) : _text);
}

void TextBox::UpdateValue(std::u16string shown) {
  _shown = std::move(shown);
  // The font is set before the layout runs, because ShownWidth measures with the text input's
  // font.
  if (_passwordFont) _textInput->SetFont(HidesText() ? _passwordFont : Font());
  _textInput->SetValue(Make<TextResource>(LanguageId::DoNotLocalize, Display()));
  UpdateLayout();
  QueueOnOwner(_updateCommand);
}

bool TextBox::OnKeyboard(char32_t character) {
  const int caret = CursorIndex();
  const std::u16string typed = ToUtf16(ToUtf8(character));
  // The change is tried on a copy, so a refused character leaves text and caret untouched.
  const std::u16string candidate = std::u16string(_text).insert(caret, typed);
  if ((_maxLength > 0 && std::ssize(candidate) > _maxLength) || !FitsLines(candidate)) return false;

  _text = candidate;
  _cursorIndex = caret + typed.size();
  if (HidesText()) {
    // Just the typed character is left readable, so c typed after ab shows two bullets and c.
    // _bulletTimer notes when its time is up.
    UpdateValue(std::u16string(_text.size(), BulletChar).replace(caret, typed.size(), typed));
    _bulletTimer = Window::Now() + BulletDelay;
  } else {
    ShowText();
  }
  return true;
}

bool TextBox::OnKeyInfo(KeyInfo key) {
  if (!key.IsAscii() || !TypeAccepts(_type, key)) return false;
  char32_t character = key.Ascii();
  if (_autoCaps == KeyboardAutoCaps::CapsOnly) character = ToUpper(character);
  if (_autoCaps == KeyboardAutoCaps::LowerOnly) character = ToLower(character);
  return OnKeyboard(character);
}

// Steps over both halves of a pair. From index 0 it gives -1, which Erase refuses, so Backspace at
// the start does nothing.
int TextBox::IndexBefore(int index) const {
  return SplitsPair(_text, index - 1) ? index - 2 : index - 1;
}

int TextBox::IndexAfter(int index) const {
  return SplitsPair(_text, index + 1) ? index + 2 : index + 1;
}

bool TextBox::Erase(int from, int to) {
  if (from < 0 || to > Length()) return false;
  _text.erase(from, to - from);
  _cursorIndex = from;
  ShowText();
  return true;
}

bool TextBox::OnBackspace() {
  return Erase(IndexBefore(CursorIndex()), CursorIndex());
}

bool TextBox::OnDelete() {
  return Erase(CursorIndex(), IndexAfter(CursorIndex()));
}

bool TextBox::OnLeft() {
  if (CursorIndex() == 0) return false;
  SetCursorIndex(IndexBefore(CursorIndex()));
  return true;
}

bool TextBox::OnRight() {
  if (CursorIndex() == Length()) return false;
  SetCursorIndex(IndexAfter(CursorIndex()));
  return true;
}

bool TextBox::OnEnter() {
  const bool heard = !KeyboardAcceptHandler.Empty();
  KeyboardAcceptHandler(*this);
  if (!_keyboard) return heard;
  HideKeyboard();
  RemoveFocus();
  return true;
}

bool TextBox::OnCopy() {
  // A password is refused even while it is shown, and OnCut relies on this refusal.
  if (_text.empty() || IsPassword()) return false;
  Window::SetSystemCopyBuffer(GetText());
  return true;
}

bool TextBox::OnCut() {
  if (!OnCopy()) return false;
  SetText("");
  return true;
}

bool TextBox::OnPaste() {
  const std::u32string pasted = ToUtf32(Window::SystemCopyBuffer());
  for (const char32_t character : pasted) {
    // Stops at the first character that does not fit; those before it stay.
    if (!OnKeyboard(character)) break;
  }
  return !pasted.empty();
}

bool TextBox::OnClear() {
  if (_text.empty()) return false;
  SetText("");
  Focus();
  return true;
}

bool TextBox::OnFocusedKeyDown(const KeyDownEvent& event) {
  // This comes before the dispatch, in which Enter may hide the keyboard; afterwards it could undo
  // that.
  if (_keyboard) _keyboard->CancelHide();
  const bool handled = DispatchKey(event.Key);
  RefreshKeyboard();
  return handled;
}

bool TextBox::DispatchKey(KeyInfo key) {
  if (key == CommandCopy || key == ControlCopy) return OnCopy();
  if (key == CommandCut || key == ControlCut) return OnCut();
  if (key == CommandPaste || key == ControlPaste) return OnPaste();
  if (key.Code == KeyInfo::Backspace.Code) return OnBackspace();
  if (key.Code == KeyInfo::Enter.Code) return OnEnter();
  if (key.Code == KeyInfo::Delete.Code) return OnDelete();
  if (key.Code == KeyInfo::Left.Code) return OnLeft();
  if (key.Code == KeyInfo::Right.Code) return OnRight();
  return OnKeyInfo(key);
}

}  // namespace Quendry

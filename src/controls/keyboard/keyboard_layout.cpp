/*
 * Chooses the rows of keys from the type of the text box and the width of the screen, then sizes
 * and places them. Measure has to run first, because it sets the key width, the gaps, the first
 * row's position and the keyboard's key height, which the sizing and placing code reads. BeginRow
 * and AddKey then move a shared cursor, `_next`, through the rows, and AddKey fills the current
 * scan group and the keyboard's list of keys. Emoji and symbols are handed out last, by walking
 * that finished list. The results are written straight into the Keyboard's own fields.
 */
#include "controls/keyboard/keyboard_layout.h"

#include <cmath>

#include "base/strings.h"
#include "base/unicode.h"
#include "controls/keyboard/keyboard.h"
#include "controls/keyboard/keyboard_key.h"
#include "controls/keyboard/prediction_row.h"
#include "controls/text/text_box.h"
#include "frame/scanning/scan_group.h"
#include "frame/window/window.h"
#include "resources/text_resource.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/text/font_def.h"

namespace Quendry {
namespace {

constexpr double MinWideScreen = 1023;
constexpr double FullKeyHeight = 66;
constexpr double ModifierWidth = 151;
constexpr int BankWordsPerRow = 3;

// In widths of a letter key.
constexpr double CondensedScreenKeys = 11;
constexpr double CondensedModifierKeys = 1.55;
constexpr double CondensedAcceptKeys = 3.5;
constexpr double CondensedSpaceBarKeys = 4.5;

constexpr int KeyZ = 100;
constexpr int MirrorZ = 1000;

constexpr std::string_view Digits = "1234567890";
constexpr std::string_view TopLetters = "QWERTYUIOP";
constexpr std::string_view MiddleLetters = "ASDFGHJKL";
constexpr std::string_view BottomLetters = "ZXCVBNM";
constexpr std::string_view BankPunctuation = ".,?!";

/// What each key types on the symbols page.
struct SymbolTable {
  // The two strings run in parallel: W at index 0 types [ and E at index 1 types ]. Q, P, Z, 1 and
  // 2 have no entry in either table, and A has one in the condensed table alone.
  std::string_view keys;
  std::string_view symbols;
};
constexpr SymbolTable WideSymbols{"WERTYUIOSDFGHJKLXCVBNM34567890",
                                  "[]{}\\|/':;~#$%^\"*-=+!?&<>()`_@"};
constexpr SymbolTable CondensedSymbols{"WERTYUIOASDFGHJKLXCVBNM34567890",
                                       "[]{}\\|/'*:;~#$%^\",-=+!?&<>()`_@"};
// AssignSymbols uses a position found in `keys` as an index into `symbols`, so a shorter string
// there would be read past its end.
static_assert(WideSymbols.keys.size() == WideSymbols.symbols.size());
static_assert(CondensedSymbols.keys.size() == CondensedSymbols.symbols.size());

/// A key for each character, and then the named ones.
std::vector<std::string> Keys(std::string_view characters,
                              std::initializer_list<std::string> named = {}) {
  std::vector<std::string> keys;
  for (const char character : characters) keys.emplace_back(1, character);
  keys.insert(keys.end(), named);
  return keys;
}

}  // namespace

bool KeyboardLayout::IsCondensed() {
  // A width of 1022 is condensed and one of 1023 is wide.
  return Window::MainWindow()->VisibleBounds().Width < MinWideScreen;
}

Color KeyboardLayout::Blue() {
  return LookAndFeel::Colors::KeyboardGrayscale() ? Colors::Gray : LookAndFeel::Colors::ThemeBlue();
}

Color KeyboardLayout::Yellow() {
  return LookAndFeel::Colors::KeyboardGrayscale() ? Colors::LightGray
                                                  : LookAndFeel::Colors::ThemeYellow();
}

// IsNumPad reads `_type`, so `_type` must stay declared before `_condensed` in the class. A number
// pad keeps the uncondensed layout on narrow screens too.
KeyboardLayout::KeyboardLayout(Keyboard& keyboard, const TextBox& textBox)
    : _keyboard(keyboard),
      _textBox(textBox),
      _type(textBox.GetTextBoxType()),
      _condensed(IsCondensed() && !IsNumPad()),
      _acceptWord(textBox.KeyboardAcceptWord() ? textBox.KeyboardAcceptWord()->Text()
                                               : Keyboard::Enter) {}

void KeyboardLayout::AddKeys() {
  const std::vector<Row> rows = Rows();
  Measure(rows);
  for (int index = 0; index < std::ssize(rows); ++index) {
    // BeginRow moves down a line each time it is called, so an empty row must not reach it. Its
    // index still counts, which keeps the letter rows at 1 to 3 as RowStart expects.
    if (!rows[index].empty()) AddRow(rows[index], index);
  }
  if (!IsNumPad()) AddBottomRow();
  // The word bank puts its punctuation on the bottom row and reads that row's height from `_next`,
  // so it has to come after AddBottomRow.
  if (_keyboard._keyBank) AddWordBank();
  if (_keyboard._keyEmoji) AssignEmoji();
  if (_keyboard._keySymbols) AssignSymbols();
}

std::vector<KeyboardLayout::Row> KeyboardLayout::Rows() const {
  if (_condensed) return CondensedRows();

  const Row digits = Keys(Digits, {Keyboard::Backspace});
  switch (_type) {
    case TextBoxType::Numeric:
      // The accept word must stay last in the third row, because AddRow recognises it by that
      // place. The number pad has no bottom row to hold it.
      return {Keys("789", {Keyboard::Backspace}), Keys("456."), Keys("123", {_acceptWord}),
              Row{Keyboard::Left, "0", Keyboard::Right}};
    case TextBoxType::Full:
      return {digits, Keys(TopLetters), Keys(MiddleLetters, {","}),
              Keys(BottomLetters, {".", Keyboard::Shift})};
    case TextBoxType::Alpha:
      // Without digits, Backspace moves to the end of the top letters, and an empty row stands in
      // for the digits.
      return {Row(), Keys(TopLetters, {Keyboard::Backspace}), Keys(MiddleLetters),
              Keys(BottomLetters, {Keyboard::Shift})};
    case TextBoxType::Email:
      return {digits, Keys(TopLetters), Keys(MiddleLetters, {Keyboard::Shift}),
              Keys(BottomLetters)};
    default:
      return {digits, Keys(TopLetters), Keys(MiddleLetters),
              Keys(BottomLetters, {Keyboard::Shift})};
  }
}

std::vector<KeyboardLayout::Row> KeyboardLayout::CondensedRows() const {
  const bool isFull = _type == TextBoxType::Full;
  Row middle = Keys(MiddleLetters);
  if (isFull && _textBox.IsMultiLine()) middle.emplace_back(Keyboard::LineFeed);

  const KeyboardAutoCaps caps = _textBox.GetKeyboardAutoCaps();
  // Where the text box forces a single case, Shift would do nothing useful and is left out, except
  // on the full keyboard.
  const bool hasOneCase = caps == KeyboardAutoCaps::CapsOnly || caps == KeyboardAutoCaps::LowerOnly;
  Row bottom = Keys(BottomLetters, {Keyboard::Backspace});
  if (isFull || !hasOneCase) bottom.insert(bottom.begin(), Keyboard::Shift);

  return {_type == TextBoxType::Alpha ? Row() : Keys(Digits), Keys(TopLetters), middle, bottom};
}

KeyboardLayout::KeyLook KeyboardLayout::GetResource(const std::string& key) const {
  if (key == Keyboard::Enter) {
    return {LookAndFeel::Colors::ThemeGreen(), _keyboard.KeySizeTall()};
  }
  if (key == Keyboard::Backspace || key == Keyboard::Shift) {
    // With keys 60 wide, a condensed Backspace or Shift is 1.55 * 60 = 93 wide. On the number pad
    // Backspace is as wide as a digit, to stay in its column.
    const double wide = _condensed ? CondensedModifierKeys * _keyWidth : ModifierWidth;
    return {Blue(), KeySize(IsNumPad() ? _keyWidth : wide)};
  }
  const bool moves = key == Keyboard::LineFeed || key == Keyboard::Left || key == Keyboard::Right;
  return {moves ? Blue() : Yellow(), KeySize(_keyWidth)};
}

Size KeyboardLayout::KeySize(double width) const {
  return {width, _keyboard.KeyHeight()};
}

Size KeyboardLayout::SmallKeySize() const {
  // The limit matters on condensed keyboards; elsewhere `_keyWidth` is itself the normal width.
  return KeySize(std::min(_keyboard.KeySizeNormal().Width, _keyWidth));
}

double KeyboardLayout::RowStep() const {
  return _keyboard.KeyHeight() + _gapY;
}

void KeyboardLayout::Measure(const std::vector<Row>& rows) {
  const bool hasDigits = !rows[0].empty();
  // Three rows are certain, with one more for digits and one more for the bottom row: five for a
  // full keyboard, four for a number pad or for letters alone.
  const int rowCount = 3 + (hasDigits ? 1 : 0) + (IsNumPad() ? 0 : 1);
  const double width = _keyboard.Width();
  if (_condensed) {
    // A keyboard 660 wide has keys of 660 / 11 = 60 and gaps of (660 - 600) / 12 = 5.
    _keyWidth = std::floor(width / CondensedScreenKeys);
    _gapX = (width - TopLetters.size() * _keyWidth) / (TopLetters.size() + 2);
  } else {
    // The wide Delete key counts twice.
    const double columns = rows[hasDigits ? 0 : 1].size() + (IsNumPad() ? 0 : 1);
    // The digit row with Backspace has 11 keys and so 12 columns. With keys 87 wide on a keyboard
    // of 1200, the gap is (1200 - 1044) / 13 = 12.
    _keyWidth = _keyboard.KeySizeNormal().Width;
    _gapX = (width - columns * _keyWidth) / (columns + 1);
  }
  // On wide keyboards with digits, the letters start half a key to the right of them. Otherwise
  // the first letter row starts at the plain gap.
  _indent = hasDigits && !_condensed && !IsNumPad() ? _gapX + _keyWidth / 2 : _gapX;

  const double top = _keyboard._prediction ? _keyboard._prediction->Height() : 0;
  // The keys give up some height to make room for the suggestions. Suggestions 30 high over five
  // rows take 30 / 6 = 5 from each key, leaving 61. This has to be set before the remaining height
  // is worked out.
  _keyboard._keyHeight = FullKeyHeight - top / (rowCount + 1);
  const double rest = _keyboard.Height() - top - _keyboard.KeyHeight() * rowCount;
  if (const Ref<TextBox>& mirror = _keyboard._mirror) {
    // The mirror adds one more gap, between itself and the first row.
    _gapY = (rest - mirror->Height()) / (rowCount + 2);
    mirror->Place(RectUtils::Centered(mirror->Width(), width), top + _gapY, MirrorZ);
    _firstRowY = mirror->Bounds().Bottom() + _gapY;
  } else {
    // A keyboard 395 high with suggestions of 30 and five rows of 61 has 60 left, which makes six
    // gaps of 10: above, between and below the rows.
    _gapY = rest / (rowCount + 1);
    _firstRowY = top + _gapY;
  }
}

double KeyboardLayout::RowStart(int row) const {
  if (row == 0) return _gapX;
  if (row == 1 || IsNumPad()) return _indent;
  // Staggers the letters as on a real keyboard. With an indent of 35, keys of 60 and a gap of 5,
  // this row starts at 65 and the next at 100.
  if (row == 2) return _condensed && HasSymbols() ? _indent : _indent + std::floor(_keyWidth / 2);
  return _condensed && _type == TextBoxType::Full ? _indent : _indent + _gapX + _keyWidth;
}

void KeyboardLayout::BeginRow(double x) {
  // No scan group yet means that this is the first row, which goes to `_firstRowY`; later rows go
  // one step below the previous one.
  _next = {x, _rowGroup ? _next.Y + RowStep() : _firstRowY};
  _rowGroup = Make<ScanGroup>(Ref<View>(&_keyboard));
  _keyboard.Scanning()->Add(_rowGroup);
}

Ref<KeyboardKey> KeyboardLayout::AddKey(const std::string& key, const KeyLook& look, bool special) {
  auto button = Make<KeyboardKey>(_keyboard, key, look.color, look.size, special, _keyboard._caps);
  button->Place(_next.X, _next.Y, KeyZ);
  _next.X += look.size.Width + _gapX;
  _rowGroup->Add(button);
  // The order of this list is the order of placing, and AssignEmoji hands out its emoji in that
  // order.
  _keyboard._keys.push_back(button);
  return button;
}

Ref<KeyboardKey> KeyboardLayout::AddSpecialKey(const std::string& key) {
  return AddKey(key, {Blue(), SmallKeySize()}, true);
}

void KeyboardLayout::AddRow(const Row& row, int index) {
  double width = 0;
  for (const std::string& key : row) width += GetResource(key).size.Width + _gapX;
  // Each key is counted with a gap after it, so a row that would run over is moved left until it
  // ends one gap short of the edge. A row of 760 on a keyboard of 800 starts at 40 at the latest.
  BeginRow(std::min(RowStart(index), _keyboard.Width() - width));

  for (const std::string& key : row) {
    // Compares addresses, so that the place in the row decides and not the text.
    const bool accepts = IsNumPad() && index == 2 && &key == &row.back();
    const Ref<KeyboardKey> button = AddKey(key, GetResource(key), accepts);
    if (accepts) _keyboard._keyAccept = button;
  }
}

void KeyboardLayout::AddBottomRow() {
  BeginRow(_gapX);
  // The arrows take the free space on a wide keyboard that has no page keys; a condensed one goes
  // straight on to the full stop and the space bar.
  if (!AddPageKeys() && !_condensed) {
    _next.X = _indent;
    AddSpecialKey(Keyboard::Left);
    AddSpecialKey(Keyboard::Right);
  }

  // On a wide keyboard the space bar starts at a fixed column, or further right if the keys before
  // it reach past that. With an indent of 35, a gap of 5 and keys of 60, the column is 35 + 10 +
  // 180 = 225.
  _next.X = std::max(_next.X, _condensed ? _indent : _indent + 2 * _gapX + 3 * _keyWidth);
  const double acceptWidth =
      _condensed ? CondensedAcceptKeys * _keyWidth : _keyboard.KeySizeWide().Width;
  const double acceptX = _keyboard.Width() - acceptWidth;
  if (_type == TextBoxType::Email) {
    // Being special, these keep their captions whatever the case or the page. They take the place
    // of the space bar.
    for (const std::string& key : Keys("@.,")) AddSpecialKey(key);
  } else {
    if (_condensed) AddKey(".", {Yellow(), SmallKeySize()}, false);
    const double spaceWidth =
        _condensed ? CondensedSpaceBarKeys * _keyWidth : _keyboard.KeySizeSpaceBar().Width;
    // The space bar shrinks rather than run into the accept key. On a condensed keyboard of 660
    // the accept key starts at 450; after two page keys and the full stop the bar starts at 200,
    // so it gets 245 instead of 270.
    AddKey(" ", {Blue(), KeySize(std::min(spaceWidth, acceptX - _gapX - _next.X))}, true);
  }

  _next.X = acceptX;
  _keyboard._keyAccept =
      AddKey(_acceptWord, {LookAndFeel::Colors::ThemeGreen(), KeySize(acceptWidth)}, true);
}

bool KeyboardLayout::AddPageKeys() {
  if (!_textBox.KeyboardWordBankWords().empty()) _keyboard._keyBank = AddSpecialKey(Keyboard::Bank);
  if (HasSymbols()) _keyboard._keySymbols = AddSpecialKey(Keyboard::Symbols);
  if (_textBox.Font()->IsEmoji()) _keyboard._keyEmoji = AddSpecialKey(ToUtf8(Keyboard::FirstEmoji));
  // Tells whether a page key was added, which holds because BeginRow has just started an empty
  // group.
  return !_rowGroup->IsEmpty();
}

void KeyboardLayout::AddWordBank() {
  // Kept now, because placing the words moves `_next` back up to the first row.
  const double bottomRowY = _next.Y;
  _rowGroup = Make<ScanGroup>(Ref<View>(&_keyboard));
  _keyboard.Scanning()->AddFirst(_rowGroup);

  int count = 0;
  for (const std::string& word : _textBox.KeyboardWordBankWords()) {
    // These marks get keys of their own below, so one among the words would appear twice.
    if (word.size() == 1 && Contains(BankPunctuation, word)) continue;
    if (count % BankWordsPerRow == 0) {
      const int row = count / BankWordsPerRow;
      // The first three words start at the plain gap, the next three one row lower and half a key
      // to the right. Skipped marks aren't counted and leave no hole.
      _next = {_gapX + row * _keyWidth / 2, _firstRowY + row * RowStep()};
    }
    AddBankKey(word, {Colors::LightGreen, _keyboard.KeySizeBank()});
    ++count;
  }

  // Starts two key widths in, clear of the bank key, which stays visible to close the bank again.
  _next = {_gapX + 2 * _keyWidth, bottomRowY};
  for (const std::string& mark : Keys(BankPunctuation)) {
    AddBankKey(mark, {Yellow(), _keyboard.KeySizeBankAlt()});
  }
}

void KeyboardLayout::AddBankKey(const std::string& word, const KeyLook& look) {
  const Ref<KeyboardKey> key = AddKey(word, look, false);
  key->SetCaps(false);
  key->SetVisible(false);
  // AddKey has just put the key in the main list. It is taken out again so that changes of case
  // and page, which walk that list, leave the words alone; ShowWordBank shows and hides them
  // through `_bank`.
  std::erase(_keyboard._keys, key);
  _keyboard._bank.push_back(key);
}

void KeyboardLayout::AssignEmoji() {
  char32_t emoji = Keyboard::FirstEmoji;
  for (const Ref<KeyboardKey>& key : _keyboard._keys) {
    // Ordinary keys get consecutive code points, starting with FirstEmoji. Special keys are passed
    // over without using one up.
    if (!key->IsSpecial()) key->SetEmoji(ToUtf8(emoji++));
  }
}

void KeyboardLayout::AssignSymbols() {
  const SymbolTable& table = _condensed ? CondensedSymbols : WideSymbols;
  for (const Ref<KeyboardKey>& key : _keyboard._keys) {
    // Longer keys are left out, since `find` would look for them as a run of characters in the
    // table.
    const size_t index = key->Key().size() == 1 ? table.keys.find(key->Key()) : table.keys.npos;
    if (index != table.keys.npos) key->SetAlternate(std::string(1, table.symbols[index]));
  }
  _keyboard._keySymbols->SetAlternate(Keyboard::Alphabet);
}

}  // namespace Quendry

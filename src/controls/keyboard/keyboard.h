#pragma once

#include <string>
#include <vector>

#include "controls/text/text_box_type.h"
#include "ui/views/view.h"

namespace Quendry {

class KeyboardKey;
class PositionAnimation;
class PredictionRow;
class TextBox;

/// The on-screen keyboard: a top-level view that a focused text box makes and purges. It slides up
/// from the bottom edge, has keys to suit the box's type, and types by calling the box. Where it
/// would cover the box, it shows a copy of it.
class Keyboard : public View {
 public:
  // The keys that do not type their own names.
  static constexpr const char* Enter = "Done";
  static constexpr const char* Backspace = "Delete";
  static constexpr const char* Shift = "Shift";
  static constexpr const char* Left = "<-";
  static constexpr const char* Right = "->";
  static constexpr const char* Bank = "Bank";
  static constexpr const char* Symbols = "!#&%";
  static constexpr const char* Alphabet = "ABC";
  static constexpr const char* LineFeed = "\n";
  /// The emoji font has its pictures from this character on.
  static constexpr char32_t FirstEmoji = 0x80;

  void Init(TextBox& textBox);

  static double GetWidth(TextBoxType type);
  /// Without the room for a copy of the box.
  static double GetHeight(TextBoxType type);
  /// Where it starts, just below the screen.
  static Rect CalcBounds(const TextBox& textBox);

  Ref<TextBox> GetTextBox() const;
  const Ref<FontDef>& Font() const { return _font; }
  const Ref<FontDef>& SpecialFont() const { return _specialFont; }
  const Ref<FontDef>& EmojiFont() const { return _emojiFont; }
  /// Less than usual under a row of suggested words.
  double KeyHeight() const { return _keyHeight; }
  /// The sizes of the wide layout. The last two are those of the bank's words and punctuation.
  Size KeySizeNormal() const { return {71, _keyHeight}; }
  Size KeySizeWide() const { return {197, _keyHeight}; }
  Size KeySizeTall() const { return {KeySizeNormal().Width, 2.28 * _keyHeight}; }
  Size KeySizeSpaceBar() const { return {477, _keyHeight}; }
  Size KeySizeBank() const { return {266.8, _keyHeight}; }
  Size KeySizeBankAlt() const { return {120, _keyHeight}; }
  /// On the window clock; none before the first press.
  std::optional<TimeSpan> LastKeyboardPress() const { return _lastKeyboardPress; }

  /// Brings the copy, the accept key and the capitals in line with the box. Shift holds until the
  /// text or the caret changes.
  void Refresh();
  void ValidateEnterKey();
  void SetAllKeysCaps(bool caps);
  void SwapFullKeyboard(bool symbols);
  void ShowWordBank(bool show);
  void ShowEmoji(bool show);
  void ShowGuesses();
  void OnClickPrediction(const std::string& word);
  /// Does what the key stands for. False when the box refused.
  bool ProcessKeyboardKey(const KeyboardKey& key);

  /// Slides it out; at the end it tells the box and purges itself.
  void Hide();
  /// Puts a keyboard that is sliding out back at once.
  void CancelHide();
  bool IsHiding() const { return static_cast<bool>(_hiding); }

  bool IsKeyboard() const override { return true; }
  void OnPressElsewhere(Point mouse) override;
  void OnMouseDown(Point mouse, int clicks) override;
  void Update() override;

 private:
  friend class KeyboardLayout;

  Point ShownLocation() const;
  Ref<PositionAnimation> Slide(Point to, TimeSpan duration);
  void OnHidden();
  void AddMirror(const TextBox& textBox);
  bool TypeBankWord(TextBox& textBox, const std::string& word);
  bool TypeKey(TextBox& textBox, const std::string& text);

  Weak<TextBox> _textBox;
  Ref<TextBox> _mirror;
  Ref<PredictionRow> _prediction;
  Ref<FontDef> _font;
  Ref<FontDef> _specialFont;
  Ref<FontDef> _emojiFont;

  /// All but those of `_bank`.
  std::vector<Ref<KeyboardKey>> _keys;
  std::vector<Ref<KeyboardKey>> _bank;
  Ref<KeyboardKey> _keyAccept;
  Ref<KeyboardKey> _keyBank;
  Ref<KeyboardKey> _keySymbols;
  Ref<KeyboardKey> _keyEmoji;

  Ref<PositionAnimation> _showing;
  Ref<PositionAnimation> _hiding;
  std::optional<TimeSpan> _lastKeyboardPress;
  /// The box's text and caret when the capitals last followed its rule.
  std::optional<std::pair<std::string, int>> _capsFollowed;
  double _keyHeight = 0;
  bool _caps = false;
  bool _isSymbols = false;
  bool _isBank = false;
  bool _isEmoji = false;
};

}  // namespace Quendry

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/options/captioned_control.h"
#include "controls/text/text_box_type.h"
#include "frame/events/key_info.h"

namespace Quendry {

class Button;
class ClipSprite;
class Cursor;
class Keyboard;

/// The field in which text is typed, on a real keyboard or on the on-screen one that it opens while
/// it has the focus. Lengths and indexes count UTF-16 units.
class TextBox : public CaptionedControl, public ICommandHandler {
 public:
  using KeyboardAcceptEventHandler = Event<TextBox&>;
  using KeyboardInputValidEventHandler = std::function<bool(TextBox&, const std::string&)>;

  static constexpr int DefaultMaxLength = 320;
  static constexpr Color DefaultTextColor = Colors::JetBlack;
  static constexpr char16_t BulletChar = u'\u2022';
  /// How long the last character of a password stays readable.
  static constexpr TimeSpan BulletDelay = TimeSpan::FromSeconds(1);

  static constexpr KeyInfo CommandCopy{KeyCode::C, KeyModifiers::Command};
  static constexpr KeyInfo CommandCut{KeyCode::X, KeyModifiers::Command};
  static constexpr KeyInfo CommandPaste{KeyCode::V, KeyModifiers::Command};
  static constexpr KeyInfo ControlCopy{KeyCode::C, KeyModifiers::Control};
  static constexpr KeyInfo ControlCut{KeyCode::X, KeyModifiers::Control};
  static constexpr KeyInfo ControlPaste{KeyCode::V, KeyModifiers::Control};

  /// A password box of several lines becomes `AlphaNumeric`. The font is the view's unless given.
  void Init(View& view, Ref<FontDef> font, double width, int numLines, TextBoxType type);
  void Init(View& view, Ref<FontDef> font, double width, TextBoxType type);
  void Init(View& view, double width, int numLines, TextBoxType type);
  void Init(View& view, double width, TextBoxType type);
  /// A row of a group box, with a label.
  void Init(GroupBox& owner, const Ref<TextResource>& caption, double width, TextBoxType type);

  /// The height that such a box has.
  static double GetHeight(const Ref<FontDef>& font, int numLines);
  static std::string GetPasswordString(int length);

  // Content

  std::string GetText() const;
  /// Cuts the text to what the box may hold, and puts the caret at its end.
  void SetText(std::string_view text);
  /// What is shown: bullets for a hidden password.
  std::string Display() const;
  int Length() const { return static_cast<int>(_text.size()); }
  /// -1, as for a box of several lines at first, means no limit.
  int MaxLength() const { return _maxLength; }
  void SetMaxLength(int maxLength);
  TextBoxType GetTextBoxType() const { return _type; }
  int NumLines() const { return _numLines; }
  bool IsMultiLine() const { return _numLines > 1; }
  bool IsPassword() const { return _type == TextBoxType::Password; }
  bool ShowPassword() const { return _showPassword; }
  void SetShowPassword(bool show);

  /// Queued on the owner whenever the shown text changes.
  const CommandInfo& UpdateCommand() const { return _updateCommand; }
  void SetUpdateCommand(CommandInfo command) { _updateCommand = std::move(command); }

  /// The box empties itself on getting the focus when the parent's text is not the old value.
  Ref<TextBox> ParentTextBox() const { return _parentTextBox.Live(); }
  void SetParentTextBox(const Ref<TextBox>& parent) { _parentTextBox = parent; }
  const std::string& ParentTextBoxOldValue() const { return _parentTextBoxOldValue; }
  void SetParentTextBoxOldValue(std::string text) { _parentTextBoxOldValue = std::move(text); }

  // Editing. Each gives false, and changes nothing, when it refuses.

  /// Inserts at the caret, whatever the box's type.
  bool OnKeyboard(char32_t character);
  /// Inserts a real key's character when the box's type allows it.
  bool OnKeyInfo(KeyInfo key);
  bool OnBackspace();
  bool OnDelete();
  bool OnLeft();
  bool OnRight();
  bool OnEnter();
  bool OnCopy();
  bool OnCut();
  bool OnPaste();
  bool OnClear();

  // Caret

  int CursorIndex() const { return _cursorIndex.value_or(Length()); }
  /// An index outside the text means its end.
  void SetCursorIndex(int index);
  /// Puts the caret nearest to a point of the window.
  void SetCursorPosition(Point position);
  bool ActiveCursor() const;
  /// True shows the caret even without the focus.
  void SetActiveCursor(bool active);
  void SetCursorColor(Color color);

  // Look

  /// The colour of the text.
  Color GetColor() const override;
  void SetColor(Color color) override;
  void SetActive(bool active) override;
  double DisabledOpacity() const { return _disabledOpacity; }
  void SetDisabledOpacity(double opacity) { _disabledOpacity = opacity; }
  void SetLeftPadding(double padding);
  /// Shown while the box is empty, where the clear button otherwise is.
  void SetIconResource(Ref<SpriteResource> icon);
  void SetClearButtonResource(Ref<SpriteResource> picture);
  bool HasClearButton() const { return static_cast<bool>(_clearButtonResource); }
  void SetHasClearButton(bool has);
  /// Empty while it is not shown.
  Ref<Button> ClearButton() const;

  /// Has text, caret and icon placed again in the late pass.
  void UpdateLayout() { _updateLayout = true; }

  // The on-screen keyboard. It reads these settings when it opens.

  /// The caption of the accept key; empty for "Done".
  const Ref<TextResource>& KeyboardAcceptWord() const { return _acceptWord; }
  void SetKeyboardAcceptWord(Ref<TextResource> word) { _acceptWord = std::move(word); }
  KeyboardAutoCaps GetKeyboardAutoCaps() const { return _autoCaps; }
  void SetKeyboardAutoCaps(KeyboardAutoCaps rule) { _autoCaps = rule; }
  bool KeyboardWordPrediction() const { return _wordPrediction; }
  void SetKeyboardWordPrediction(bool predict) { _wordPrediction = predict; }
  const std::vector<std::string>& KeyboardWordBankWords() const { return _wordBank; }
  void SetKeyboardWordBankWords(std::vector<std::string> words) { _wordBank = std::move(words); }
  /// True keeps a keyboard that covers the box from showing a copy of it.
  bool KeyboardDontMirror = false;
  void RemoveVirtualKeyboardUse() { _useKeyboard = false; }

  /// Raised by Enter and by the accept key.
  KeyboardAcceptEventHandler KeyboardAcceptHandler;
  /// When set, the accept key is active only while this allows the text. It must not own the box.
  KeyboardInputValidEventHandler KeyboardInputValidHandler;
  Event<TextBox&> OnDeselectHandler;

  bool IsKeyboardTextValid();
  /// Whether the next letter is due to be a capital.
  bool AutoCaps() const;
  void OnKeyboardHidden(const Keyboard& keyboard);
  void OnButtonSelect();
  void OnButtonDeselect();

  bool HandleCommand(const CommandInfo& command) override;
  bool OnFocusedKeyDown(const KeyDownEvent& event) override;
  void OnGetFocus() override;
  void OnMouseDown(Point mouse, int clicks) override;
  void OnMouseUp(Point mouse) override;
  void OnBoundsChanged() override;
  void Update() override;
  void LateUpdate() override;
  void Purge() override;
  void OnDestroy() override;

 private:
  void CreateParts(View& view, double width);
  bool HidesText() const { return IsPassword() && !_showPassword; }
  bool FitsLines(const std::u16string& text) const;
  int IndexBefore(int index) const;
  int IndexAfter(int index) const;
  bool Erase(int from, int to);
  void ShowText();
  void UpdateValue(std::u16string shown);
  bool DispatchKey(KeyInfo key);

  bool IsInScrolledContent() const;
  bool IsUnderDialog() const;
  void UpdateKeyboard();
  void RefreshKeyboard();
  void HideKeyboard();
  void PurgeKeyboard();

  double ShownWidth(int from, int to) const;
  std::vector<int> LineStarts() const;
  int GetCursorLine(double y) const;
  int GetCursorIndexForLine(int start, int end, double x) const;
  void UpdateCursorRoutine();
  void UpdateLayoutRoutine();
  void SetCurrentIcon(const Ref<SpriteResource>& icon, bool ignoreMouse);
  void ScrollToCursor(const Rect& textArea);

  std::u16string _text;
  std::u16string _shown;
  std::optional<int> _cursorIndex;
  int _maxLength = DefaultMaxLength;
  int _numLines = 1;
  TextBoxType _type = TextBoxType::Full;
  std::optional<TimeSpan> _bulletTimer;
  CommandInfo _updateCommand = CommandInfo::New();
  Weak<TextBox> _parentTextBox;
  std::string _parentTextBoxOldValue;

  Padding _textPadding;
  Padding _clipPadding;
  Ref<ClipSprite> _clipSprite;
  Ref<Text> _textInput;
  Ref<Cursor> _cursor;
  Ref<FontDef> _passwordFont;
  Ref<SpriteResource> _currentIcon;
  Ref<SpriteResource> _iconSpriteResource;
  Ref<SpriteResource> _clearButtonResource;
  std::optional<Point> _cursorClick;
  double _disabledOpacity = 0.5;

  Ref<Keyboard> _keyboard;
  Ref<TextResource> _acceptWord;
  std::vector<std::string> _wordBank;
  KeyboardAutoCaps _autoCaps = KeyboardAutoCaps::None;
  bool _wordPrediction = false;
  bool _useKeyboard = false;
  bool _activeCursor = false;
  bool _showPassword = false;
  bool _updateLayout = true;
};

}  // namespace Quendry

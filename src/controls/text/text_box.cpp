#include "controls/text/text_box.h"

#include "base/log.h"
#include "controls/button.h"
#include "controls/control_preferences.h"
#include "controls/fill_image.h"
#include "controls/keyboard/keyboard.h"
#include "controls/options/group_box.h"
#include "controls/text/auto_caps.h"
#include "controls/text/clip_sprite.h"
#include "controls/text/cursor.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/input/roles.h"
#include "engine/input/selection.h"
#include "engine/scene/scene.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "resources/font_resource.h"
#include "ui/text/font_def.h"
#include "ui/text/text.h"

namespace Quendry {
namespace {

constexpr int CursorZ = 100;

/// Tells a box of the presses on its node, and of the loss of the selection.
class TextBoxButton final : public Engine::Component,
                            public Engine::IPressHandler,
                            public Engine::ISelectionHandler {
 public:
  void Init(TextBox& owner) { _owner = &owner; }

  void OnPointerDown(const Engine::PointerEvent&) override {
    if (const Ref<TextBox> owner = _owner.Live()) owner->OnButtonSelect();
  }
  void OnPointerUp(const Engine::PointerEvent&) override {}
  void OnSelect() override {}
  void OnDeselect() override {
    if (const Ref<TextBox> owner = _owner.Live()) owner->OnButtonDeselect();
  }

 private:
  Weak<TextBox> _owner;
};

KeyboardAutoCaps DefaultAutoCaps(TextBoxType type) {
  const bool literal =
      type == TextBoxType::Numeric || type == TextBoxType::Email || type == TextBoxType::Password;
  return literal ? KeyboardAutoCaps::None : KeyboardAutoCaps::FirstAfterSpace;
}

}  // namespace

void TextBox::Init(View& view, Ref<FontDef> font, double width, int numLines, TextBoxType type) {
  _clearButtonResource = Embedded::IconClear();
  CaptionedControl::Init(view, CreateImage(), std::move(font));

  _numLines = std::max(1, numLines);
  _type = type;
  if (IsMultiLine() && IsPassword()) {
    LogInfo(
        "Attempting to use a multiline TextBox with TextBoxType.Password, defaulting to "
        "TextBoxType.AlphaNumeric");
    _type = TextBoxType::AlphaNumeric;
  }
  _autoCaps = DefaultAutoCaps(_type);
  _maxLength = IsMultiLine() ? -1 : DefaultMaxLength;
  _textPadding = Padding(0, Font()->SpaceWidth());
  _clipPadding = Padding(Font()->SpaceWidth(), 0);
  if (IsPassword() && Font()->Font() == FontResource::LucidaSans()) {
    _passwordFont = Make<FontDef>(Ref<IFontResource>(FontResource::ItcStone()), Font()->GetSize(),
                                  FontDefStyles::Bold);
  }

  CreateParts(view, width);
  SetSize({width, GetHeight(Font(), _numLines)});
  SceneObject()->SetSelectable(true);
  SceneObject()->Add<TextBoxButton>(*this);
  const Ref<Window> window = GetWindow();
  _useKeyboard = window && ControlPreferences::UsesVirtualKeyboard(*window);
}

void TextBox::Init(View& view, Ref<FontDef> font, double width, TextBoxType type) {
  TextBox::Init(view, std::move(font), width, 1, type);
}

void TextBox::Init(View& view, double width, int numLines, TextBoxType type) {
  TextBox::Init(view, nullptr, width, numLines, type);
}

void TextBox::Init(View& view, double width, TextBoxType type) {
  TextBox::Init(view, nullptr, width, 1, type);
}

void TextBox::Init(GroupBox& owner, const Ref<TextResource>& caption, double width,
                   TextBoxType type) {
  TextBox::Init(*owner.Owner(), owner.Font(), width, 1, type);
  PlaceInGroupBox(owner, caption);
}

void TextBox::CreateParts(View& view, double width) {
  AddFillImage(*this, "border", *Embedded::Border1Px(), Colors::Gray);
  _clipSprite = Make<ClipSprite>(*this);

  _textInput = Make<Text>(view, TextResource::Empty(), Font(), DefaultTextColor);
  _textInput->SetSupportRichText(false);
  if (IsMultiLine()) _textInput->SetMaxWidth(width - _textPadding.Width(), TextJustify::Left);
  _textInput->MoveWith(_clipSprite, _textPadding.Left, _textPadding.Top, 0);

  _cursor = Make<Cursor>(view, Font()->Height());
  _cursor->SetBackColor(DefaultTextColor);
  _cursor->MoveWith(_textInput, 0, 0, CursorZ);
}

double TextBox::GetHeight(const Ref<FontDef>& font, int numLines) {
  return font->MeasureHeight(std::max(1, numLines), numLines > 1) + 2 * font->SpaceWidth();
}

bool TextBox::ActiveCursor() const {
  return _activeCursor || _cursor->Active();
}

void TextBox::SetActiveCursor(bool active) {
  _activeCursor = active;
  _cursor->SetActive(active);
}

void TextBox::SetCursorColor(Color color) {
  _cursor->SetBackColor(color);
}

Color TextBox::GetColor() const {
  return _textInput->GetColor();
}

void TextBox::SetColor(Color color) {
  _textInput->SetColor(color);
}

void TextBox::SetActive(bool active) {
  CaptionedControl::SetActive(active);
  SetOpacity(active ? 1 : _disabledOpacity);
  if (!active && !HasFocused()) HideKeyboard();
}

bool TextBox::IsKeyboardTextValid() {
  return !KeyboardInputValidHandler || KeyboardInputValidHandler(*this, GetText());
}

bool TextBox::AutoCaps() const {
  return IsCapitalDue(_autoCaps, _text, CursorIndex());
}

void TextBox::OnKeyboardHidden(const Keyboard& keyboard) {
  if (_keyboard != &keyboard) return;
  _keyboard.Reset();
  // A box that has only been covered keeps the focus, so its keyboard returns without a tap.
  if (!HasFocused() || !IsUnderDialog()) RemoveFocus();
}

void TextBox::OnButtonSelect() {
  if (FocusControl() != this || !HasFocused()) Focus();
}

void TextBox::OnButtonDeselect() {
  HideKeyboard();
  OnDeselectHandler(*this);
}

bool TextBox::HandleCommand(const CommandInfo& command) {
  const Ref<Button> clearButton = ClearButton();
  if (!clearButton || command != clearButton->Command()) return false;
  OnClear();
  return true;
}

void TextBox::OnGetFocus() {
  _cursor->SetActive(true);
  const Ref<TextBox> parent = ParentTextBox();
  if (parent && parent->GetText() != _parentTextBoxOldValue) {
    SetText("");
    _parentTextBoxOldValue = parent->GetText();
  }
  CaptionedControl::OnGetFocus();
}

void TextBox::OnMouseDown(Point mouse, int clicks) {
  CaptionedControl::OnMouseDown(mouse, clicks);
  if (IsInScrolledContent()) _cursorClick = mouse;
}

void TextBox::OnMouseUp(Point mouse) {
  if (IsInScrolledContent()) {
    OnButtonSelect();
  } else {
    SetCursorPosition(mouse);
  }
  CaptionedControl::OnMouseUp(mouse);
}

void TextBox::Update() {
  if (const auto click = std::exchange(_cursorClick, std::nullopt)) SetCursorPosition(*click);
  if (!Destroyed()) UpdateKeyboard();
  CaptionedControl::Update();
  if (_bulletTimer && Window::Now() > *_bulletTimer) ShowText();
}

void TextBox::LateUpdate() {
  if (std::exchange(_updateLayout, false) && !Destroyed()) UpdateLayoutRoutine();
  CaptionedControl::LateUpdate();
}

bool TextBox::IsInScrolledContent() const {
  return static_cast<bool>(Engine::NearestInRole<Engine::IWheelHandler>(SceneObject()->Parent()));
}

bool TextBox::IsUnderDialog() const {
  const Ref<Window> window = GetWindow();
  return !window || !window->CanViewAcceptKeydown(Owner());
}

void TextBox::UpdateKeyboard() {
  if (!HasFocused()) {
    // The window routes a press to the keyboard before any element updates, so a press that has
    // just taken the selection away already bears this frame's time.
    if (_keyboard && _keyboard->LastKeyboardPress() == Window::Now() && FocusControl() == this) {
      Focus();
    } else {
      _cursor->SetActive(_activeCursor);
      HideKeyboard();
    }
    return;
  }
  if (!_useKeyboard) return;

  if (IsUnderDialog()) {
    HideKeyboard();
  } else if (_keyboard) {
    _keyboard->CancelHide();
  } else if (IsInScrolledContent() && Engine::Scene::Current().GetInput().IsPointerHeld()) {
    RemoveFocus();
  } else {
    _keyboard = Make<Keyboard>(*this);
  }
}

void TextBox::RefreshKeyboard() {
  if (const Ref<Keyboard> keyboard = _keyboard) keyboard->Refresh();
}

void TextBox::HideKeyboard() {
  if (_keyboard) _keyboard->Hide();
}

void TextBox::Purge() {
  CaptionedControl::Purge();
  PurgeKeyboard();
}

void TextBox::OnDestroy() {
  PurgeKeyboard();
  KeyboardAcceptHandler.Clear();
  OnDeselectHandler.Clear();
  KeyboardInputValidHandler = nullptr;
  _updateCommand = nullptr;
  CaptionedControl::OnDestroy();
}

void TextBox::PurgeKeyboard() {
  if (const Ref<Keyboard> keyboard = std::exchange(_keyboard, nullptr)) keyboard->Purge();
}

}  // namespace Quendry

/*
 * Draws one key and reports its presses to the keyboard. Init gives the button its look and then
 * either an icon or a caption. GetText picks the key, its symbol or its emoji according to the
 * mode, and that same text is both shown and typed. Setters that change the case or the mode call
 * UpdateCaption, which builds a new caption when the text differs. A short press goes through
 * Click to Keyboard::ProcessKeyboardKey, which asks for GetText again.
 */
#include "controls/keyboard/keyboard_key.h"

#include "base/strings.h"
#include "base/unicode.h"
#include "controls/keyboard/keyboard.h"
#include "engine/graphics/image_graphic.h"
#include "engine/image/texture.h"
#include "frame/logs/error.h"
#include "resources/embedded.h"
#include "resources/text_resource.h"

namespace Quendry {
namespace {

constexpr double CaptionOpacity = 0.75;
constexpr double CaptionWidthShare = 0.7;
constexpr double IconInset = 4;
/// The lower edge of the key's picture, above which an emoji is centred.
constexpr double KeyLip = 14;

Ref<SpriteResource> IconOf(const std::string& key) {
  if (key == Keyboard::Backspace) return Embedded::GetEmbeddedSprite("keyBackspace.png");
  if (key == Keyboard::Shift) return Embedded::GetEmbeddedSprite("keyShift.png");
  if (key == Keyboard::LineFeed) return Embedded::GetEmbeddedSprite("keyLinefeed.png");
  if (key == Keyboard::Left) return Embedded::IconLeft();
  if (key == Keyboard::Right) return Embedded::IconRight();
  return nullptr;
}

bool IsEmoji(const std::string& text) {
  // Counts code points rather than bytes, since one emoji takes several bytes in UTF-8.
  const std::u32string characters = ToUtf32(text);
  return characters.size() == 1 && characters.front() >= Keyboard::FirstEmoji;
}

}  // namespace

void KeyboardKey::Init(Keyboard& keyboard, std::string key, Color background, Size size,
                       bool special, bool caps) {
  Button::Init(keyboard, Embedded::KeyLetter());
  _keyboard = &keyboard;
  _key = std::move(key);
  _special = special;
  _caps = caps;
  SetBackColor(background);
  SetIgnoreDebounce(true);
  SetHighlightShape(HighlightShape::RoundedRect10);

  const TexturePtr& picture = NativeImage()->GetTexture();
  if (picture && !picture->Borders().IsEmpty()) {
    SetSize(size);
  } else {
    Error::WriteLine("KeyboardKey resource isn't 9 slice??");
  }
  // A key that has an icon becomes special here even if `special` was false. The layout passes
  // false for Backspace and Shift and relies on this.
  if (!AddSpecialKeyIcon()) UpdateCaption();
}

std::string KeyboardKey::GetText() const {
  if (_special) return _key;
  // A key without a symbol falls through to its own text, so on the symbols page W gives [ while 1
  // stays 1.
  if (_keyboardMode == KeyboardMode::Alternate && !_alternate.empty()) return _alternate;
  if (_keyboardMode == KeyboardMode::Emoji && !_emoji.empty()) return _emoji;
  return _caps ? ToUpper(_key) : ToLower(_key);
}

void KeyboardKey::SetCaps(bool caps) {
  if (_special || caps == _caps) return;
  _caps = caps;
  UpdateCaption();
}

void KeyboardKey::SetUseAlternate(bool use) {
  if (_special) return;
  _keyboardMode = use ? KeyboardMode::Alternate : KeyboardMode::None;
  UpdateCaption();
}

void KeyboardKey::SetUseEmoji(bool use) {
  if (_special || _emoji.empty()) {
    SetVisible(!use);
    return;
  }
  _keyboardMode = use ? KeyboardMode::Emoji : KeyboardMode::None;
  SetBackColor(use ? Colors::LightGreen : Colors::White);
  UpdateCaption();
}

void KeyboardKey::Click(bool longPress) {
  Button::Click(longPress);
  const Ref<Keyboard> keyboard = _keyboard.Live();
  // The keyboard is held weakly and may be gone by now. Keys that SwapFullKeyboard has switched
  // off must type nothing.
  if (keyboard && Active() && !longPress) keyboard->ProcessKeyboardKey(*this);
}

Ref<NativeSprite> KeyboardKey::CreateHighlight(Color color) {
  Ref<NativeSprite> highlight = Button::CreateHighlight(color);
  // Around the outer keys it reaches beyond the keyboard.
  if (highlight) highlight->SetClippedByView(false);
  return highlight;
}

bool KeyboardKey::AddSpecialKeyIcon() {
  const Ref<SpriteResource> icon = IconOf(_key);
  if (!icon) return false;
  SetIcon(icon, Rect(GetSize()).InflateRect(-IconInset), CaptionOpacity);
  SetName(_key);
  _special = true;
  return true;
}

void KeyboardKey::UpdateCaption() {
  const std::string text = GetText();
  // A change of case leaves the text of a digit as it was, so its caption isn't built again.
  if (GetCaption() && GetCaption()->GetText()->Text() == text) return;

  const auto shown = Make<TextResource>(LanguageId::DoNotLocalize, text);
  Ref<Caption> caption;
  if (IsEmoji(text)) {
    caption = Make<Caption>(shown, _keyboard->EmojiFont(), Colors::White.Alpha(CaptionOpacity));
    caption->SetBounds({Width(), Height() - KeyLip});
  } else {
    caption = Make<Caption>(shown, _special ? _keyboard->SpecialFont() : _keyboard->Font(),
                            (_special ? White : Black).Alpha(CaptionOpacity));
    // A key 100 wide leaves 70 for its caption; a longer text, such as an accept word, is scaled
    // down to that.
    caption->SetMaxWidth(CaptionWidthShare * Width());
    caption->SetScaleToFit(true);
    SetName(text);
  }
  SetCaption(caption);
}

}  // namespace Quendry

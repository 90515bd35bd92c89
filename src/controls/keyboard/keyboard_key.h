#pragma once

#include <string>

#include "controls/button.h"

namespace Quendry {

class Keyboard;

/// Which of its captions a key shows and types.
enum class KeyboardMode { None, Alternate, Emoji };

/// One key of the on-screen keyboard. A special key keeps its caption, or its icon, on every page.
class KeyboardKey : public Button {
 public:
  /// The colours of ordinary and of special captions.
  static constexpr Color Black{70, 60, 20};
  static constexpr Color White{250, 250, 250};

  void Init(Keyboard& keyboard, std::string key, Color background, Size size, bool special,
            bool caps);

  /// What it shows and types now.
  std::string GetText() const;
  const std::string& Key() const { return _key; }
  bool IsSpecial() const { return _special; }

  bool Caps() const { return _caps; }
  void SetCaps(bool caps);
  /// What it types on the symbols page and on the emoji page; empty for nothing of its own.
  const std::string& Alternate() const { return _alternate; }
  void SetAlternate(std::string symbol) { _alternate = std::move(symbol); }
  const std::string& Emoji() const { return _emoji; }
  void SetEmoji(std::string emoji) { _emoji = std::move(emoji); }
  void SetUseAlternate(bool use);
  /// A key without an emoji is hidden on that page.
  void SetUseEmoji(bool use);

  void Click(bool longPress = false) override;
  Ref<NativeSprite> CreateHighlight(Color color) override;

 private:
  bool AddSpecialKeyIcon();
  void UpdateCaption();

  Weak<Keyboard> _keyboard;
  std::string _key;
  std::string _alternate;
  std::string _emoji;
  KeyboardMode _keyboardMode = KeyboardMode::None;
  bool _special = false;
  bool _caps = false;
};

}  // namespace Quendry

#pragma once

#include <optional>

#include "controls/native_control.h"
#include "controls/options/dialog_item_owner.h"
#include "frame/scanning/scannable.h"
#include "resources/text_resource.h"

namespace Engine {
class Toggle;
}

namespace Quendry {

class Sprite;

/// An on/off option: a mark and a caption. Items nested under it hang below it, outside its own
/// size, and can be used only while it is on.
class DialogItem : public NativeControl, public IDialogItemOwner, public IScannable {
 public:
  /// A row's height beyond its font's.
  static constexpr double ExtraHeight = 10;
  static constexpr Padding ItemPadding{0, 2};
  static constexpr double NoMaxWidth = -1;
  static constexpr double InactiveOpacity = 0.5;
  static double GetHeight(const Ref<FontDef>& font);

  /// Without a font or a colour it takes the view's default. With a `maxWidth` it is that wide,
  /// and its caption wraps.
  void Init(View& view, const Ref<SpriteResource>& on, const Ref<SpriteResource>& off,
            const Ref<TextResource>& caption, Ref<FontDef> font, std::optional<Color> color);
  void Init(View& view, const Ref<SpriteResource>& on, const Ref<SpriteResource>& off,
            const Ref<TextResource>& caption, double maxWidth, Ref<FontDef> font,
            std::optional<Color> color);
  /// In the owner's view, font and colour. A group box places it at once.
  void Init(IDialogItemOwner& owner, const Ref<SpriteResource>& on, const Ref<SpriteResource>& off,
            const Ref<TextResource>& caption, double maxWidth = NoMaxWidth);

  /// Setting it reports the change as a tap does.
  bool Selected() const;
  void SetSelected(bool selected);
  /// Queued on the owner for every change, except that of a radio button going off.
  const CommandInfo& SelectionCommand() const { return _selectionCommand; }
  void SetSelectionCommand(CommandInfo command) { _selectionCommand = std::move(command); }
  /// Empty once it is gone.
  Ref<Engine::Toggle> GetToggle() const { return _toggle.Live(); }

  Ref<TextResource> GetText() const;
  /// Shows it trimmed.
  void SetText(const Ref<TextResource>& text);
  Color GetColor() const override;
  void SetColor(Color color) override;
  bool Active() const override { return NativeControl::Active(); }
  /// An inactive item is half transparent.
  void SetActive(bool active) override;
  double GetMaxWidth() const { return _maxWidth; }
  /// Takes the size of its mark and caption anew.
  void Rebuild();
  /// Includes the nested items.
  Rect ActualBounds() const override;

  /// Whether it or a nested item differs from the preference that it is bound to.
  virtual bool PreferenceChanged() const { return AnyChildPreferenceChanged(); }
  /// Writes those preferences. Nothing else does.
  virtual void PreferenceUpdate() { UpdateChildPreferences(); }

  // Nested items

  Ref<CheckBox> AddCheckBox(const Ref<TextResource>& text) override;
  Ref<RadioButton> AddRadioButton(const Ref<TextResource>& text) override;
  /// An empty handle is ignored.
  void AddItem(const Ref<DialogItem>& item);
  void UpdateChildren();
  std::vector<Ref<DialogItem>> Children() const override { return _children; }
  bool ItemsHaveDoubleLines() const;
  Ref<Engine::ToggleGroup> Group() const override { return _toggleGroup; }
  /// Null at first.
  const CommandInfo& ChildSelectedCommand() const override { return _childSelectedCommand; }
  void SetChildSelectedCommand(CommandInfo command) override;
  double TabWidth() const override;
  Ref<FontDef> Font() const override { return NativeControl::Font(); }
  Ref<View> Owner() const override { return NativeControl::Owner(); }

  // Scanning, which passes over an item that is on

  /// Holds the nested items.
  const Ref<ScanGroup>& GetScanGroup() const { return _scanGroup; }
  std::vector<Ref<SoundResource>> ScanSpeakSounds() const override { return _scanSpeakSounds; }
  virtual void SetScanSpeakSounds(std::vector<Ref<SoundResource>> sounds);
  virtual void SetScanSpeakSound(const Ref<SoundResource>& sound) { SetScanSpeakSounds({sound}); }
  void ScanSelect() override { SetSelected(!Selected()); }
  bool WantsToScan() const override { return Active() && Visible() && !Selected(); }
  virtual bool IsScanBusy() const { return false; }
  Ref<NativeSprite> CreateHighlight(Color color) override {
    return NativeControl::CreateHighlight(color);
  }

  void Purge() override;
  void OnDestroy() override;

 protected:
  virtual bool ReportsGoingOff() const { return true; }

 private:
  void AddMark(const Ref<SpriteResource>& on, const Ref<SpriteResource>& off);
  double NestedMaxWidth() const;
  void OnValueChanged(bool selected);

  Weak<Engine::Toggle> _toggle;
  Ref<Engine::ToggleGroup> _toggleGroup;
  Ref<Sprite> _mark;
  Ref<Text> _caption;
  Weak<IDialogItemOwner> _dialogItemOwner;
  std::vector<Ref<DialogItem>> _children;
  Ref<ScanGroup> _scanGroup;
  std::vector<Ref<SoundResource>> _scanSpeakSounds;
  CommandInfo _selectionCommand = CommandInfo::New();
  CommandInfo _childSelectedCommand;
  double _maxWidth = NoMaxWidth;
};

}  // namespace Quendry

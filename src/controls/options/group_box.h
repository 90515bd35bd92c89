#pragma once

#include "controls/options/dialog_item_owner.h"
#include "frame/events/handlers.h"
#include "resources/text_resource.h"
#include "ui/canvas/canvas_sprite.h"

namespace Quendry {

/// A frame with a caption that stacks what is placed in it. Along an axis on which it is made too
/// small for its caption (0 will do), it grows with its content. Nothing is ever placed again.
class GroupBox : public CanvasSprite, public IDialogItemOwner, public IActive {
 public:
  static constexpr double HeaderSpacing = 16;
  static constexpr int BorderAlpha = 80;
  static constexpr Padding HeaderPadding{4, 0, 4, 4};

  void Init(View& owner, const Ref<TextResource>& caption, Ref<FontDef> font, Color color,
            double width, double height);
  /// In the view's default font and colour.
  void Init(View& owner, const Ref<TextResource>& caption, double width, double height);
  /// Placed in another box, with that one's font and colour.
  void Init(GroupBox& owner, const Ref<TextResource>& caption, double width, double height);

  Ref<CheckBox> AddCheckBox(const Ref<TextResource>& text) override;
  Ref<RadioButton> AddRadioButton(const Ref<TextResource>& text) override;
  Ref<Text> AddText(const Ref<TextResource>& text);
  /// Puts it under the previous one, with `childSpacing` above and below it.
  void AutoPlace(const Ref<NativeSprite>& child, double childSpacing = 0);
  /// The same, right of a new label, which it gives. The shorter is centred on the taller.
  Ref<Text> AutoPlaceWithCaption(const Ref<NativeSprite>& child, const Ref<TextResource>& caption,
                                 double captionSpacing, double childSpacing);
  /// A further gap below everything placed from now on.
  double Spacing() const { return _spacing; }
  void SetSpacing(double spacing) { _spacing = spacing; }

  /// These concern its own option items and those nested under them, but not nested boxes.
  bool PreferenceChanged() const { return AnyChildPreferenceChanged(); }
  void PreferenceUpdate() { UpdateChildPreferences(); }

  bool Active() const override { return !IgnoreMouse(); }
  /// An inactive box is half transparent, and nothing in it takes the pointer.
  void SetActive(bool active) override;
  Color GetColor() const override { return CanvasSprite::GetColor(); }
  void SetColor(Color color) override;
  Color BorderColor() const { return GetColor().Alpha(BorderAlpha); }

  std::vector<Ref<DialogItem>> Children() const override;
  Ref<Engine::ToggleGroup> Group() const override { return _toggleGroup; }
  const CommandInfo& ChildSelectedCommand() const override { return _childSelectedCommand; }
  void SetChildSelectedCommand(CommandInfo command) override;
  double TabWidth() const override { return 1; }
  Ref<FontDef> Font() const override { return _font; }
  Ref<View> Owner() const override { return CanvasSprite::Owner(); }
  void OnItemMade(DialogItem& item) override;
  void OnBoundsChanged() override;

 private:
  Ref<Text> MakeText(const Ref<TextResource>& text) const;
  void EndLine(double right, double advance);
  void DrawFrame();

  Ref<FontDef> _font;
  Ref<Text> _header;
  Ref<Engine::ToggleGroup> _toggleGroup;
  CommandInfo _childSelectedCommand = CommandInfo::New();
  /// The top line of the frame, and also the margin left of, right of and below the content.
  double _borderY = 0;
  double _autoY = 0;
  double _spacing = 0;
  bool _autoWidth = false;
  bool _autoHeight = false;
};

}  // namespace Quendry

#pragma once

#include <optional>

#include "controls/native_control.h"

namespace Quendry {

class GroupBox;

/// A control with a label to its left, which moves, hides and is purged with it.
class CaptionedControl : public NativeControl {
 public:
  /// Above and below it in a group box.
  static constexpr double GroupBoxSpacing = 2;
  /// The usual gap between label and control: the font's height, or 0 without one.
  static double GetCaptionSpacing(const Ref<FontDef>& font);

  /// May be empty.
  const Ref<Text>& Label() const { return _label; }
  /// Only stores it.
  void SetLabel(Ref<Text> label) { _label = std::move(label); }
  /// Goes to the right of `label`, with its parent and z. An earlier label is purged.
  void PlaceWithCaption(const Ref<Text>& label, std::optional<double> captionSpacing = {});
  /// Places the label, and itself beside it.
  void PlaceCaption(double x, double y, int z);

  void SetVisible(bool visible) override;
  void SetRolloverHelp(const Ref<TextResource>& help) override;
  void OnBoundsChanged() override;
  void Purge() override;

 protected:
  /// Becomes the next line of the box, with a new label.
  void PlaceInGroupBox(GroupBox& box, const Ref<TextResource>& caption);
  /// The theme's text colour, or its colour for what is disabled.
  static Color TextColorFor(bool active);

 private:
  double Gap() const;
  void PlaceBesideLabel();

  Ref<Text> _label;
  std::optional<double> _captionSpacing;
};

}  // namespace Quendry

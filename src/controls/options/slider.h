#pragma once

#include "controls/options/captioned_control.h"

namespace Engine {
class Slider;
}

namespace Quendry {

/// Chooses a value in a range, 0 to 1 at first, with a handle on a horizontal track.
class Slider : public CaptionedControl {
 public:
  static constexpr double DefaultHeight = 20;
  static constexpr Color DisabledColor = Colors::LightGray;

  /// Without a font it takes the view's default.
  void Init(View& owner, Ref<FontDef> font, double width, double height);
  void Init(View& owner, double width);
  /// These two are as high as a line of the caption, and stand to its right.
  void Init(GroupBox& owner, const Ref<TextResource>& caption, double width);
  void Init(const Ref<Text>& caption, double width);

  /// Kept within the range.
  double Value() const;
  void SetValue(double value);
  double MinValue() const;
  void SetMinValue(double value);
  double MaxValue() const;
  void SetMaxValue(double value);
  bool WholeValues() const;
  void SetWholeValues(bool whole);
  /// Queued on the owner for every change, by the user or by a call, with the value as a `double`.
  const CommandInfo& ValueChangedCommand() const { return _valueChangedCommand; }
  void SetValueChangedCommand(CommandInfo command) { _valueChangedCommand = std::move(command); }

  /// The tints of the track, of its filled part and of the handle; all gray while it is inactive.
  Color BackColor() const { return _backColor; }
  void SetBackColor(Color color);
  Color GetColor() const override { return _fillColor; }
  void SetColor(Color color) override;
  Color HandleColor() const { return _handleColor; }
  void SetHandleColor(Color color);
  void SetActive(bool active) override;

 private:
  void OnValueChanged(double value);
  void UpdateColors();

  Ref<Engine::Slider> _native;
  CommandInfo _valueChangedCommand = CommandInfo::New();
  Color _backColor = Colors::White;
  Color _fillColor = Colors::White;
  Color _handleColor = Colors::White;
  bool _enabled = true;
};

}  // namespace Quendry

#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "controls/options/tab_view.h"

namespace Quendry {

class AvatarColorPreference;
class AvatarEditor;
class AvatarPreference;
class Button;
class TextResource;

/// A page of the avatar editor: one or two grids of parts, and perhaps a palette. A choice is
/// written to the figure's setting at once.
class AvatarTab : public TabView, public ICommandHandler {
 public:
  static constexpr double LeftX = 25;
  static constexpr double RightX = 580;
  static constexpr double CenterButtonY = 215;

  struct Grid {
    Ref<AvatarPreference> Category;
    Ref<TextResource> Help;
    /// Enlarges the previews of small parts.
    double Scale = 1;
    bool AllowNone = false;
  };

  struct Palette {
    std::span<const Color> Colors;
    Ref<AvatarColorPreference> ColorPref;
    Ref<TextResource> Help;
  };

  void Init(AvatarEditor& editor, const Grid& grid, const Palette& palette);
  void Init(AvatarEditor& editor, const Grid& grid, const Grid& grid2);
  void Init(AvatarEditor& editor, const Grid& grid, const std::optional<Palette>& palette,
            const std::optional<Grid>& grid2);

  /// In the order of their tables; the button for no part comes last.
  const std::vector<Ref<Button>>& OptionButtons() const { return _options.Buttons; }
  const std::vector<Ref<Button>>& OptionButtons2() const { return _options2.Buttons; }
  const std::vector<Ref<Button>>& ColorButtons() const { return _colors.Buttons; }

  void OnSelected() override;
  bool OnOk() override { return true; }
  bool HandleCommand(const CommandInfo& command) override;

 private:
  /// Buttons of which one is down. Each carries its value in a sub-command of `Command`.
  struct ButtonSet {
    CommandInfo Command = CommandInfo::New();
    std::vector<Ref<Button>> Buttons;

    void ShowChosen(const CommandInfo& chosen) const;
  };

  Ref<Button> AddButton(ButtonSet& set, Payload value, const Ref<TextResource>& help, bool chosen);
  void ShowChoices(const Grid& grid, double x, ButtonSet& set);
  void AddPreviews(const Ref<Button>& button, const Grid& grid, const std::string& id);
  Color PreviewTint(const AvatarPreference& category) const;
  void ShowColors(const Palette& palette);
  Point ColorPlace(const Palette& palette, int index) const;

  Weak<AvatarEditor> _editor;
  Ref<AvatarPreference> _category;
  Ref<AvatarPreference> _category2;
  Ref<AvatarColorPreference> _colorPref;
  ButtonSet _options;
  ButtonSet _options2;
  ButtonSet _colors;
};

}  // namespace Quendry

/*
 * Turns lists of parts and colours into push buttons with previews, and writes the pressed
 * button's value to the matching preference. The button sets work alike: AddButton puts the value
 * into a sub-command of the set's command, and HandleCommand tells from that command and the
 * value's type which set was pressed, lifts the set's other buttons and stores the value. A grid
 * is laid out only after all its buttons exist, because their count decides the columns.
 */
#include "userdialogs/avatar/avatar_tab.h"

#include <algorithm>

#include "controls/button.h"
#include "controls/options/tab_control.h"
#include "frame/logs/error.h"
#include "userdialogs/avatar/avatar_editor.h"
#include "users/avatar/avatar.h"

namespace Quendry {
namespace {

/// From one column to the next, and from one row of colours to the next.
constexpr double kPitch = 75;
constexpr double kRowGap = 10;
constexpr int kMostRows = 5;
constexpr double kPaletteX = 655;
constexpr double kPaletteRowY = 370;
constexpr int kSwatchZ = 10;
constexpr int kPreviewZ = 20;

struct GridShape {
  int Columns;
  double Indent;
};

// The limits keep the narrower grids within kMostRows: 10 buttons fill five rows of two, 15 fill
// five rows of three. Eyes get four columns whatever their number.
GridShape ShapeOf(const AvatarPreference& category, int count) {
  if (count > 15 || category.Key() == XmlPref::EyeId) return {4, 0};
  return count > 10 ? GridShape{3, 25} : GridShape{2, 60};
}

/// Where the first row lies so that all of them are centred.
double TopOfRows(int count, int columns) {
  // Eleven buttons in three columns make (11 + 2) / 3 = 4 rows, starting at 215 - 150 = 65. Beyond
  // five rows the top stays at 27.5 and the rest run on below. The grids step by button height
  // plus kRowGap, so their centring relies on that sum being kPitch.
  const int rows = std::min(kMostRows, (count + columns - 1) / columns);
  return AvatarTab::CenterButtonY - rows * kPitch / 2;
}

}  // namespace

void AvatarTab::Init(AvatarEditor& editor, const Grid& grid, const Palette& palette) {
  Init(editor, grid, palette, std::nullopt);
}

void AvatarTab::Init(AvatarEditor& editor, const Grid& grid, const Grid& grid2) {
  Init(editor, grid, std::nullopt, grid2);
}

void AvatarTab::Init(AvatarEditor& editor, const Grid& grid, const std::optional<Palette>& palette,
                     const std::optional<Grid>& grid2) {
  TabView::Init(*editor.Tabs());
  _editor = &editor;
  _category = grid.Category;
  if (grid2) _category2 = grid2->Category;
  if (palette) _colorPref = palette->ColorPref;

  // The preferences are set before anything is shown: PreviewTint reads _colorPref while the grids
  // are made, and ColorPlace asks whether there is a _category2.
  if (_category) ShowChoices(grid, LeftX, _options);
  if (_category2) ShowChoices(*grid2, RightX, _options2);
  if (_colorPref) ShowColors(*palette);
}

Ref<Button> AvatarTab::AddButton(ButtonSet& set, Payload value, const Ref<TextResource>& help,
                                 bool chosen) {
  const auto button = Make<Button>(*this, AvatarLayer::BodyIcon());
  button->SetPushButton(true);
  button->SetOnlyPush(true);
  button->SetCommand(set.Command.SubCommand(std::move(value)));
  button->SetRolloverHelp(help);
  if (chosen) button->SetState(PushState::Down);
  set.Buttons.push_back(button);
  return button;
}

void AvatarTab::ShowChoices(const Grid& grid, double x, ButtonSet& set) {
  const AvatarParts& choices = grid.Category->Choices();
  const std::string current = grid.Category->Value();
  for (const auto& [id, picture] : choices) {
    if (id.empty()) {
      Error::WriteLine("Avatar layer missing id: " + picture->ToString());
    } else {
      AddPreviews(AddButton(set, id, grid.Help, id == current), grid, id);
    }
  }
  if (grid.AllowNone) {
    // Also down when the stored id is not in the table, so an unknown part shows as none.
    AddButton(set, AvatarPreference::NoPart, grid.Help, !choices.contains(current));
  }

  const int count = static_cast<int>(set.Buttons.size());
  const GridShape shape = ShapeOf(*grid.Category, count);
  const double top = TopOfRows(count, shape.Columns);
  for (int index = 0; index < count; ++index) {
    Button& button = *set.Buttons[index];
    const int row = index / shape.Columns;
    button.Place(x + shape.Indent + index % shape.Columns * kPitch,
                 top + row * (button.Height() + kRowGap));
  }
}

void AvatarTab::AddPreviews(const Ref<Button>& button, const Grid& grid, const std::string& id) {
  const AvatarPreference& category = *grid.Category;
  const double scale = button->Height() / Avatar::AvatarHeight * 1.5 * grid.Scale;
  const auto makePreview = [&](const Ref<SpriteResource>& picture) {
    const auto preview = Make<Sprite>(*this, picture);
    preview->SetIgnoreMouse(true);
    preview->SetScale(scale);
    AvatarColorPreference::ApplyColor(*preview, PreviewTint(category));
    return preview;
  };

  const Ref<SpriteResource>& picture = category.Choices().at(id);
  const Ref<Sprite> front = makePreview(picture);
  front->MoveWith(button, (button->Width() - scale * front->Width()) / 2,
                  (button->Height() - scale * front->Height()) / 2, kPreviewZ);
  if (category.Key() == XmlPref::EyeId || !category.Choices2().contains(id)) return;

  const Ref<SpriteResource>& backPicture = category.Choices2().at(id);
  // The distance between the default positions is scaled like the pictures, so the pair keeps its
  // arrangement: at scale 0.5, (10, -20) becomes (5, -10).
  const Point place =
      front->Location() + (backPicture->DefaultPos() - picture->DefaultPos()).Scale(scale);
  const Ref<Sprite> back = makePreview(backPicture);
  back->SetOpacity(0.5);
  back->MoveWith(button, place.X, place.Y, kPreviewZ - 1);
}

Color AvatarTab::PreviewTint(const AvatarPreference& category) const {
  const std::string& key = category.Key();
  // Hats and glasses can share a page with a palette meant for another part, so they are settled
  // before _colorPref is asked. Below, the palette's default colour is used and not the current
  // one, so previews keep their tint when another colour is picked.
  if (key == XmlPref::HatId || key == XmlPref::GlassesId) return Colors::White;
  if (key == XmlPref::EyeId) return Colors::Gray;
  if (_colorPref) return _colorPref->DefaultColor();
  return key == XmlPref::BeardId || key == XmlPref::EyebrowId ? Colors::Brown : Colors::White;
}

void AvatarTab::ShowColors(const Palette& palette) {
  int index = 0;
  for (const Color color : palette.Colors) {
    const Ref<Button> button =
        AddButton(_colors, color, palette.Help, color == _colorPref->Value());
    button->SetLocation(ColorPlace(palette, index++));
    const auto swatch = Make<NativeSprite>(*this, Size(button->Width() / 2, button->Height() / 2));
    swatch->SetBackColor(color);
    swatch->SetIgnoreMouse(true);
    swatch->MoveWith(button, kSwatchZ, BoundsFit::None, BoundsJustify::MiddleCenter);
  }
}

// Without a second grid the colours stand in two columns, at x 655 and 730. With one they form a
// single row: from LeftX for eye colours, where index 3 lies at 25 + 225 = 250, and centred
// otherwise.
Point AvatarTab::ColorPlace(const Palette& palette, int index) const {
  const int count = static_cast<int>(palette.Colors.size());
  if (!_category2) {
    const int row = index / 2;
    return {kPaletteX + index % 2 * kPitch, TopOfRows(count, 2) + row * kPitch};
  }
  const bool underTheEyes = _colorPref->Key() == XmlPref::EyeColor;
  const double left = underTheEyes ? LeftX : (Width() - count * kPitch) / 2;
  return {left + index * kPitch, kPaletteRowY};
}

void AvatarTab::OnSelected() {
  _editor->OnSelectTab(*this);
  TabView::OnSelected();
}

// Only lifts the other buttons; the chosen one keeps the state its press gave it. IsSame tells the
// buttons apart, since == has to match any sub-command of the set.
void AvatarTab::ButtonSet::ShowChosen(const CommandInfo& chosen) const {
  for (const Ref<Button>& button : Buttons) {
    if (!button->Command().IsSame(chosen)) button->SetState(PushState::Up);
  }
}

bool AvatarTab::HandleCommand(const CommandInfo& command) {
  const std::optional<std::string> id = command.Info().As<std::string>();
  const std::optional<Color> color = command.Info().As<Color>();
  if (id && command == _options.Command) {
    _options.ShowChosen(command);
    _category->SetValue(id);
  } else if (id && command == _options2.Command) {
    _options2.ShowChosen(command);
    _category2->SetValue(id);
  } else if (color && command == _colors.Command) {
    _colors.ShowChosen(command);
    _colorPref->SetValue(*color);
  } else {
    return false;
  }
  return true;
}

}  // namespace Quendry

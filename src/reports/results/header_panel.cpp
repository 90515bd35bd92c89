/*
 * Builds a horizontal panel of three vertical columns of text lines. Init creates the lines empty
 * and stacks them, subclasses fill them through SetText, and FitLines then places everything
 * again, because the stacking was done before the texts had their final height.
 */
#include "reports/results/header_panel.h"

#include "resources/text_resource.h"
#include "ui/text/font_def.h"
#include "ui/text/text.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr double Spacing = 4;

/// A panel places its children only when one is added.
void Restack(StackPanel& panel) {
  // Adding the last child again triggers the placing. The panel must have a child, as back() needs
  // one.
  panel.Add(panel.Children().back());
}

}  // namespace

Ref<Text> HeaderPanel::CreateText(View& view, const Ref<FontDef>& font, double maxWidth,
                                  TextJustify alignment, std::optional<int> fontSize) {
  const auto line =
      Make<Text>(view, TextResource::Empty(), fontSize ? Make<FontDef>(font, *fontSize) : font);
  if (maxWidth > 0) line->SetMaxWidth(maxWidth, alignment);
  return line;
}

void HeaderPanel::SetText(Text& line, const std::string& value) {
  if (value.empty()) {
    line.SetVisible(false);
  } else {
    line.SetValue(Make<TextResource>(value));
  }
}

void HeaderPanel::Init(View& view, double width, const Ref<FontDef>& font, bool withProblems) {
  StackPanel::Init(view, StackDirection::Horizontal, Spacing);
  if (width > 0) SetPreferredWidth(width);

  // Two gaps lie between three columns: a width of 308 gives columns of 100. A width of 0 gives a
  // negative column, which the checks for positive widths treat as no limit.
  const double column = (width - 2 * Spacing) / 3;
  _title = CreateText(view, font, column, TextJustify::Center, TitleFontSize);
  _activity = CreateText(view, font, column, TextJustify::Center, ActivityFontSize);
  _user = CreateText(view, font, 0);
  if (withProblems) _problems = CreateText(view, font, 0);
  _timeTaken = CreateText(view, font, 0);
  _score = CreateText(view, font, column, TextJustify::Right);
  _date = CreateText(view, font, column, TextJustify::Right);
  _time = CreateText(view, font, column, TextJustify::Right);

  AddColumn(view, column, {_user, _problems, _timeTaken});
  AddColumn(view, column, {_title, _activity});
  AddColumn(view, column, {_score, _date, _time});
}

void HeaderPanel::AddColumn(View& view, double width, const std::vector<Ref<Text>>& lines) {
  const auto column = Make<StackPanel>(view, StackDirection::Vertical, Spacing);
  if (width > 0) column->SetPreferredWidth(width);
  for (const Ref<Text>& line : lines) column->Add(line);
  Add(column);
}

void HeaderPanel::FitLines() {
  // The columns go first, so that the outer panel works with their new sizes. Each child is taken
  // to be a StackPanel, so a subclass must not add other kinds directly.
  for (const Ref<NativeSprite>& column : Children()) Restack(*column.As<StackPanel>());
  Restack(*this);
}

}  // namespace Quendry

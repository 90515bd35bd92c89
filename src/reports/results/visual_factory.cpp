/*
 * Turns the items of a results record into elements and stacks them in a scroll box. Set loads the
 * record if needed and walks its items; each goes through GetVisual, which picks a builder by the
 * item's tag. Groups become tables, graphs or plain columns, and the members of tables and columns
 * go through the same choice again, with the width and style passed down to them. The view is held
 * weakly, so it must still exist whenever an element is built.
 */
#include "reports/results/visual_factory.h"

#include "controls/gel_button.h"
#include "controls/lists/scroll_box.h"
#include "data/tree/result_sound.h"
#include "data/tree/results.h"
#include "reports/results/canvas_graph.h"
#include "resources/embedded.h"
#include "ui/canvas/canvas_sprite.h"
#include "ui/elements/sprite.h"
#include "ui/text/font_def.h"
#include "ui/text/text.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr Padding TextPadding{2};
constexpr int SmallestFontSize = 4;
constexpr Size MarkSize{16};
constexpr double MarkGap = 8;
constexpr double MarkInset = 2;
/// Between the members of a group, and also what each level of groups takes from the width.
constexpr double GroupSpacing = 6;
constexpr double PlayButtonGap = 6;

Ref<FontDef> Smaller(const Ref<FontDef>& font, int sizes) {
  return Make<FontDef>(font->Font(), font->GetSize() - sizes, font->Style());
}

// For a font of size 18, Large keeps 18, Small gives 14 and any other value gives 16.
Ref<FontDef> TableFont(const Ref<FontDef>& font, ResultTableFontSize size) {
  if (size == ResultTableFontSize::Large) return font;
  return Smaller(font, size == ResultTableFontSize::Small ? 4 : 2);
}

}  // namespace

// The weak reference lets a dialog own the factory and also be its view without the two keeping
// each other alive.
void VisualFactory::Init(const Ref<View>& view, Ref<FontDef> font) {
  if (!view) throw std::invalid_argument("View cannot be null");
  _view = view;
  _font = font ? std::move(font) : FontDef::AvenirMedium18();
}

Ref<NativeSprite> VisualFactory::GetVisual(const Ref<ResultItem>& item, double maxWidth) {
  // The remaining fields keep their defaults: left-aligned, not shrunk to fit, black on white.
  return GetVisual(item, maxWidth, {.Font = _font});
}

// The choice rests on the tag alone. For responses and groups the cast is dereferenced unchecked,
// so an item with one of these tags must really be of the matching class.
Ref<NativeSprite> VisualFactory::GetVisual(const Ref<ResultItem>& item, double maxWidth,
                                           const VisualStyle& style) {
  const std::string tag = item->Tag();
  if (tag == ResultItem::TagName) return GetItemVisual(*item, maxWidth, style);
  if (tag == ResultResponse::TagName) {
    return GetResponseVisual(*item.As<ResultResponse>(), maxWidth, style);
  }
  if (tag == ResultSound::TagName) return GetSoundVisual(item.As<ResultSound>(), style);
  if (tag == ResultGroup::TagName) return GetGroupVisual(*item.As<ResultGroup>(), maxWidth, style);
  return nullptr;
}

// Never gives null, unlike GetVisual. In a table this keeps the columns aligned, since a dropped
// cell would move the later ones to the left.
Ref<NativeSprite> VisualFactory::GetMemberVisual(const Ref<ResultItem>& item, double maxWidth,
                                                 const VisualStyle& style) {
  if (const Ref<NativeSprite> visual = GetVisual(item, maxWidth, style)) return visual;
  return CreateText(item->Tag() + " not supported", maxWidth, style);
}

Ref<Text> VisualFactory::CreateText(const std::string& text, double maxWidth,
                                    const VisualStyle& style) {
  Ref<FontDef> font = style.Font;
  // Measures the text as a single line against the width inside the padding and goes down one size
  // at a time. If it is still too wide at size 4 the loop ends, and the text is left to wrap. The
  // caller's style keeps its font, as only the local reference changes.
  while (style.Fit && font->GetSize() > SmallestFontSize &&
         font->MeasureString(text).Width > maxWidth - TextPadding.Width()) {
    font = Smaller(font, 1);
  }
  const TextJustify justify = style.Center ? TextJustify::Center : TextJustify::Left;
  const auto visual =
      Make<Text>(GetView(), Make<TextResource>(text), maxWidth, justify, font, style.Foreground);
  visual->SetBackColor(style.Background);
  visual->SetPadding(TextPadding);
  return visual;
}

Ref<NativeSprite> VisualFactory::GetItemVisual(const ResultItem& item, double maxWidth,
                                               const VisualStyle& style) {
  return CreateText(item.Text(), maxWidth, style);
}

// The text gets what the mark and the spacing leave: with a `maxWidth` of 200 and a mark 16 wide
// that is 200 - 16 - 8 - 2 = 174. The width is read from the mark itself because a subclass may
// supply another image.
Ref<NativeSprite> VisualFactory::GetResponseVisual(const ResultResponse& answer, double maxWidth,
                                                   const VisualStyle& style) {
  const auto row = Make<StackPanel>(GetView(), StackDirection::Horizontal, MarkGap,
                                    StackEdges(MarkInset, 0, 0, 0));
  row->SetBackColor(style.Background);
  // Right answers get an image of the same size as wrong ones, so the texts of successive answers
  // start at the same position.
  const Ref<Sprite> mark = GetIncorrectImage(/*blank=*/answer.IsCorrect());
  row->Add(mark);
  row->Add(GetItemVisual(answer, maxWidth - mark->Width() - MarkGap - MarkInset, style));
  return row;
}

Ref<Sprite> VisualFactory::GetIncorrectImage(bool blank) {
  const auto mark = Make<Sprite>(
      GetView(), blank ? Embedded::ResultCorrectSmall() : Embedded::ResultIncorrectSmall());
  mark->SetSize(MarkSize);
  return mark;
}

Ref<NativeSprite> VisualFactory::GetSoundVisual(const Ref<ResultSound>& recording,
                                                const VisualStyle& style) {
  View& view = GetView();
  const auto row = Make<StackPanel>(view, StackDirection::Horizontal, PlayButtonGap);
  row->SetBackColor(style.Background);
  // A failed cast arrives here as null and gives an empty row, not a null visual.
  if (!recording) return row;

  const auto text =
      Make<Text>(view, Make<TextResource>(recording->Text()), style.Font, style.Foreground);
  text->SetBackColor(style.Background);
  text->SetTag(recording);
  row->Add(text);

  const auto play = Make<GelButton>(view, GelColor::Green, ButtonStyle::PillMini,
                                    Embedded::GetEmbeddedSprite("playIcon.png"));
  // A click sound would play over the start of the recording.
  play->SetClickSound(nullptr);
  // The recording travels inside the command, so whoever handles it needs no link back to this
  // row.
  play->SetCommand(Results::PlayResults().SubCommand(recording));
  play->SetTag(row);
  view.Remove(play);
  row->Add(play);
  return row;
}

Ref<NativeSprite> VisualFactory::GetGroupVisual(const ResultGroup& group, double maxWidth,
                                                const VisualStyle& style) {
  // Tables and graphs do not take over `style`: a table uses the factory's font and its rows'
  // colours, a graph its own parsed data.
  if (ResultTable::IsTable(group)) return DrawTable(group, maxWidth);
  if (ResultGraph::IsGraph(group)) return DrawGraph(group, maxWidth);

  const auto column = Make<StackPanel>(GetView(), StackDirection::Vertical, GroupSpacing);
  for (const Ref<ResultItem>& item : group.Items()) {
    // Each level of nesting costs 6: in a group 600 wide the members get 594, and those of a group
    // inside it 588.
    column->Add(GetMemberVisual(item, maxWidth - GroupSpacing, style));
  }
  return column;
}

Ref<StackPanel> VisualFactory::DrawTable(const ResultGroup& group, double maxWidth) {
  const auto panel = Make<StackPanel>(GetView(), StackDirection::Vertical, TableLayout::Gap,
                                      StackEdges(TableLayout::Gap));
  const TableLayout table(group, maxWidth);
  // Without a header row the result is an empty panel, since the grid colour and the first row
  // both come from the header.
  if (!table.HeaderRow()) return panel;

  // The gaps between the cells show as the grid.
  panel->SetBackColor(table.HeaderRow()->Background);
  panel->SetPreferredWidth(maxWidth);
  const Ref<FontDef> font = TableFont(_font, table.FontSize());
  // The header's cells need no stretching like those below, because their background is also the
  // panel's colour.
  panel->Add(DrawRow(*table.HeaderRow(), font));
  for (const TableLayout::Row& row : table.Rows()) {
    const Ref<StackPanel> cells = DrawRow(row, font);
    for (const Ref<NativeSprite>& cell : cells->Children()) {
      // Stretches each cell to the row's full height once all are added and that height is known.
      // In a row with cells 20 and 44 high, the grid colour would otherwise show as a block under
      // the shorter one.
      cell->SetBounds({cell->X(), 0, cell->Width(), cells->Height()});
    }
    panel->Add(cells);
  }
  return panel;
}

Ref<StackPanel> VisualFactory::DrawRow(const TableLayout::Row& row, const Ref<FontDef>& font) {
  const auto panel = Make<TableRowPanel>(GetView(), TableLayout::Gap);
  for (const TableLayout::Cell& cell : row.Cells) {
    // The values follow the field order of VisualStyle. Swapping the two flags or the two colours
    // would still compile.
    const VisualStyle style{font, cell.Center, cell.Fit, row.Foreground, row.Background};
    panel->Add(GetMemberVisual(cell.Item, cell.Width, style));
  }
  return panel;
}

Ref<CanvasSprite> VisualFactory::DrawGraph(const ResultGroup& group, double width) {
  const ResultGraphData graph = ResultGraph::Parse(group);
  const auto sprite =
      Make<CanvasSprite>(GetView(), width, GraphPainter::HeightFor(width), graph.BackgroundColor);
  // The painter gets the same width as the sprite, whose height was derived from it, so that the
  // drawing fits its canvas.
  CanvasGraph(*sprite, graph, width).Paint();
  return sprite;
}

// Does not clear the list; a caller who wants to replace its content does that first.
void VisualFactory::Set(const Ref<Results>& record, ScrollBox& list) {
  if (record->IsSummary()) record->Load();
  SetData(record, list);
}

void VisualFactory::SetData(const Ref<ResultItem>& item, ScrollBox& list) {
  // A record inside a record is flattened: its items join the same list, in order.
  if (const auto record = item.As<Results>()) {
    for (const Ref<ResultItem>& member : record->Items()) SetData(member, list);
    return;
  }
  // Leaves room for the scrollbar, which would otherwise cover the right edge.
  const Ref<NativeSprite> visual = GetVisual(item, list.Width() - list.ScrollbarSize());
  // At the top level an item without a visual is skipped, whereas inside a group it shows a
  // notice.
  if (!visual) return;
  const Ref<ScrollBoxContent> content = list.Content();
  // The content height serves as the insertion point, so it may grow only after the visual is
  // placed. Starting from 0, a first visual 50 high puts the next one at 50.
  visual->MoveWith(content, 0, content->Height(), 1);

  content->SetHeight(content->Height() + visual->Height());
}

}  // namespace Quendry

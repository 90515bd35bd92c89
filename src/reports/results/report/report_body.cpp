/*
 * Draws a record's tree of items by recursion, handing one point down the tree whose Y moves past
 * whatever has been drawn. A second set of methods works out heights without drawing, because a
 * table row must know its height before its cells are drawn. Both sides style and break text in
 * the same way, and a change to one has to be made to the other. The page's font and colour are
 * shared state, set through Use before text is measured and again after a page change.
 */
#include "reports/results/report/report_body.h"

#include <algorithm>

#include "base/strings.h"
#include "data/tree/result_sound.h"
#include "reports/results/report/line_breaks.h"
#include "reports/results/report/printed_graph.h"
#include "resources/embedded.h"

namespace Quendry {
namespace {

constexpr int BodyFontSize = 12;
/// What each level of groups takes from the width.
constexpr double NestingWidth = 6;
/// Before a text, and before the mark of an answer.
constexpr double LeftInset = 6;
constexpr double LeastTopInset = 2;
constexpr double WrapMargin = 10;
constexpr double FitMargin = 4;
constexpr double AnswerBrightness = 0.5;
constexpr std::string_view IndentMark = "-- ";
constexpr char IndentSample[] = "XXXX";
constexpr char RecordingText[] = "(recording";

}  // namespace

int ReportBody::GetFontSize(ResultTableFontSize size) {
  if (size == ResultTableFontSize::Small) return 8;
  return size == ResultTableFontSize::Medium ? 10 : BodyFontSize;
}

void ReportBody::Draw(const ResultGroup& record) {
  const DrawFormat format{Embedded::AvenirMediumPrint(), BodyFontSize, Colors::Black};
  Point at = ReportPages::FirstContentOrigin;
  for (const Ref<ResultItem>& item : record.Items()) {
    DrawVisual(item, at, 0, ReportPages::ContentWidth, format);
  }
}

// The font has to be set before the step is read, as RowStep follows the page's present font.
double ReportBody::Use(const DrawFormat& format) {
  _pages.Page().SetFont(*format.Font, format.FontSize);
  _pages.Page().SetColor(format.Foreground);
  return _pages.RowStep();
}

void ReportBody::DrawVisual(const Ref<ResultItem>& item, Point& at, double rowHeight,
                            double maxWidth, const DrawFormat& format) {
  const double rowStep = Use(format);
  // The cells of a row are drawn side by side from one Y, so none of them may move to another page
  // on its own.
  if (!format.InCell) _pages.CheckForPageAdvance(*item, at.Y, rowStep);

  const double lineHeight = rowHeight > 0 ? rowHeight : rowStep;
  if (const auto group = item.As<ResultGroup>()) {
    DrawGroupVisual(*group, at, maxWidth, format);
  } else if (const auto response = item.As<ResultResponse>()) {
    DrawResponseVisual(response, at, lineHeight, maxWidth, format);
  } else {
    // A sound outside a table row still gets a line height, as a response does, so DrawText moves
    // it down by at least LeastTopInset. Other texts there pass 0 and start right at `at`.
    DrawItemVisual(item, at, item.Is<ResultSound>() ? lineHeight : rowHeight, maxWidth, format);
  }
}

void ReportBody::DrawGroupVisual(const ResultGroup& group, Point& at, double maxWidth,
                                 const DrawFormat& format) {
  if (ResultTable::IsTable(group)) {
    DrawTable(group, at, maxWidth, format);
  } else if (ResultGraph::IsGraph(group)) {
    DrawGraph(group, at, maxWidth, format);
  } else {
    for (const Ref<ResultItem>& child : group.Items()) {
      // Only the width shrinks, while the left edge stays. An item two plain groups deep gets
      // 466.5 - 12 = 454.5.
      DrawVisual(child, at, 0, maxWidth - NestingWidth, format);
    }
  }
}

void ReportBody::DrawResponseVisual(const Ref<ResultResponse>& response, Point& at,
                                    double lineHeight, double maxWidth, const DrawFormat& format) {
  const double side = format.FontSize;
  const auto& mark =
      response->IsCorrect() ? Embedded::ResultCorrect() : Embedded::ResultIncorrect();
  // The mark is a square as high as the font size, centred in the line. It is drawn first because
  // DrawItemVisual moves `at` on, and both share a page since DrawText checks for room only from
  // the second line.
  _pages.Page().DrawImage(mark, Rect(at.X + LeftInset, at.Y + (lineHeight - side) / 2, side, side));
  DrawItemVisual(response, at, lineHeight, maxWidth, format);
}

void ReportBody::DrawItemVisual(const Ref<ResultItem>& item, Point& at, double lineHeight,
                                double maxWidth, const DrawFormat& format) {
  const StyledText styled = Style(item, format);
  // The indent goes into a copy and only Y is handed back, so the next item starts at the old left
  // edge.
  Point start(at.X + styled.Indent, at.Y);
  DrawText(styled.Text, start, lineHeight, maxWidth - styled.Indent, styled.Format);
  at.Y = start.Y;
}

ReportBody::StyledText ReportBody::Style(const Ref<ResultItem>& item, const DrawFormat& format) {
  if (item.Is<ResultSound>()) return {RecordingText, format};

  StyledText styled{item->Text(), format};
  if (item.Is<ResultResponse>()) {
    styled.Format.Font = Embedded::AvenirHeavyPrint();
    styled.Format.Foreground = format.Foreground.Brightness(AnswerBrightness);
    // Leaves room for the mark: at size 12 the mark covers 6 to 18, and the text is indented by 18
    // before DrawLine adds its own inset.
    styled.Indent = LeftInset + format.FontSize;
  }
  // Runs after the answer's styling, so the mark's font and gray win while the indents add up. "
  // -- cat " is set as "cat", moved right by the width of the sample. Use changes the page's font
  // for that measurement, and callers set theirs again afterwards.
  if (const std::string text = TrimStart(styled.Text); text.starts_with(IndentMark)) {
    Use(format);
    styled.Text = TrimEnd(text.substr(IndentMark.size()));
    styled.Format.Font = format.Font;
    styled.Format.Foreground = ReportPages::Gray;
    styled.Indent += _pages.Page().MeasureString(IndentSample).Width;
  }
  return styled;
}

void ReportBody::DrawText(const std::string& text, Point& at, double lineHeight, double maxWidth,
                          const DrawFormat& format) {
  const double rowStep = Use(format);
  if (format.Fit) {
    DrawFittedText(text, at, lineHeight > 0 ? lineHeight : rowStep, maxWidth, format);
    return;
  }

  const std::vector<std::string> lines = BreakLines(_pages.Page(), text, maxWidth - WrapMargin);
  if (lineHeight > 0) at.Y += std::max(LeastTopInset, (lineHeight - rowStep * lines.size()) / 2);
  for (size_t index = 0; index < lines.size(); ++index) {
    if (index > 0 && !format.InCell) {
      _pages.CheckForRoom(at.Y, rowStep);
      // A new page keeps only the font size, so font and colour are set again before the line is
      // drawn.
      Use(format);
    }
    DrawLine(lines[index], at, rowStep, maxWidth, format.Center);
    at.Y += rowStep;
  }
}

void ReportBody::DrawFittedText(const std::string& text, Point& at, double lineHeight,
                                double maxWidth, const DrawFormat& format) {
  PdfPrintPage& page = _pages.Page();
  // Tries whole sizes downwards and draws at the first that fits. The full line height is kept for
  // centring, so a shrunken text stays in the middle of its row. If not even size 1 fits, nothing
  // is drawn and `at` stays.
  for (int size = format.FontSize; size > 0; --size) {
    page.SetFontSize(size);
    if (page.MeasureString(text).Width > maxWidth - FitMargin) continue;
    DrawLine(text, at, lineHeight, maxWidth, format.Center);
    at.Y += page.LineHeight();
    return;
  }
}

void ReportBody::DrawLine(const std::string& line, Point at, double lineHeight, double maxWidth,
                          bool center) {
  const Size size = _pages.Page().MeasureString(line);
  _pages.Page().DrawString(line, at.X + (center ? (maxWidth - size.Width) / 2 : LeftInset),
                           at.Y + std::max(LeastTopInset, (lineHeight - size.Height) / 2));
}

void ReportBody::DrawGraph(const ResultGroup& group, Point& at, double width,
                           const DrawFormat& format) {
  const double height = GraphPainter::HeightFor(width);
  // Checked with the full height before painting, so that the graph is not split between pages.
  if (!format.InCell) _pages.CheckForRoom(at.Y, height);
  const ResultGraphData graph = ResultGraph::Parse(group);
  FillBackground(Rect(at, Size(width, height)), graph.BackgroundColor);
  PrintedGraph(_pages.Page(), graph, at, width).Paint();
  at.Y += height;
}

void ReportBody::FillBackground(const Rect& area, Color color) {
  // White counts as no background, which leaves artwork already drawn beneath it visible.
  if (color.A != 0 && color != Colors::White) FillOnly(_pages.Page(), area, color);
}

double ReportBody::GetVisualHeight(const Ref<ResultItem>& item, double maxWidth,
                                   const DrawFormat& format) {
  if (const auto group = item.As<ResultGroup>()) return GetGroupHeight(*group, maxWidth, format);

  const StyledText styled = Style(item, format);
  const double rowStep = Use(styled.Format);
  // A fitted text takes one line, and shrinking can only make it lower than this step.
  if (format.Fit) return rowStep;
  // Takes off the same indent and margin as DrawItemVisual and DrawText together, or the lines
  // counted here would differ from those drawn.
  const double width = maxWidth - styled.Indent - WrapMargin;
  return rowStep * BreakLines(_pages.Page(), styled.Text, width).size();
}

double ReportBody::GetGroupHeight(const ResultGroup& group, double maxWidth,
                                  const DrawFormat& format) {
  if (ResultGraph::IsGraph(group)) return GraphPainter::HeightFor(maxWidth);

  double height = 0;
  if (ResultTable::IsTable(group)) {
    const TableLayout table(group, maxWidth);
    // Without a header there are no rows either, so the height is 0, matching DrawTable, which
    // then draws nothing.
    if (table.HeaderRow())
      height = ExtraForHeader + GetRowHeight(table, *table.HeaderRow(), format);
    for (const TableLayout::Row& row : table.Rows()) height += GetRowHeight(table, row, format);
    return height;
  }
  for (const Ref<ResultItem>& child : group.Items()) {
    height += GetVisualHeight(child, maxWidth - NestingWidth, format);
  }
  return height;
}

}  // namespace Quendry

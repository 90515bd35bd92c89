/*
 * Adds a report's pages and draws what surrounds the items: artwork and a watermark on each page,
 * and the heading on the first. Whoever draws the items passes its Y to one of the two checks
 * beforehand, and a page is added when too little room is left. The current page is one member
 * that each advance overwrites, so a reference from Page() then means the new page, and earlier
 * pages can no longer be reached.
 */
#include "reports/results/report/report_pages.h"

#include <algorithm>

#include "data/tree/result_item.h"
#include "resources/embedded.h"

namespace Quendry {
namespace {

constexpr double Inch = PdfPrint::Dpi;
constexpr double Margin = Inch / 4;
constexpr Rect FirstArtwork{Margin, Margin, 540, 299};
constexpr Rect FurtherArtwork{Margin, Margin, 540, 217};
// Advance also takes this exact value as the sign of a page still unused.
constexpr double FurtherContentTop = Margin + 44.5;
constexpr double WatermarkScale = 0.25;

constexpr double NameTop = Inch / 2;
constexpr Point BannerCenter{3.88 * Inch, 1.87 * Inch};
constexpr Point ScoreCenter{6.9 * Inch, 0.95 * Inch};
constexpr double ScoreCaptionTop = 0.35 * Inch;
constexpr Rect IconBounds{Margin, Margin, 0.85 * Inch, 0.85 * Inch};

constexpr int LargeSize = 19;
constexpr int NormalSize = 12;
constexpr int CompletionSize = 10;
constexpr int SmallSize = 9;

std::string DateLine(const ReportHeading& heading) {
  constexpr char Separator[] = "    ";
  const std::string line = heading.Date + Separator + heading.Time;
  return heading.TimeTaken.empty() ? line : line + Separator + heading.TimeTaken;
}

}  // namespace

ReportPages::ReportPages(PdfPrint& print, const ReportHeading& heading)
    : _print(print), _page(print.AddPage()) {
  InitPage(/*first=*/true);
  DrawHeading(heading);
}

void ReportPages::CheckForRoom(double& y, double heightNeeded) {
  // Keeps clear the bottom inch, where the watermark stands, and one spare row step. A single line
  // therefore needs two row steps above that inch.
  if (y > _page.Height() - Inch - RowStep() - heightNeeded) Advance(y);
}

void ReportPages::CheckForPageAdvance(const ResultItem& item, double& y, double heightNeeded) {
  if (item.StartsOnNewPage()) Advance(y);
  // After an advance this changes nothing, since `y` is then at the top of a fresh page.
  CheckForRoom(y, heightNeeded);
}

void ReportPages::Advance(double& y) {
  // Keeps a group and its first child that both ask for a new page from leaving a blank one
  // between them, and likewise an item too tall for a page. The exact comparison works because `y`
  // was assigned this constant.
  if (y == FurtherContentTop) return;
  // Read before the assignment below replaces the page together with its font settings.
  const int fontSize = _page.FontSize();
  _page = _print.AddPage();
  _page.SetFontSize(fontSize);
  InitPage(/*first=*/false);
  y = FurtherContentTop;
}

void ReportPages::InitPage(bool first) {
  const Ref<SpriteResource>& watermark = Embedded::QuendryWatermark();
  // The scaled width is what centres the picture: one 800 wide is drawn 200 wide and starts 100
  // left of the middle.
  const double width = _page.MeasureImage(watermark).Width * WatermarkScale;
  _page.DrawImage(watermark, (_page.Width() - width) / 2, _page.Height() - Inch, WatermarkScale);
  if (first) {
    _page.DrawImage(Embedded::PrintHeader(), FirstArtwork);
  } else {
    _page.DrawImage(Embedded::PrintHeader2(), FurtherArtwork);
  }
}

void ReportPages::DrawHeading(const ReportHeading& heading) {
  const PrintFontResource& medium = *Embedded::AvenirMediumPrint();
  const double middle = _page.Width() / 2.0;

  _page.SetFont(medium, LargeSize);
  DrawCentered(heading.User, middle, NameTop);
  // Measured while the large font is still set, so that the title clears the user's name.
  double y = NameTop + _page.LineHeight();

  _page.SetFont(medium, SmallSize);
  _page.SetColor(Colors::White);
  DrawAround("PROGRESS DETAILS", BannerCenter);

  _page.SetFont(medium, NormalSize);
  _page.SetColor(Colors::Black);
  DrawCentered("Results", ScoreCenter.X, ScoreCaptionTop);
  DrawScore(heading);

  // DrawScore leaves its own font on the page, so it is set anew here. Each line below takes its
  // step even when its text is empty, which keeps the others in place.
  _page.SetFont(*Embedded::AvenirHeavyPrint(), NormalSize);
  DrawCentered(heading.Title, middle, y);
  y += _page.LineHeight();
  _page.SetColor(DarkGray);
  DrawCentered(heading.Activity, middle, y);
  y += _page.LineHeight() + 2;
  _page.SetFont(medium, SmallSize);
  DrawCentered(DateLine(heading), middle, y);

  if (heading.Icon) DrawIcon(*heading.Icon);
}

void ReportPages::DrawScore(const ReportHeading& heading) {
  const PrintFontResource& heavy = *Embedded::AvenirHeavyPrint();
  if (heading.Score.empty()) {
    _page.SetFont(heavy, CompletionSize);
    DrawAround(heading.Completed, ScoreCenter);
    return;
  }

  _page.SetFont(heavy, LargeSize);
  const Size size = _page.MeasureString(heading.Score);
  const double radius = 2 + std::max(size.Width, size.Height) / 2;
  const Rect circle = Rect(ScoreCenter.X, ScoreCenter.Y - 3, 0, 0).InflateRect(radius);
  _page.SetColor(LightGray);
  _page.SetFill(Colors::White);
  _page.DrawEllipse(circle);
  _page.SetColor(Colors::Black);
  DrawAround(heading.Score, ScoreCenter);

  // The completion stands a score's height below the score's middle. A wider score's circle can
  // reach down that far, and then the completion goes just under it. The clearance allows for the
  // stroke, and for the radius and the text being set on whole points.
  constexpr double Clearance = 2;
  _page.SetFont(heavy, CompletionSize);
  const double top =
      ScoreCenter.Y + size.Height - _page.MeasureString(heading.Completed).Height / 2;
  // A score of 40 by 24 has radius 22 and a circle ending 19 below the centre. A completion 12
  // high would start at 24 - 6 = 18, less than 19 + 2, so it moves to 22. A score of 20 by 24 ends
  // at 11, and 18 stands.
  const bool overlaps = top < circle.Bottom() + Clearance;
  DrawCentered(heading.Completed, ScoreCenter.X, overlaps ? ScoreCenter.Y + radius : top);
}

void ReportPages::DrawIcon(const Engine::Texture& icon) {
  // Pictures are opaque, so a white frame laid over the icon gives it round corners.
  constexpr int Thickness = 14;
  constexpr int Radius = 16;
  // The frame runs half a stroke outside the icon, so the stroke's inner side meets the icon's
  // straight edges and only the corners are covered.
  constexpr Rect Frame = IconBounds.InflateRect(Thickness / 2.0);
  _page.DrawImage(icon, IconBounds);
  _page.SetLineThickness(Thickness);
  _page.SetColor(Colors::White);
  _page.SetFill(Colors::Transparent);
  _page.DrawRoundedRect(Frame, Radius);
  _page.DrawLine(Frame.Right(), Frame.Top(), Frame.Right(), Frame.Top() + Radius);
  _page.DrawLine(Frame.Left(), Frame.Bottom(), Frame.Left() + Radius, Frame.Bottom());
  _page.SetColor(Colors::Black);
}

// Measures in the page's present font, so the font must be set before the call.
void ReportPages::DrawCentered(const std::string& text, double centerX, double top) {
  if (!text.empty()) _page.DrawString(text, centerX - _page.MeasureString(text).Width / 2, top);
}

void ReportPages::DrawAround(const std::string& text, Point center) {
  DrawCentered(text, center.X, center.Y - _page.MeasureString(text).Height / 2);
}

}  // namespace Quendry

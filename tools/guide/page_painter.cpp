/*
 * Paints one page of the guide with cairo: a heading band, the picture of a screen with a tip
 * beneath it, and a column of paragraphs on the right. All positions are in layout units, which
 * the painter's context scales to the wanted density. A point's number is drawn twice, beside its
 * paragraph and on the picture, where the spot's pixel position goes through the same mapping as
 * the picture itself. Text that does not fit stops the page with an error instead of being cut
 * off.
 */
#include "guide/page_painter.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <numbers>

#include "engine/assets/assets.h"
#include "engine/image/texture_surface.h"
#include "engine/text/text_drawing.h"
#include "engine/text/text_layout.h"
#include "ui/values/color.h"

namespace Guide {
namespace {

using Content::SourceError;
using Engine::TextLayout;
using Quendry::Color;
using Quendry::Point;
using Quendry::Rect;

// The page is as large as the viewer shows it in a window of the usual size, so that its text is
// not resampled.
constexpr int PageWidth = 1164;
constexpr int PageHeight = 652;
constexpr double Margin = 28;
constexpr double BandHeight = 60;
// The picture ends at 78 + 468 = 546, 12 above the tip. Tip and text column both end at 636, so a
// change to one of these boxes usually calls for a change to the others.
constexpr Rect PictureBox{Margin, 78, 624, 468};
constexpr Rect TipBox{Margin, 558, 624, 78};
constexpr double TipPadding = 14;
constexpr Rect TextColumn{676, 78, 464, 558};
constexpr double ParagraphGap = 13;
constexpr double BadgeRadius = 13;
constexpr double BadgeRim = 2;
// A badge with its rim reaches 2 * 13 + 2 = 28 into the column, which leaves 8 before the text.
constexpr double PointIndent = 36;

constexpr const char* FontPath = "Embedded/ITCStoneSansQuendry-Med";
constexpr double TitleSize = 28;
constexpr double BodySize = 20;
constexpr double SmallSize = 17;

constexpr Color White{255, 255, 255};
constexpr Color Ink{28, 38, 46};
constexpr Color Navy{4, 61, 93};
constexpr Color Cream{253, 246, 221};
constexpr Color Red{193, 39, 45};

// Markup is switched on for all text, since bold runs arrive as <b> tags.
std::shared_ptr<const TextLayout> LayOut(const std::string& text, double size, double width = -1) {
  return Engine::LayOutText(
      text, {.face = Engine::Assets::LoadFont(FontPath), .size = size, .markup = true}, width);
}

std::string Bold(const std::string& text) {
  return "<b>" + text + "</b>";
}

// Draws on the texture through a cairo context that it owns. The screen is only referred to and
// must outlive the painter.
class PagePainter {
 public:
  PagePainter(Engine::Texture& target, int density, const Screen& screen)
      : _context(cairo_create(Engine::TextureSurface::ForWriting(target))), _screen(screen) {
    // From here on coordinates are layout units. At density 2 the page of 1164 by 652 units covers
    // 2328 by 1304 pixels.
    cairo_scale(_context, density, density);
    Fill({0, 0, PageWidth, PageHeight}, White);
  }
  // A copy would destroy the same context a second time.
  PagePainter(const PagePainter&) = delete;
  PagePainter& operator=(const PagePainter&) = delete;
  ~PagePainter() { cairo_destroy(_context); }

  void DrawHeading(const std::string& title, int number) {
    Fill({0, 0, PageWidth, BandHeight}, Navy);
    const auto heading = LayOut(Bold(title), TitleSize);
    Write(*heading, {Margin, (BandHeight - heading->Height()) / 2}, White);
    const auto folio = LayOut(fmt::format("Page {}", number), SmallSize);
    Write(*folio, {TextColumn.Right() - folio->Width(), (BandHeight - folio->Height()) / 2}, Cream);
  }

  void DrawPicture() {
    const Point corner = OnPage(Point::Zero);
    cairo_save(_context);
    // The corner is in layout units, so the move has to come before the scaling, which would
    // otherwise shrink it too. The restore at the end brings back page coordinates for whatever is
    // drawn next.
    cairo_translate(_context, corner.X, corner.Y);
    cairo_scale(_context, PictureScale(), PictureScale());
    cairo_set_source_surface(_context, Engine::TextureSurface::ForReading(*_screen.picture), 0, 0);
    cairo_paint(_context);
    cairo_restore(_context);
  }

  // Stacks the paragraphs from the top of the column. A first paragraph 50 units high moves `y`
  // from 78 to 78 + 50 + 13 = 141 and leaves 636 - 141 = 495 for the rest.
  void DrawParagraphs(const std::vector<Paragraph>& paragraphs) {
    double y = TextColumn.Y;
    int points = 0;
    for (const Paragraph& paragraph : paragraphs) {
      const double indent = paragraph.spot.empty() ? 0 : PointIndent;
      const auto text = LayOut(paragraph.text, BodySize, TextColumn.Width - indent);
      RequireRoom(paragraph, *text, TextColumn.Bottom() - y);
      Write(*text, {TextColumn.X + indent, y}, Ink);
      if (!paragraph.spot.empty()) {
        // Only points are counted, so a plain paragraph between two points leaves no gap in the
        // numbers.
        ++points;
        // Centred on the first line, not on the whole paragraph, so that the number stands where
        // reading starts.
        DrawBadge(points, {TextColumn.X + BadgeRadius, y + text->Lines().front().height / 2});
        DrawBadge(points, OnPage(SpotOf(paragraph)));
      }
      y += text->Height() + ParagraphGap;
    }
  }

  void DrawTip(const Paragraph& tip) {
    const auto text = LayOut(tip.text, SmallSize, TipBox.Width - 2 * TipPadding);
    // Padding is kept at the sides only; the height of the text may use up the whole box.
    RequireRoom(tip, *text, TipBox.Height);
    Fill(TipBox, Cream);
    Write(*text, {TipBox.X + TipPadding, TipBox.Center().Y - text->Height() / 2}, Ink);
  }

 private:
  static void RequireRoom(const Paragraph& paragraph, const TextLayout& text, double room) {
    if (text.Height() > room) throw SourceError(paragraph.where, "the page has no room for this");
  }

  Point SpotOf(const Paragraph& paragraph) const {
    const auto spot = _screen.spots.find(paragraph.spot);
    if (spot == _screen.spots.end()) {
      throw SourceError(paragraph.where, fmt::format("the screen has no \"{}\"", paragraph.spot));
    }
    return spot->second;
  }

  // The smaller ratio shows the whole picture undistorted. One of 1000 by 600 pixels gets
  // min(0.624, 0.78) = 0.624 and is drawn 624 by 374.4 units large.
  double PictureScale() const {
    return std::min(PictureBox.Width / _screen.picture->Width(),
                    PictureBox.Height / _screen.picture->Height());
  }

  /// The picture is centred in its box.
  Point OnPage(Point pixel) const {
    // Measured from the centre of the picture, which lies on the centre of the box. For 1000 by
    // 600 pixels the top left pixel lands at x = 340 - 500 * 0.624 = 28 and y = 312 - 300 * 0.624
    // = 124.8.
    const Point middle = PictureBox.Center();
    return {middle.X + (pixel.X - _screen.picture->Width() / 2.0) * PictureScale(),
            middle.Y + (pixel.Y - _screen.picture->Height() / 2.0) * PictureScale()};
  }

  void DrawBadge(int number, Point center) {
    // The larger white disc goes first; what the red one leaves uncovered is the rim.
    FillCircle(center, BadgeRadius + BadgeRim, White);
    FillCircle(center, BadgeRadius, Red);
    const auto digit = LayOut(Bold(std::to_string(number)), SmallSize);
    Write(*digit, center - Point(digit->Width() / 2, digit->Height() / 2), White);
  }

  void Write(const TextLayout& text, Point corner, Color color) {
    // Cairo takes colour components from 0 to 1.
    Engine::DrawText(_context, text, corner.X, corner.Y, color.R / Color::Max, color.G / Color::Max,
                     color.B / Color::Max, 1);
  }

  void Fill(const Rect& area, Color color) {
    cairo_rectangle(_context, area.X, area.Y, area.Width, area.Height);
    FillPath(color);
  }

  void FillCircle(Point center, double radius, Color color) {
    cairo_arc(_context, center.X, center.Y, radius, 0, 2 * std::numbers::pi);
    FillPath(color);
  }

  void FillPath(Color color) {
    cairo_set_source_rgb(_context, color.R / Color::Max, color.G / Color::Max,
                         color.B / Color::Max);
    // Filling also clears the path. If it were kept, the next arc would be joined to it by a line.
    cairo_fill(_context);
  }

  cairo_t* _context;
  const Screen& _screen;
};

}  // namespace

std::shared_ptr<Engine::Texture> PaintPage(const Page& page, int number, const Screen& screen,
                                           int density) {
  const auto picture = std::make_shared<Engine::Texture>(PageWidth * density, PageHeight * density);
  PagePainter painter(*picture, density, screen);
  painter.DrawHeading(page.title, number);
  painter.DrawPicture();
  // After the picture, which would otherwise cover the badges that lie on it.
  painter.DrawParagraphs(page.paragraphs);
  painter.DrawTip(page.tip);
  return picture;
}

}  // namespace Guide

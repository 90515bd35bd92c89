/*
 * Turns lines, rectangles, ellipses and free paths into PDF content streams. ShapeElement::GetText
 * sets the frame for all of them: state and colours, line style, outline, then one operator that
 * paints. A shape supplies its path through AddOutline, and LineElement also changes the order of
 * state and colour. Coordinates are written as whole numbers, so the computed control points of
 * curves are rounded.
 */
#include "pdf/elements/shape_elements.h"

#include <cstdlib>

#include "base/numbers.h"

namespace Quillet {
namespace {

/// The whole number nearest to a point that is computed in single precision.
int Near(int from, float distance) {
  return RoundToInt(static_cast<float>(from) + distance);
}

void MoveTo(Lines& content, int x, int y) {
  content.Add("{} {} m", x, y);
}

void LineTo(Lines& content, int x, int y) {
  content.Add("{} {} l", x, y);
}

// Starts at the current point; the first two points pull the curve and the third is its end.
void CurveTo(Lines& content, int x1, int y1, int x2, int y2, int x3, int y3) {
  content.Add("{} {} {} {} {} {} c", x1, y1, x2, y2, x3, y3);
}

}  // namespace

ShapeElement::ShapeElement(int x, int y, PdfColor strokeColor, PdfColor fillColor,
                           PdfLineStyle lineStyle)
    : PdfElement(x, y), _lineStyle(lineStyle) {
  StrokeColor = std::move(strokeColor);
  FillColor = std::move(fillColor);
}

// Colours and line style come before the outline because PDF allows no such operators between the
// start of a path and its painting. AddOutline must therefore only build the path and leave the
// painting to this method.
std::string ShapeElement::GetText() const {
  Lines content;
  AddStateAndColors(content);
  content.Append(_lineStyle.GetText()).Append(LineFeed);
  AddOutline(content);
  // A fill alone gives `f`, both colours give `B`, and everything else is stroked with `S`, even
  // without a colour.
  const char* paint = !FillColor.IsColor() ? "S" : StrokeColor.IsColor() ? "B" : "f";
  return PlainStreamObject(ObjectId, content.Add("{}", paint).Add("Q").Take(), LineFeed);
}

// Opens the `q` that GetText closes with `Q`, so an override of AddStateAndColors has to call this
// exactly once. The translucency follows `q` and thus ends with the shape.
void ShapeElement::AddState(Lines& content) const {
  content.Add("q");
  if (!GState.empty()) content.Add("{}", GState);
}

void ShapeElement::AddStateAndColors(Lines& content) const {
  AddState(content);
  if (StrokeColor.IsColor()) content.Add("{}", StrokeColor.GetText(true));
  if (FillColor.IsColor()) content.Add("{}", FillColor.GetText(false));
}

LineElement::LineElement(int x, int y, int x1, int y1, int width, PredefinedLineStyle style,
                         PdfColor color)
    : ShapeElement(x, y, std::move(color), PdfColor::NoColor(), {width, style}),
      _coordX1(x1),
      _coordY1(y1) {}

void LineElement::AddStateAndColors(Lines& content) const {
  // Set before `q`, so the closing `Q` does not take the colour back.
  if (StrokeColor.IsColor()) content.Add("{}", StrokeColor.GetText(true));
  AddState(content);
}

void LineElement::AddOutline(Lines& content) const {
  MoveTo(content, CoordX, CoordY);
  LineTo(content, _coordX1, _coordY1);
}

RectangleElement::RectangleElement(int x1, int y1, int x2, int y2, PdfColor strokeColor,
                                   PdfColor fillColor, int lineWidth, PredefinedLineStyle style)
    : ShapeElement(x1, y1, std::move(strokeColor), std::move(fillColor), {lineWidth, style}),
      _coordX1(x2),
      _coordY1(y2) {
  // Half the line width is a whole division: corners 30 apart with a line of 3 give 31.
  Width = std::abs(x2 - x1) + lineWidth / 2;
  Height = std::abs(y2 - y1) + lineWidth / 2;
}

void RectangleElement::AddOutline(Lines& content) const {
  // The sizes keep their sign, so the corners may come in any order: from 10, 20 to 4, 50 this
  // writes "10 20 -6 30 re".
  content.Add("{} {} {} {} re", CoordX, CoordY, _coordX1 - CoordX, _coordY1 - CoordY);
}

RoundedRectElement::RoundedRectElement(int x, int y, int width, int height, int radiusX,
                                       int radiusY, PdfColor strokeColor, PdfColor fillColor,
                                       int lineWidth, PredefinedLineStyle style)
    : ShapeElement(x, y, std::move(strokeColor), std::move(fillColor), {lineWidth, style}),
      _radiusX(radiusX),
      _radiusY(radiusY) {
  Width = width;
  Height = height;
}

// Runs counterclockwise from the left end of the bottom edge, with a side and a corner curve in
// turn. The last curve ends on the starting point, so the path is closed without an `h`.
void RoundedRectElement::AddOutline(Lines& content) const {
  const int left = CoordX;
  const int bottom = CoordY;
  const int right = left + Width;
  const int top = bottom + Height;
  const float kx = static_cast<float>(_radiusX) * Kappa;
  const float ky = static_cast<float>(_radiusY) * Kappa;
  MoveTo(content, left + _radiusX, bottom);
  LineTo(content, right - _radiusX, bottom);
  CurveTo(content, Near(right, -kx), bottom, right, Near(bottom, ky), right, bottom + _radiusY);
  LineTo(content, right, top - _radiusY);
  CurveTo(content, right, Near(top, -ky), Near(right, -kx), top, right - _radiusX, top);
  LineTo(content, left + _radiusX, top);
  CurveTo(content, Near(left, kx), top, left, Near(top, -ky), left, top - _radiusY);
  LineTo(content, left, bottom + _radiusY);
  CurveTo(content, left, Near(bottom, ky), Near(left, kx), bottom, left + _radiusX, bottom);
}

CircleElement::CircleElement(int x, int y, int radiusX, int radiusY, PdfColor strokeColor,
                             PdfColor fillColor, int lineWidth, PredefinedLineStyle style)
    : ShapeElement(x, y, std::move(strokeColor), std::move(fillColor), {lineWidth, style}),
      _radiusX(radiusX),
      _radiusY(radiusY) {
  // The full diameter plus half a line: a radius of 20 with a line of 3 gives 41.
  Width = lineWidth / 2 + 2 * radiusX;
  Height = lineWidth / 2 + 2 * radiusY;
}

// Four quarter curves run clockwise from the top, each starting where the last one ended, and the
// final one returns to the top.
void CircleElement::AddOutline(Lines& content) const {
  const int x = CoordX;
  const int y = CoordY;
  const int left = x - _radiusX;
  const int right = x + _radiusX;
  const int top = y + _radiusY;
  const int bottom = y - _radiusY;
  const float kx = static_cast<float>(_radiusX) * Kappa;
  const float ky = static_cast<float>(_radiusY) * Kappa;
  MoveTo(content, x, top);
  // With a centre at x = 200 and a radius of 100, kx is about 55.23, so the control points lie at
  // 255 here and at 145 on the left side.
  CurveTo(content, Near(x, kx), top, right, Near(y, ky), right, y);
  CurveTo(content, right, Near(y, -ky), Near(x, kx), bottom, x, bottom);
  CurveTo(content, Near(x, -kx), bottom, left, Near(y, -ky), left, y);
  CurveTo(content, left, Near(y, ky), Near(x, -kx), top, x, top);
}

PathElement::PathElement(int startX, int startY, std::vector<PathSegment> segments,
                         PdfColor lineColor, int lineWidth, PredefinedLineStyle style,
                         PdfColor fillColor)
    : ShapeElement(startX, startY, std::move(lineColor), std::move(fillColor), {lineWidth, style}),
      _segments(std::move(segments)) {}

void PathElement::AddOutline(Lines& content) const {
  MoveTo(content, CoordX, CoordY);
  for (const PathSegment& to : _segments) {
    // A segment whose three points coincide, as the constructor with one point makes it, is
    // written as a line.
    if (to.IsStraight()) {
      LineTo(content, to.X1, to.Y1);
    } else {
      CurveTo(content, to.X1, to.Y1, to.X2, to.Y2, to.X3, to.Y3);
    }
  }
  // Joins the end to the start, so that a stroke covers that edge as well; a path without a fill
  // stays open.
  if (FillColor != PdfColor::NoColor()) content.Add("h");
}

}  // namespace Quillet

#pragma once

#include <vector>

#include "pdf/elements/pdf_element.h"
#include "pdf/pdf_line_style.h"

namespace Quillet {

/// An outline that is stroked, filled or both. One without either colour is stroked in the colour
/// that is in force on the page.
class ShapeElement : public PdfElement {
 public:
  std::string GetText() const override;

 protected:
  /// How far the control points of a curve that is a quarter of a unit circle lie from its ends.
  static constexpr float Kappa = 0.5522848f;

  ShapeElement(int x, int y, PdfColor strokeColor, PdfColor fillColor, PdfLineStyle lineStyle);

  virtual void AddOutline(Lines& content) const = 0;
  virtual void AddStateAndColors(Lines& content) const;
  void AddState(Lines& content) const;

 private:
  PdfLineStyle _lineStyle;
};

class LineElement : public ShapeElement {
 public:
  LineElement(int x, int y, int x1, int y1, int width, PredefinedLineStyle style, PdfColor color);
  LineElement(int x, int y, int x1, int y1, int width, PdfColor color)
      : LineElement(x, y, x1, y1, width, PredefinedLineStyle::Normal, std::move(color)) {}

  Ref<PdfElement> Clone() const override { return CopyOf(*this); }

 protected:
  void AddOutline(Lines& content) const override;
  /// A line's colour stays in force on the page after it.
  void AddStateAndColors(Lines& content) const override;

 private:
  int _coordX1;
  int _coordY1;
};

/// Between two opposite corners.
class RectangleElement : public ShapeElement {
 public:
  RectangleElement(int x1, int y1, int x2, int y2, PdfColor strokeColor, PdfColor fillColor,
                   int lineWidth, PredefinedLineStyle style = PredefinedLineStyle::Normal);

  Ref<PdfElement> Clone() const override { return CopyOf(*this); }

 protected:
  void AddOutline(Lines& content) const override;

 private:
  int _coordX1;
  int _coordY1;
};

/// From its lower left corner.
class RoundedRectElement : public ShapeElement {
 public:
  RoundedRectElement(int x, int y, int width, int height, int radiusX, int radiusY,
                     PdfColor strokeColor, PdfColor fillColor, int lineWidth,
                     PredefinedLineStyle style);

  Ref<PdfElement> Clone() const override { return CopyOf(*this); }

 protected:
  void AddOutline(Lines& content) const override;

 private:
  int _radiusX;
  int _radiusY;
};

/// An ellipse around its centre.
class CircleElement : public ShapeElement {
 public:
  CircleElement(int x, int y, int radiusX, int radiusY, PdfColor strokeColor, PdfColor fillColor,
                int lineWidth, PredefinedLineStyle style);

  Ref<PdfElement> Clone() const override { return CopyOf(*this); }

 protected:
  void AddOutline(Lines& content) const override;

 private:
  int _radiusX;
  int _radiusY;
};

/// A straight line to a point, or a cubic curve by two control points to the third.
struct PathSegment {
  PathSegment(int x, int y) : PathSegment(x, y, x, y, x, y) {}
  PathSegment(int x1, int y1, int x2, int y2, int x3, int y3)
      : X1(x1), Y1(y1), X2(x2), Y2(y2), X3(x3), Y3(y3) {}

  bool IsStraight() const { return X1 == X2 && X2 == X3 && Y1 == Y2 && Y2 == Y3; }

  int X1, Y1, X2, Y2, X3, Y3;
};

/// Closed when it has a fill colour.
class PathElement : public ShapeElement {
 public:
  PathElement(int startX, int startY, std::vector<PathSegment> segments, PdfColor lineColor,
              int lineWidth, PredefinedLineStyle style, PdfColor fillColor);

  int StartX() const { return CoordX; }
  int StartY() const { return CoordY; }
  const std::vector<PathSegment>& Segments() const { return _segments; }

  Ref<PdfElement> Clone() const override { return CopyOf(*this); }

 protected:
  void AddOutline(Lines& content) const override;

 private:
  std::vector<PathSegment> _segments;
};

}  // namespace Quillet

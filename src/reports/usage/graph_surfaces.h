#pragma once

#include "reports/usage/usage_graph.h"

namespace Quendry {

class CanvasSprite;
class PdfPrintPage;
class PrintPage;

// Each of these draws on something that must outlive it.

/// A white canvas, lettered in the dialogs' font.
class CanvasGraphSurface : public IGraphSurface {
 public:
  explicit CanvasGraphSurface(CanvasSprite& sprite) : _sprite(sprite) {}

  Size GetSize() const override;
  Size MeasureText(const std::string& text, int fontSize) override;
  void DrawText(const std::string& text, int fontSize, Color color, Point topLeft) override;
  void DrawLine(Point from, Point to, Color color) override;
  void FillRectangle(const Rect& rect, Color color) override;

 private:
  CanvasSprite& _sprite;
};

/// A page of the platform's print service, lettered in the dialogs' font.
class PrintGraphSurface : public IGraphSurface {
 public:
  explicit PrintGraphSurface(PrintPage& page) : _page(page) {}

  Size GetSize() const override;
  Size MeasureText(const std::string& text, int fontSize) override;
  void DrawText(const std::string& text, int fontSize, Color color, Point topLeft) override;
  void DrawLine(Point from, Point to, Color color) override;
  void FillRectangle(const Rect& rect, Color color) override;

 private:
  PrintPage& _page;
};

/// A PDF page, lettered in its current font.
class PdfGraphSurface : public IGraphSurface {
 public:
  explicit PdfGraphSurface(PdfPrintPage& page) : _page(page) {}

  Size GetSize() const override;
  Size MeasureText(const std::string& text, int fontSize) override;
  void DrawText(const std::string& text, int fontSize, Color color, Point topLeft) override;
  void DrawLine(Point from, Point to, Color color) override;
  void FillRectangle(const Rect& rect, Color color) override;

 private:
  PdfPrintPage& _page;
};

}  // namespace Quendry

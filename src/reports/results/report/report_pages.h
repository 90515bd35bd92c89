#pragma once

#include <memory>

#include "reports/print/pdf_print.h"

namespace Quendry {

class ResultItem;

/// What the first page of a report says above the items. Empty texts are left out.
struct ReportHeading {
  std::string Title;
  std::string Activity;
  std::string User;
  std::string Date;
  std::string Time;
  std::string TimeTaken;
  std::string Score;
  std::string Completed;
  /// The product's icon; may be null.
  std::shared_ptr<Engine::Texture> Icon;
};

/// The stationery of a report: it adds pages with their artwork as the items fill them.
class ReportPages {
 public:
  static constexpr Color DarkGray{80, 80, 80};
  static constexpr Color Gray{120, 120, 120};
  static constexpr Color LightGray{220, 220, 220};
  static constexpr Point FirstContentOrigin{53.75, 144.5};
  static constexpr double ContentWidth = 466.5;

  /// Adds the first page. The job must outlive this.
  ReportPages(PdfPrint& print, const ReportHeading& heading);

  PdfPrintPage& Page() { return _page; }
  /// The distance between two lines in the page's present font.
  double RowStep() const { return 1.4 * _page.LineHeight(); }

  // Both may move `y` to the top of a new page, which keeps the font size but neither font nor
  // colours. They never leave a page on which nothing has been drawn.

  void CheckForRoom(double& y, double heightNeeded);
  /// Also advances for an item that asks for a new page.
  void CheckForPageAdvance(const ResultItem& item, double& y, double heightNeeded);

 private:
  void Advance(double& y);
  void InitPage(bool first);
  void DrawHeading(const ReportHeading& heading);
  void DrawScore(const ReportHeading& heading);
  void DrawIcon(const Engine::Texture& icon);
  void DrawCentered(const std::string& text, double centerX, double top);
  void DrawAround(const std::string& text, Point center);

  PdfPrint& _print;
  PdfPrintPage _page;
};

}  // namespace Quendry

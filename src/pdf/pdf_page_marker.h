#pragma once

#include "pdf/fonts/pdf_abstract_font.h"
#include "pdf/pdf_color.h"

namespace Quillet {

enum class PredefinedMarkerStyle { Arabic = 1, Roman = 2 };

/// The page number that a document puts on every page when it is written.
struct PdfPageMarker {
  /// Small letters stand for thousands. Below 1 the text is empty.
  static std::string ArabicToRoman(int arabic);

  std::string GetMarker(int pgIndex, int pgNum) const;

  int CoordX = 0;
  int CoordY = 0;
  PredefinedMarkerStyle Style = PredefinedMarkerStyle::Arabic;
  Ref<PdfAbstractFont> FontType;
  int FontSize = 0;
  PdfColor FontColor = PdfColor::Black();
  /// "#n#" stands for the page's number and "#N#" for the number of pages.
  std::string Pattern = "Page #n# Of #N#";
};

}  // namespace Quillet

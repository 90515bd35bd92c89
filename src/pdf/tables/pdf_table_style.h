#pragma once

#include "pdf/fonts/pdf_abstract_font.h"
#include "pdf/pdf_color.h"

namespace Quillet {

class PdfTable;

enum class PredefinedVerticalAlignment { Top, Middle, Bottom };

/// Shared by `Ref` and told apart by identity: a cell gets a background of its own when its style
/// is another object than its row's.
struct PdfTableStyle {
  Ref<PdfAbstractFont> FontReference;
  int FontSize = 10;
  PdfColor FontColor = PdfColor::Black();
  PdfColor BgColor = PdfColor::White();
};

/// What all rows of a table have in common. They share it with the table that they were made for,
/// and keep it when a cut moves them to another.
struct PdfTableLook {
  /// The style of the next row. The header takes the first turn.
  Ref<PdfTableStyle> GetCurrentStyle() {
    IsAlternateStyle = !(IsAlternateStyle && AlternateRowStyle);
    return IsAlternateStyle ? RowStyle : AlternateRowStyle;
  }

  int BorderSize = 1;
  PdfColor BorderColor = PdfColor::Black();
  int CellPadding = 5;
  Ref<PdfTableStyle> RowStyle;
  /// May be empty.
  Ref<PdfTableStyle> AlternateRowStyle;
  bool IsAlternateStyle = false;
  Weak<PdfTable> Table = {};
};

}  // namespace Quillet

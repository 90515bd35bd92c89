#pragma once

#include "pdf/object_text.h"

namespace Quillet {

/// Solid, or dashed with dashes of 2, 4 or 6 points.
enum class PredefinedLineStyle { Normal, OutlinedSmall, Outlined, OutlinedBig };

struct PdfLineStyle {
  /// The operators that select the style, each on its line.
  std::string GetText() const {
    Lines lines;
    lines.Add("{} w", Width);
    if (const int dash = 2 * static_cast<int>(LineStyle)) lines.Add("[{0} {0}] 0 d", dash);
    return lines.Take();
  }

  int Width = 1;
  PredefinedLineStyle LineStyle = PredefinedLineStyle::Normal;
};

}  // namespace Quillet

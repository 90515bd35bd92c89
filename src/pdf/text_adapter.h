#pragma once

#include <string>
#include <string_view>

#include "pdf/collections.h"

namespace Quillet {

enum class PredefinedAlignment { Left, Right, Center };

/// How far right of the left edge something `width` wide starts in `room`.
int AlignmentOffset(PredefinedAlignment alignment, int room, int width);

namespace TextAdapter {

/// Two upper-case digits for each byte.
std::string HexFormatter(std::string_view bytes);

/// Escapes what cannot stand in a literal string. That includes CR, which readers would take as LF.
std::string CheckText(std::string_view bytes);

/// Escapes what cannot stand in a name.
std::string CheckName(std::string_view bytes);

/// How many lines fit; 0, which means no limit, when not even one does or a line has no height.
int MaxLines(int parHeight, int lineHeight);

/// Breaks `text` into lines at blanks and line ends, and leaves in it what `maxLines` cut off. A
/// word that is wider than a line is shortened.
ParagraphLineList FormatParagraph(std::string& text, int fontSize, const Ref<PdfAbstractFont>& font,
                                  int parWidth, int maxLines, int lineHeight,
                                  PredefinedAlignment parAlign = PredefinedAlignment::Left);

}  // namespace TextAdapter
}  // namespace Quillet

#include "reports/results/report/line_breaks.h"

#include <algorithm>

#include "base/strings.h"
#include "reports/print/pdf_print_page.h"

namespace Quendry {
namespace {

size_t NextCharacter(const std::string& text, size_t offset) {
  constexpr unsigned char ContinuationMask = 0xC0;
  constexpr unsigned char ContinuationByte = 0x80;
  do {
    ++offset;
  } while (offset < text.size() &&
           (static_cast<unsigned char>(text[offset]) & ContinuationMask) == ContinuationByte);
  return offset;
}

/// The length of the most whole characters of `word` that fit.
size_t FittingPart(const PdfPrintPage& page, const std::string& word, double maxWidth) {
  size_t length = 0;
  while (length < word.size()) {
    const size_t longer = NextCharacter(word, length);
    if (page.MeasureString(word.substr(0, longer)).Width > maxWidth) break;
    length = longer;
  }
  return length;
}

/// The length of the most whole words that fit, and at least of the first. A first word that is
/// too wide is cut where the line ends, unless not even its first character fits.
size_t FittingLength(const PdfPrintPage& page, const std::string& line, double maxWidth) {
  const auto endOfWord = [&line](size_t from) {
    return std::min(line.find(' ', line.find_first_not_of(' ', from)), line.size());
  };
  size_t length = endOfWord(0);
  const std::string firstWord = line.substr(0, length);
  if (page.MeasureString(firstWord).Width > maxWidth) {
    if (const size_t part = FittingPart(page, firstWord, maxWidth); part > 0) return part;
  }
  while (length < line.size()) {
    const size_t longer = endOfWord(length);
    if (page.MeasureString(line.substr(0, longer)).Width > maxWidth) break;
    length = longer;
  }
  return length;
}

}  // namespace

std::vector<std::string> BreakLines(const PdfPrintPage& page, std::string text, double maxWidth) {
  std::vector<std::string> lines;
  do {
    const std::string line = text.substr(0, text.find('\n'));
    const size_t length = FittingLength(page, line, maxWidth);
    lines.push_back(line.substr(0, length));
    text = Trim(Trim(line.substr(length)) + " " + Trim(text.substr(line.size())));
  } while (!text.empty());
  return lines;
}

}  // namespace Quendry

#include "reports/results/report/line_breaks.h"

#include <algorithm>

#include "base/strings.h"
#include "reports/print/pdf_print_page.h"

namespace Quendry {
namespace {

/// The length of the most whole words that fit, and at least of the first.
size_t FittingLength(const PdfPrintPage& page, const std::string& line, double maxWidth) {
  const auto endOfWord = [&line](size_t from) {
    return std::min(line.find(' ', line.find_first_not_of(' ', from)), line.size());
  };
  size_t length = endOfWord(0);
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

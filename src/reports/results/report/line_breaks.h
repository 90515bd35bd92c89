#pragma once

#include <string>
#include <vector>

namespace Quendry {

class PdfPrintPage;

/// Breaks a text at line feeds and blanks into at least one line, measured in the page's font. A
/// word wider than `maxWidth` starts a line of its own and is cut between characters wherever a
/// line is full; only where not even one character fits does it stay whole. What wraps off a line
/// runs on into the next one.
std::vector<std::string> BreakLines(const PdfPrintPage& page, std::string text, double maxWidth);

}  // namespace Quendry

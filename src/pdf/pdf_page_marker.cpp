/*
 * Makes the text of a page marker by putting the page's number and the page count, in Arabic or
 * Roman numerals, into a pattern.
 */
#include "pdf/pdf_page_marker.h"

#include "base/strings.h"

namespace Quillet {

std::string PdfPageMarker::ArabicToRoman(int arabic) {
  constexpr std::pair<int, const char*> kSymbols[] = {
      {1000000, "m"}, {900000, "cm"}, {500000, "d"}, {400000, "cd"}, {100000, "c"},
      {90000, "xc"},  {50000, "l"},   {40000, "xl"}, {10000, "x"},   {9000, "Mx"},
      {5000, "v"},    {4000, "Mv"},   {1000, "M"},   {900, "CM"},    {500, "D"},
      {400, "CD"},    {100, "C"},     {90, "XC"},    {50, "L"},      {40, "XL"},
      {10, "X"},      {9, "IX"},      {5, "V"},      {4, "IV"},      {1, "I"}};
  std::string roman;
  // The values descend and include pairs such as "CM", so taking the largest that fits is enough:
  // 1994 gives M, CM, XC and IV. Zero gives an empty text.
  for (const auto& [value, symbol] : kSymbols) {
    for (; arabic >= value; arabic -= value) roman += symbol;
  }
  return roman;
}

std::string PdfPageMarker::GetMarker(int pgIndex, int pgNum) const {
  const auto numeral = [this](int number) {
    return Style == PredefinedMarkerStyle::Roman ? ArabicToRoman(number) : std::to_string(number);
  };
  // With the pattern "#n#/#N#", page 2 of 10 gives "2/10", or "II/X" in Roman style.
  return Replace(Replace(Pattern, "#n#", numeral(pgIndex)), "#N#", numeral(pgNum));
}

}  // namespace Quillet

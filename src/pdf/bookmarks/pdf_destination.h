#pragma once

#include <fmt/format.h>

#include <string>

namespace Quillet {

enum class PdfDestinationType { None, Xyz, Fit, FitH, FitV, FitR };

/// The place on a page that a bookmark leads to, and how a reader shows it.
class PdfDestination {
 public:
  PdfDestination(PdfDestinationType type, std::string value)
      : _type(type), _value(std::move(value)) {}

  PdfDestinationType Type() const { return _type; }
  /// What follows the reference to the page.
  const std::string& GetDestinationValue() const { return _value; }

 private:
  PdfDestinationType _type;
  std::string _value;
};

namespace PdfDestinationFactory {

/// `zoom` is in percent; 0 keeps the reader's.
inline PdfDestination CreatePdfDestinationXyz(int left, int top, int zoom) {
  return {PdfDestinationType::Xyz, fmt::format("/XYZ {} {} {}", left, top, zoom / 100.0)};
}

inline PdfDestination CreatePdfDestinationFit() {
  return {PdfDestinationType::Fit, "/Fit"};
}

inline PdfDestination CreatePdfDestinationFitH(int top) {
  return {PdfDestinationType::FitH, fmt::format("/FitH {}", top)};
}

inline PdfDestination CreatePdfDestinationFitV(int left) {
  return {PdfDestinationType::FitV, fmt::format("/FitV {}", left)};
}

inline PdfDestination CreatePdfDestinationFitR(int left, int top, int bottom, int right) {
  return {PdfDestinationType::FitR, fmt::format("/FitR {} {} {} {}", left, bottom, right, top)};
}

}  // namespace PdfDestinationFactory
}  // namespace Quillet

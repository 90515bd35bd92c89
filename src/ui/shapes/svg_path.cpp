/*
 * Reads path text in two stages. The constructor cuts it into tokens of one command character and
 * the number characters after it; then `ReadNumbers` turns the latter into values and `Apply` adds
 * a move, line or curve to `_path`. `_current` carries the end of one command to the next, where
 * relative commands start from it, so their order matters.
 */
#include "ui/shapes/svg_path.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "base/numbers.h"
#include "base/strings.h"
#include "frame/logs/error.h"

namespace Quendry {
namespace {

// The largest `size_t`, so a plain `<` or `std::min` treats a mark that was not found as the
// farthest one.
constexpr size_t None = std::string_view::npos;
constexpr std::string_view NumberCharacters = "0123456789,-.Ee ";

/// What ended a number; its value goes into the log line of one that cannot be read.
enum class Cut { AtMinus = 1, AtSeparator = 2, AtEnd = 3 };

/// The minus sign that starts the next number, passing over the sign of an exponent.
size_t FindNextMinus(std::string_view text) {
  // The search starts at 1, since a minus at 0 is the number's own sign. In `1e-5-3` the one at 2
  // follows an e and is passed over; the result is 4.
  size_t minus = text.find('-', 1);
  while (minus != None && minus >= 2 && (text[minus - 1] == 'e' || text[minus - 1] == 'E')) {
    minus = text.find('-', minus + 1);
  }
  return minus;
}

size_t FindSeparator(std::string_view text) {
  const size_t comma = text.find(',');
  const size_t space = text.find(' ', 1);
  if (space == None) return comma;
  // When only a comma at 0 is found besides the space, it is passed over: `,3 4` gives 2, which
  // cuts off `,3`.
  return text.find(',', 1) == None ? space : std::min(comma, space);
}

double ReadNumber(std::string_view number, Cut cut, std::string_view list) {
  // A separator that is left at the start counts as nothing.
  if (const auto value = ParseDouble(Replace(number, ",", ""))) return *value;
  Error::WriteLine("SVGUtils.ParceNumbers {} error: {} : {}", static_cast<int>(cut), list, number);
  return 0;
}

std::vector<double> ReadNumbers(std::string_view text) {
  const std::string list = Trim(text);
  std::vector<double> numbers;
  // `10-5,3` gives 10, -5 and 3: a minus stays as the sign of the rest, whereas a separator is
  // dropped. The views point into `list`, which must outlive them.
  for (std::string_view rest = list; !rest.empty();) {
    const size_t minus = FindNextMinus(rest);
    const size_t separator = FindSeparator(rest);
    if (minus < separator) {
      numbers.push_back(ReadNumber(rest.substr(0, minus), Cut::AtMinus, list));
      rest.remove_prefix(minus);
    } else if (separator != None) {
      numbers.push_back(ReadNumber(rest.substr(0, separator), Cut::AtSeparator, list));
      rest.remove_prefix(separator + 1);
    } else {
      numbers.push_back(ReadNumber(rest, Cut::AtEnd, list));
      rest = {};
    }
    while (rest.starts_with(' ')) rest.remove_prefix(1);
  }
  return numbers;
}

double NumberAt(std::span<const double> numbers, size_t index) {
  if (index >= numbers.size()) throw std::invalid_argument("A path command lacks numbers");
  return numbers[index];
}

Point PointAt(std::span<const double> numbers, size_t index) {
  return {NumberAt(numbers, 2 * index), NumberAt(numbers, 2 * index + 1)};
}

}  // namespace

std::optional<BezierPathInfo> SvgPath::Parse(std::string_view text) {
  SvgPath reader(text);
  if (reader._path.Segments.empty() && reader._path.Start == Point::Zero) return std::nullopt;
  return std::move(reader._path);
}

SvgPath::SvgPath(std::string_view text) {
  const std::string trimmed = Trim(text);
  for (std::string_view rest = trimmed; !rest.empty();) {
    // `M0 0L10-5` gives `M0 0` and then `L10-5`. The search starts at 1, so each round takes at
    // least one character and the loop ends.
    const std::string_view token = rest.substr(0, rest.find_first_not_of(NumberCharacters, 1));
    Apply(token.front(), ReadNumbers(token.substr(1)));
    rest.remove_prefix(token.size());
  }

  // Compares whole parts only, so 10.2 and 10.9 count as the same place.
  const bool backAtStart = std::trunc(_current.X) == std::trunc(_path.Start.X) &&
                           std::trunc(_current.Y) == std::trunc(_path.Start.Y);
  if (_closesItself && backAtStart) Close();
}

void SvgPath::Apply(char command, std::span<const double> numbers) {
  const bool relative = command >= 'a' && command <= 'z';
  const Point origin = relative ? _current : Point::Zero;
  switch (command) {
    case 'm':
      if (++_relativeMoves > 1) _closesItself = false;
      [[fallthrough]];
    case 'M':
      MoveTo(origin + PointAt(numbers, 0));
      break;
    case 'l':
    case 'L':
      LineTo(origin + PointAt(numbers, 0));
      break;
    case 'h':
    case 'H':
      LineTo({origin.X + NumberAt(numbers, 0), _current.Y});
      break;
    case 'v':
    case 'V':
      LineTo({_current.X, origin.Y + NumberAt(numbers, 0)});
      break;
    case 'c':
    case 'C':
      CurveTo(origin, numbers);
      break;
    case 'z':
    case 'Z':
      Close();
      // A later move clears `IsClosed`, and this keeps the constructor from closing the path again
      // by itself.
      _closesItself = false;
      break;
    default:
      break;
  }
}

void SvgPath::MoveTo(Point point) {
  _path.IsClosed = false;
  _path.Start = _current = point;
  GrowBounds(point);
}

void SvgPath::LineTo(Point point) {
  _path.Segments.emplace_back(point);
  _current = point;
  GrowBounds(point);
}

void SvgPath::CurveTo(Point origin, std::span<const double> numbers) {
  _path.Segments.emplace_back(origin + PointAt(numbers, 0), origin + PointAt(numbers, 1),
                              origin + PointAt(numbers, 2));
  // Walks all pairs, so `_current` ends on the last one and the bounds take in the control points.
  // An odd count throws in `PointAt`.
  for (size_t index = 0; 2 * index < numbers.size(); ++index) {
    _current = origin + PointAt(numbers, index);
    GrowBounds(_current);
  }
}

void SvgPath::Close() {
  if (!_path.Segments.empty()) _path.IsClosed = true;
}

void SvgPath::GrowBounds(Point point) {
  if (std::isnan(point.X) || std::isnan(point.Y)) return;
  if (_path.Bounds.IsEmpty()) {
    _path.Bounds = Rect(point, Size(1));
  } else {
    _path.Bounds.Union(point);
  }
}

}  // namespace Quendry

#pragma once

#include <fmt/format.h>

#include <iterator>
#include <string>
#include <string_view>

#include "base/object.h"

/// The PDF writer. Coordinates are whole points, from the lower left corner of the page upward.
namespace Quillet {

using namespace Base;

inline constexpr std::string_view LineFeed = "\r\n";

class IWritable {
 public:
  virtual ~IWritable() = default;

  /// The text that stands in the file. Of an object with a binary stream, only its dictionary.
  virtual std::string GetText() const = 0;
};

/// Builds the text of an object or a content stream, line by line.
class Lines {
 public:
  /// Begins with an object's number and the opening of its dictionary.
  static Lines Dictionary(int objectId);

  template <class... Values>
  Lines& Add(fmt::format_string<Values...> format, Values&&... values) {
    fmt::format_to(std::back_inserter(_text), format, std::forward<Values>(values)...);
    return Append(LineFeed);
  }

  /// Adds no line end.
  Lines& Append(std::string_view text) {
    _text += text;
    return *this;
  }

  std::string Take() { return std::move(_text); }

  /// Closes what `Dictionary` opened, and takes the text.
  std::string EndObject() { return Add(">>").Add("endobj").Take(); }

 private:
  std::string _text;
};

/// An object whose stream is `content` as it stands. `afterContent` is not counted in its length.
std::string PlainStreamObject(int objectId, std::string_view content,
                              std::string_view afterContent);

/// An object whose stream is `content` in hexadecimal, so that the file stays ASCII.
std::string HexStreamObject(int objectId, std::string_view content);

/// The nine lines that name a font which every reader has.
std::string StandardFontObject(int objectId, int fontNumber, std::string_view fontName);

/// The four numbers of a matrix that turns clockwise by `degrees`.
std::string RotationMatrix(int degrees);

}  // namespace Quillet

#pragma once

#include <optional>
#include <string>

#include "data/tree/result_group.h"
#include "ui/values/color.h"

namespace Quendry {

/// Writes a table or a graph into a record, as an ordinary group that attributes mark, so that it
/// is stored and uploaded like any other.
class CustomResult {
 public:
  static constexpr const char* CustomTypeAttribute = "CustomType";

  /// Reads "rgb(r,g,b)" as an opaque colour; anything else gives `defaultColor`.
  static std::optional<Color> ColorFromString(const std::optional<std::string>& text,
                                              std::optional<Color> defaultColor);
  static std::string ColorToString(Color color);

  const Ref<ResultGroup>& Group() const { return _group; }

 protected:
  /// Adds a new group of the given type to `owner`.
  CustomResult(ResultGroup& owner, const std::string& type);

  /// Writes nothing for none.
  void SetColorAttribute(const std::string& attribute, std::optional<Color> color);

 private:
  Ref<ResultGroup> _group = Make<ResultGroup>();
};

}  // namespace Quendry

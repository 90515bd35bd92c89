#pragma once

namespace Quendry {

/// The role of an element that the Tab key can reach; see `View::OnTabFocus`.
class ITabStop {
 public:
  virtual ~ITabStop() = default;

  /// Whether it is active, visible and wants the focus.
  virtual bool AcceptsTabFocus() const = 0;
  /// Takes the keyboard focus; false when that was refused.
  virtual bool Focus() = 0;
};

}  // namespace Quendry

#pragma once

#include "base/object.h"

namespace Quendry {

class View;

/// What holds views: the window for top-level ones, and a view for those nested in it.
class IViewContainer {
 public:
  virtual ~IViewContainer() = default;

  /// Adopts the view, taking it from its old container first.
  virtual void AddView(const Ref<View>& view) = 0;
  virtual void RemoveView(const Ref<View>& view) = 0;
  /// Whether the view is a direct child.
  virtual bool ContainsView(const Ref<View>& view) const = 0;
  virtual double Width() const = 0;
  virtual double Height() const = 0;
  /// The z that puts a new view above the others. Modal dialogs stay above ordinary views.
  virtual int GetNextViewZ(bool modal) const = 0;
};

}  // namespace Quendry

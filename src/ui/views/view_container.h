#pragma once

namespace Quendry {

class View;

/// What holds views: the window, or another view.
class IViewContainer {
 public:
  virtual ~IViewContainer() = default;

  /// Takes the view from its present container, and links it to scanning and to the events.
  virtual void AddView(View& view) = 0;
  /// Unlinks the view. It stays alive, and on screen, until it is purged or added elsewhere.
  virtual void RemoveView(View& view) = 0;
  /// Whether the view is a direct child.
  virtual bool ContainsView(const View& view) const = 0;

  virtual double Width() const = 0;
  virtual double Height() const = 0;

  /// A z above every ordinary view; for a modal one, above every view and at least 10001.
  virtual int GetNextViewZ(bool modal) const = 0;
};

}  // namespace Quendry

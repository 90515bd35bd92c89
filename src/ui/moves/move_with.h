#pragma once

#include "frame/events/handlers.h"

namespace Quendry {

class NativeElement;

/// Keeps one element at an offset from another without making it a child. It lasts, with or without
/// a handle, until either is purged or `Kill` is called.
class MoveWith : public Object, public IPeriodical {
 public:
  void Init(NativeElement& follower, NativeElement& leader, int offsetX, int offsetY, int offsetZ);

  /// Places the follower now, which is how a changed offset takes effect at once.
  void Update();
  void PeriodicAction() override;
  void Kill();
  bool Destroyed() const override { return _killed; }

  int OffsetX = 0;
  int OffsetY = 0;
  int OffsetZ = 0;

 private:
  struct Position {
    int X = 0;
    int Y = 0;
    int Z = 0;

    bool operator==(const Position&) const = default;
  };

  static Position PositionOf(const NativeElement& element);

  Weak<NativeElement> _follower;
  Weak<NativeElement> _leader;
  Position _last;
  bool _killed = false;
};

}  // namespace Quendry

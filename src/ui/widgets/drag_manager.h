#pragma once

#include <vector>

#include "base/object.h"
#include "frame/events/command_info.h"
#include "ui/values/geometry.h"

namespace Quendry {

class NativeElement;
class NativeSprite;
class View;

/// An element that follows drags itself, once `KestroDragHandler::ConfigureNative` was called for
/// it. Points are in window coordinates.
class IDragTarget {
 public:
  virtual ~IDragTarget() = default;

  virtual void OnBeginDrag(Point point) = 0;
  virtual void OnDrag(Point point) = 0;
  virtual void OnEndDrag(Point point) = 0;
};

/// A place where a `DragManager`'s sprites can be dropped.
class IDropTarget {
 public:
  virtual ~IDropTarget() = default;

  /// Not read by the drag manager.
  virtual Rect ScanPlacementArea() const = 0;
  /// In window coordinates.
  virtual Rect DropArea() const = 0;
  virtual bool AcceptDrops() const = 0;
  /// The sprite is being dragged over it. True ends the drag, and leaves the sprite at `DragZ`.
  virtual bool HandleDrag(NativeSprite& drag) = 0;
  /// The sprite was released over it. True when it took the sprite.
  virtual bool HandleDrop(NativeSprite& drag) = 0;
};

/// Moves registered sprites with the pointer, offers them to drop targets, and sends them home when
/// none takes them. Sprites and targets are held weakly.
class DragManager : public Object {
 public:
  void Init(View& owner);

  Ref<View> Owner() const { return _owner.Lock(); }
  /// Queued on a sprite's view when the sprite has moved home.
  const CommandInfo& CommandReturn() const { return _commandReturn; }

  /// Makes the sprite draggable, with its present location as its home.
  void AddDrag(const Ref<NativeSprite>& drag);
  /// Where targets overlap, the one added first is asked.
  void AddDrop(const Ref<IDropTarget>& drop);
  void RemoveDrop(const Ref<IDropTarget>& drop);

  /// Empty, too, when the sprite was purged during its drag.
  Ref<NativeSprite> DragItem() const { return _dragItem.Live(); }
  void SetDragItem(const Ref<NativeSprite>& sprite);
  bool IsDragging() const { return static_cast<bool>(DragItem()); }

  int DragZ() const { return _dragZ; }
  void SetDragZ(int z) { _dragZ = z; }
  /// In layout units per 1/24 s. At 0 or less a sprite stays where it was released.
  int ReturnSpeed() const { return _returnSpeed; }
  void SetReturnSpeed(int speed) { _returnSpeed = speed; }
  /// Kept for the owner; dragging is not confined to it.
  const Rect& DragBounds() const { return _dragBounds; }
  void SetDragBounds(const Rect& bounds) { _dragBounds = bounds; }

  void BeginDrag(NativeElement& element, Point point);
  /// These two ignore every element but `DragItem`.
  void Drag(NativeElement& element, Point point);
  void EndDrag(NativeElement& element, Point point);
  /// Does nothing for a sprite without a home.
  void MoveBack(const Ref<NativeSprite>& drag, bool animate);

 private:
  struct Home {
    Weak<NativeSprite> sprite;
    Point location;
  };

  Ref<IDropTarget> FirstTargetTouching(const Rect& area) const;

  Weak<View> _owner;
  CommandInfo _commandReturn = CommandInfo::New();
  std::vector<Home> _homes;
  std::vector<Weak<IDropTarget>> _drops;
  Weak<NativeSprite> _dragItem;
  int _dragZ = 100000;
  int _returnSpeed = 20;
  Rect _dragBounds;
  Point _startPos;
  Point _startMouse;
  int _startZ = 0;
};

}  // namespace Quendry

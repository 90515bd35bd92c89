#pragma once

#include <vector>

#include "base/event.h"
#include "base/time_span.h"
#include "engine/graphics/image_graphic.h"
#include "ui/elements/native_object.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"

namespace Quendry {

class Animation;
class ScaleAnimation;
class UiPlacement;
class View;
class Window;

/// Something on screen: one graphic with a place, a size, a z among its siblings, children and
/// running animations. Coordinates are layout units from the parent's top-left corner.
///
/// Once it has been destroyed it stays callable: setters do nothing and getters answer zero,
/// transparent or empty.
class NativeElement : public NativeObject {
 public:
  /// Takes over the node of `graphic`, and is not yet attached to anything. Throws
  /// `std::invalid_argument` for an empty handle.
  void Init(Ref<Engine::Graphic> graphic);

  /// A white rectangle on a new node: the usual graphic of sprites and views.
  static Ref<Engine::ImageGraphic> CreateImage();

  /// Empty once the element is gone.
  Ref<Engine::Graphic> Native() const;
  /// The graphic when it is an image, else empty.
  Ref<Engine::ImageGraphic> NativeImage() const;

  /// The view that it belongs to; empty for what sits directly on the window.
  virtual Ref<View> Owner() const = 0;
  /// Empty once it is `Destroyed`, and for an element that never was in a window.
  Ref<Window> GetWindow() const;

  /// Hides it at once; it goes at the end of the frame, with everything under it.
  void Purge() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Place and size

  Point Location() const;
  /// Ends anchoring.
  void SetLocation(Point location);
  double X() const { return Location().X; }
  double Y() const { return Location().Y; }
  void Place(double x, double y) { SetLocation({x, y}); }
  void Place(double x, double y, int z);
  /// Shrinks it about its centre to suit `bounds`, and puts it there. No fit enlarges.
  void PlaceWithBounds(const Rect& bounds, int z, BoundsFit fit, BoundsJustify justify);
  /// Keeps its `anchorFrom` point at the parent's `anchorTo` point plus `anchorPoint`.
  void Anchor(Point anchorPoint, BoundsJustify anchorFrom, BoundsJustify anchorTo);

  /// The size it asks for, before scaling. -1 leaves the size to its graphic or its layout group,
  /// and is also what a picture answers that has not loaded yet.
  virtual double Width() const;
  virtual double Height() const;
  void SetWidth(double width);
  void SetHeight(double height);
  Size GetSize() const { return {Width(), Height()}; }
  void SetSize(Size size);
  Rect Bounds() const { return {Location(), GetSize()}; }
  void SetBounds(const Rect& bounds);

  /// The location summed up the chain of parents, without regard to scale or rotation.
  Point AbsoluteLocation() const;
  double AbsoluteX() const { return AbsoluteLocation().X; }
  double AbsoluteY() const { return AbsoluteLocation().Y; }
  /// The same, measured from the owning view.
  Point AbsoluteInView() const;
  double AbsoluteXInView() const { return AbsoluteInView().X; }
  double AbsoluteYInView() const { return AbsoluteInView().Y; }

  /// From its top-left to its bottom-right corner as they lie in the window, every scale and
  /// rotation included. The size is negative where it is mirrored or turned over.
  virtual Rect ActualBounds() const;
  /// The same for any node; `Rect::Empty` for none.
  static Rect WorldBounds(const Ref<Engine::Node>& node);
  /// From coordinates with the origin at the window's centre and y upward.
  static Point PositionToPoint(Point position);

  // Scale and rotation. A pivot is in fractions of the size from the bottom-left corner; a centre
  // is the same point in the element's own coordinates, converted with the size of that moment.

  /// Negative factors mirror.
  double ScaleX() const;
  double ScaleY() const;
  void SetScaleX(double scale);
  void SetScaleY(double scale);
  virtual void SetScale(double scale);
  /// The top-left corner by default.
  Point ScalePivot() const;
  void SetScalePivot(Point pivot);
  void SetScalePivot(BoundsJustify justify);
  Point ScaleCenter() const;
  void SetScaleCenter(Point center);
  /// Begins to scale both axes, and stops the previous `ScaleTo`.
  Ref<ScaleAnimation> ScaleTo(double scale, TimeSpan duration);

  /// Degrees, clockwise.
  double Rotate() const;
  void SetRotate(double degrees);
  /// The middle by default.
  Point RotatePivot() const;
  void SetRotatePivot(Point pivot);
  void SetRotatePivot(BoundsJustify justify);
  Point RotateCenter() const;
  void SetRotateCenter(Point center);

  /// Distorts its own graphic about the rotate pivot. Children and hit-testing are not affected.
  virtual void Skew(const Engine::Affine& matrix);

  // Tree and z order

  /// Larger is on top; siblings of equal z keep their order. Takes effect in the late pass.
  int Z() const { return _z; }
  void SetZ(int z);
  int AbsoluteZ() const;
  /// Has the children sorted again in the late pass.
  void UpdateZOrder() { _updateZ = true; }

  Ref<NativeElement> Parent() const { return _parent.Lock(); }
  /// Keeps its location, now measured in the new parent. Without a parent it stays on screen where
  /// it is. A parent that has already been destroyed takes the element with it.
  void SetParent(const Ref<NativeElement>& parent);
  /// Puts it directly on the window.
  void SetParent(Window& window);
  /// Hands it to a node that lays out its children: it no longer places itself, and with
  /// `useContentSizeFitter` takes its preferred size.
  void SetParent(const Ref<Engine::Node>& node, bool useContentSizeFitter);
  void EnableUiPlacement();
  void DisableUiPlacement(bool useContentSizeFitter);

  /// The parent's half of `SetParent`.
  void AddChild(const Ref<NativeElement>& child);
  void RemoveChild(const Ref<NativeElement>& child);
  /// A snapshot, bottom-most first; empty once it is `Destroyed`.
  std::vector<Ref<NativeElement>> ChildElements() const;
  std::vector<Ref<NativeElement>> ChildElementsReversed() const;

  // Appearance. Visibility, opacity and ignoring the mouse reach everything under it.

  /// False also when an ancestor is hidden. What is hidden takes no hits but still updates.
  virtual bool Visible() const;
  virtual void SetVisible(bool visible);
  /// Its own value, kept while it is hidden.
  virtual double Opacity() const { return _opacity; }
  virtual void SetOpacity(double opacity);
  /// True also when an ancestor ignores the mouse.
  bool IgnoreMouse() const;
  void SetIgnoreMouse(bool ignore);

  /// The tint of a picture, or the colour of a plain rectangle.
  Color BackColor() const;
  void SetBackColor(Color color);

  /// The colour and offset of an effect can be set only after it was first switched on.
  virtual bool Shadow() const;
  virtual void SetShadow(bool shadow);
  Color ShadowColor() const;
  void SetShadowColor(Color color);
  Point ShadowOffset() const;
  void SetShadowOffset(Point offset);

  bool Outline() const;
  void SetOutline(bool outline);
  Color OutlineColor() const;
  void SetOutlineColor(Color color);
  Point OutlineOffset() const;
  void SetOutlineOffset(Point offset);

  /// Scales and tints the pictures of this element and all under it for the screen, as they would
  /// show if it were not hidden, so that showing it later costs little. For a view that loads in
  /// steps: a frame that shows many new pictures at once is long.
  void PreparePictures() const;

  // Animations add and remove themselves, and are stepped by `Update`.

  void AddAnimation(Ref<Animation> animation);
  void RemoveAnimation(const Animation& animation);
  /// None of them completes.
  void StopAnimations();

  // Notifications. The events' first argument is this element; all are cleared on destruction.

  /// Has `OnBoundsChanged` called in the next late pass.
  void BoundsChanged() { _boundsChanged = true; }
  /// Comes after its making, and then at most once a frame after its place or size has changed.
  virtual void OnBoundsChanged();

  /// Sprites get window coordinates, views their own.
  virtual void OnMouseDown(Point mouse, int clicks);
  virtual void OnMouseUp(Point mouse);
  virtual void OnMouseEnter(Point mouse);
  virtual void OnMouseExit(Point mouse);
  virtual void OnMouseMove(Point mouse);

  Event<NativeElement&> BoundsChangeHandler;
  Event<NativeElement&, Point, int> MouseDown;
  Event<NativeElement&, Point> MouseUp;
  Event<NativeElement&, Point> MouseEnter;
  Event<NativeElement&, Point> MouseExit;
  Event<NativeElement&, Point> MouseMove;

 protected:
  /// Keeps it from being drawn and hit without touching `Visible`, `Opacity` or `IgnoreMouse`.
  void SetVeiled(bool veiled);

 private:
  /// What its location and z are counted from.
  Ref<NativeElement> ParentOrOwner() const;
  void ApplyAppearance();
  void SortChildren();

  Ref<Engine::Graphic> _graphic;
  Ref<UiPlacement> _uiPlacement;
  Weak<NativeElement> _parent;
  mutable Weak<Window> _window;
  std::vector<Ref<NativeElement>> _children;
  std::vector<Ref<Animation>> _animations;
  Weak<ScaleAnimation> _scaleTo;
  double _opacity = 1;
  int _z = 0;
  bool _visible = true;
  bool _veiled = false;
  bool _ignoreMouse = false;
  bool _hasShadow = false;
  bool _hasOutline = false;
  bool _boundsChanged = true;
  bool _updateZ = false;
};

}  // namespace Quendry

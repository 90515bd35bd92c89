#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "frame/events/handlers.h"
#include "ui/elements/loadable.h"
#include "ui/elements/native_element.h"
#include "ui/transitions/transition_type.h"
#include "ui/views/swipe.h"
#include "ui/views/view_container.h"

namespace Quendry {

class FontDef;
class NativeSprite;
class ScanGroup;
class Sound;
class SpriteResource;
class Transition;

/// A screen, a dialog or a pane: an element that holds sprites and further views, and clips them.
///
/// A view joins its container when it is made. In its first update it starts to `Load`, and is
/// neither drawn nor hit until that has ended. Then its entry transition, if any, plays, and after
/// that its main function runs. To hear commands or keys, a subclass also derives from the roles in
/// `handlers.h`; the container links it.
///
/// Purging a view does not purge what it holds one by one: those get only `OnDestroy`.
class View : public NativeElement, public IViewContainer, public IPeriodical, public ILoadable {
 public:
  /// Modal dialogs take a z above this.
  static constexpr int ModalBaseZ = 10000;

  void Init(IViewContainer& owner, const Rect& bounds);
  /// Centred in the owner.
  void Init(IViewContainer& owner, double width, double height);
  /// As large as the owner.
  void Init(IViewContainer& owner);
  /// As large as the picture, and centred in the owner.
  void Init(IViewContainer& owner, const Ref<SpriteResource>& backdrop);

  /// Tells the close listeners and leaves the container. A `Load` that still runs is stopped.
  void Purge() override;
  virtual void Close() { Purge(); }
  /// The listener is held weakly. It is not told when the view merely goes with an ancestor.
  void AddCloseListener(Weak<ICloseListener> listener);

  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void PeriodicAction() override {}

  /// Does nothing once the view has been purged.
  void QueueCommand(const CommandInfo& command, std::optional<TimeSpan> delay = std::nullopt) const;
  /// Comes from one of its buttons at the moment of the click, before the button's command.
  virtual void OnButtonClick() {}

  // What kind of view it is, for the window

  virtual bool IsModal() const { return false; }
  virtual bool IsAlert() const { return false; }
  virtual bool IsKeyboard() const { return false; }
  /// Tells the keyboard of a press, in window coordinates, that went to something else.
  virtual void OnPressElsewhere(Point /*mouse*/) {}
  /// Tells the top view that the program is being suspended or closed.
  virtual void OnSuspend() {}

  // Container and contents

  /// The container when it is a view; empty for a top-level view.
  Ref<View> Owner() const override;
  /// Empty once it has been removed.
  Ref<IViewContainer> ViewContainer() const { return _viewContainer.Lock(); }
  /// The view's half of a container's `AddView` and `RemoveView`.
  void SetViewContainer(const Ref<IViewContainer>& container);

  void AddView(View& view) override;
  void RemoveView(View& view) override;
  bool ContainsView(const View& view) const override;
  double Width() const override { return NativeElement::Width(); }
  double Height() const override { return NativeElement::Height(); }
  int GetNextViewZ(bool modal) const override;

  /// Becomes the sprite's parent and links it to the events. A new sprite does this by itself.
  void Add(const Ref<NativeSprite>& sprite);
  /// Takes the sprite out of the children, the scan group and the events.
  void Remove(const Ref<NativeSprite>& sprite);

  /// Direct children, bottom-most first.
  std::vector<Ref<NativeSprite>> GetSprites() const;
  std::vector<Ref<View>> GetViews() const;
  /// The top-most child view, followed down as far as there are any; empty without child views.
  Ref<View> TopView() const;

  /// What switch scanning steps through. Child views join it by themselves; controls are added by
  /// whoever makes them, in the order in which they are to be scanned.
  const Ref<ScanGroup>& Scanning() const { return _scanning; }

  /// False while a modal dialog lies above it. Its container keeps this.
  bool IsActive() const { return _isActive; }
  void SetIsActive(bool active) { _isActive = active; }
  /// These pass the change on to the child views.
  virtual void OnActivate();
  virtual void OnDeactivate();

  // Look

  const Ref<FontDef>& DefaultFont() const { return _defaultFont; }
  void SetDefaultFont(Ref<FontDef> font) { _defaultFont = std::move(font); }
  Color DefaultFontColor() const { return _defaultFontColor; }
  void SetDefaultFontColor(Color color) { _defaultFontColor = color; }

  /// A nine-sliced picture is stretched over the view; any other gives the view its size. An empty
  /// handle removes the picture.
  void SetBackground(const Ref<SpriteResource>& image);
  void SetClipping(const Ref<Engine::Graphic>& graphic, bool isClipped);

  // Layout. The rectangles are in the view's own coordinates.

  /// The inner area for content.
  const Rect& ClientBounds() const { return _clientBounds; }
  void SetClientBounds(const Rect& bounds);
  /// The part of it that every screen shows.
  Rect SafeBounds() const;
  /// The part of it that this screen shows.
  Rect VisibleBounds() const;

  void SetDirtyLayout() { _dirtyLayout = true; }
  /// Comes in the first late pass, even before loading has ended, and again after `SetDirtyLayout`
  /// here or in an ancestor. The area includes at least `SafeBounds`.
  virtual void OnLayoutView(const Rect& /*visibleBounds*/) {}

  /// Where a point of a scene (x to the right, y into the screen, z up) lies on the view.
  Point PerspectiveProjection(double x, double y, double z) const;
  /// The inverse for a known depth.
  void ReversePerspectiveProjection(double x2D, double y2D, double& x3D, double y3D,
                                    double& z3D) const;

  // Loading and starting

  /// Loads the loadables one by one and waits for the child views. An override awaits
  /// `View::Load()` at some point: what it makes before that is loaded with the rest, and after it
  /// all sizes are known. Whatever throws is logged, and the view is shown all the same.
  Routine Load() override;
  bool IsLoaded() const override { return _isLoaded; }
  /// True shows the view at once, and skips a loading pass that has not begun.
  void SetIsLoaded(bool loaded);
  /// The loadable is held weakly. Once the loading pass has begun it is loaded on the side, and the
  /// view does not wait for it.
  void AddLoadable(const Ref<ILoadable>& loadable);
  bool AreChildrenLoaded() const;
  /// Raised once, when loading has ended.
  Event<> PostLoadHandler;

  /// Runs once: after loading, after the entry transition, and after the owner's main function. It
  /// never runs once the view is purged, so it may capture `this`.
  void SetMainFunction(std::function<void()> mainFunction);

  /// Has the view enter with an effect once it has loaded; place it and give it its z first.
  /// `oldView` may be empty, and is purged by the end at the latest. A sound plays with the effect
  /// and gives it its length.
  void StartTransition(TransitionType type, TimeSpan duration);
  void StartTransition(TransitionType type, const Ref<View>& oldView, TimeSpan duration);
  void StartTransition(TransitionType type, const Ref<Sound>& sound);
  void StartTransition(TransitionType type, const Ref<View>& oldView, const Ref<Sound>& sound);
  const Ref<Transition>& GetTransition() const { return _transition; }
  bool IsTransitioning() const { return static_cast<bool>(_transition); }

  // Input. The window polls the pointer for views, in their own coordinates, whether or not a
  // sprite lies under it. These three pass it on to the child view there, and raise no events.

  void OnMouseDown(Point mouse, int clicks) override;
  void OnMouseUp(Point mouse) override;
  void OnMouseMove(Point mouse) override;

  struct MouseHandler {
    Ref<View> Handler;
    Point Local;
  };
  /// The top-most child view that is not transparent at the point.
  std::optional<MouseHandler> GetMouseHandler(Point mouse) const;
  /// True outside the view, while it loads, and where its background picture is clear and no child
  /// view covers it. Visibility plays no part.
  bool IsPointTransparent(Point point) const;

  /// All polled input then comes here. False when another element holds the capture.
  bool CaptureMouse();
  void ReleaseMouseCapture();

  /// A stroke in window coordinates. True consumes it, with its release.
  virtual bool OnGesture(const std::vector<Point>& gesture);
  virtual bool OnSwipe(SwipeDirection /*direction*/) { return false; }

  /// Focuses the next direct child after `current` that is a willing `ITabStop`, wrapping around.
  /// False when there is no other.
  virtual bool OnTabFocus(NativeElement& current, bool forward);

 private:
  Routine LoadToTheEnd();
  void RaisePostLoad();
  /// Starts or drops the transition as it is due; true while there still is one.
  bool AdvanceTransition();
  void PurgeTransition();
  bool IsOwnerStarting() const;
  void ResetScanningOnce();
  void LayoutView();
  Rect PartInside(const Rect& windowArea) const;
  bool IsBackgroundTransparent(Point point) const;

  Weak<IViewContainer> _viewContainer;
  Ref<ScanGroup> _scanning;
  Ref<FontDef> _defaultFont;
  Ref<Transition> _transition;
  std::vector<Weak<ICloseListener>> _closeListeners;
  std::vector<Weak<ILoadable>> _loadable;
  std::function<void()> _mainFunction;
  RoutineHandle _loading;
  Rect _clientBounds;
  Color _defaultFontColor;
  bool _isActive = false;
  bool _isLoaded = false;
  bool _loadablesTaken = false;
  bool _postLoadCalled = false;
  bool _dirtyLayout = true;
  bool _resetScanningOnStart = false;
};

}  // namespace Quendry

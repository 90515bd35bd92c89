// A view's making and end, its contents, and its layout.

#include "ui/views/view.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/image/texture.h"
#include "engine/scene/node.h"
#include "frame/events/event_manager.h"
#include "frame/logs/error.h"
#include "frame/scanning/scan_group.h"
#include "frame/window/window.h"
#include "resources/sprite_resource.h"
#include "ui/elements/native_sprite.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/values/engine_values.h"

namespace Quendry {
namespace {

// Keeps the order of ChildElements; a child of another kind casts to an empty handle and is left
// out.
template <class Kind>
std::vector<Ref<Kind>> ChildrenOfKind(const NativeElement& parent) {
  std::vector<Ref<Kind>> matches;
  for (const auto& child : parent.ChildElements()) {
    if (auto match = child.As<Kind>()) matches.push_back(std::move(match));
  }
  return matches;
}

// Empty while the view has no window, so callers test the result before they link or unlink
// anything.
Ref<EventManager> EventManagerOf(const View& view) {
  const auto window = view.GetWindow();
  return window ? window->GetEventManager() : nullptr;
}

Rect AreaOf(const IViewContainer& container) {
  return {container.Width(), container.Height()};
}

/// Layout units per unit of the perspective scene, at a depth.
double PerspectiveScale(double depth) {
  constexpr double UnitsAtFront = 10;
  constexpr double EyeDistance = 100;
  constexpr double DepthFactor = 5.75;
  // The scale shrinks with depth: 1000 / 100 = 10 at depth 0, and 1000 / 330, about 3.03, at depth
  // 40.
  return UnitsAtFront * EyeDistance / (EyeDistance + depth * DepthFactor);
}

}  // namespace

void View::Init(IViewContainer& owner, const Rect& bounds) {
  NativeElement::Init(CreateImage());
  SetVeiled(true);
  SceneObject()->SetClipsChildren(true);
  // The group must exist before owner.AddView below, because an owner that is a View passes
  // Scanning() on to its own group.
  _scanning = Make<ScanGroup>(this, ScanGroupStyle::Individually);
  SetBackColor(LookAndFeel::Colors::Background());
  _defaultFont = LookAndFeel::Fonts::DialogText();
  _defaultFontColor = LookAndFeel::Colors::TextAndCaptions::GetColor();
  owner.AddView(*this);
  _clientBounds = Rect(bounds.GetSize());
  SetBounds(bounds);
}

void View::Init(IViewContainer& owner, double width, double height) {
  Init(owner, RectUtils::Centered(width, height, AreaOf(owner)));
}

void View::Init(IViewContainer& owner) {
  Init(owner, AreaOf(owner));
}

void View::Init(IViewContainer& owner, const Ref<SpriteResource>& backdrop) {
  constexpr double SizeWithoutPicture = 10;
  // A provisional size, which SetBackground replaces when it gets a single picture without
  // borders; otherwise the view stays 10 by 10.
  Init(owner, SizeWithoutPicture, SizeWithoutPicture);
  SetBackground(backdrop);
  // The picture may have changed the size, so the client area is taken again and the view centred
  // a second time.
  _clientBounds = Rect(GetSize());
  PlacementUtils::PlaceCentered(*this, AreaOf(owner));
}

void View::Purge() {
  _loading.Stop();
  PurgeTransition();
  _scanning->Purge();
  if (ViewContainer()) {
    // The list is emptied before anyone is told, so a listener that purges the view again does not
    // set off a second round, and one that adds a listener does not disturb this loop.
    for (const auto& entry : std::exchange(_closeListeners, {})) {
      if (const auto listener = entry.Live()) listener->ViewClosing(*this);
    }
  }
  // A listener may have moved or purged the view.
  if (const auto container = ViewContainer()) container->RemoveView(*this);
  NativeElement::Purge();
  Window::UnloadAssets();
}

void View::AddCloseListener(Weak<ICloseListener> listener) {
  _closeListeners.push_back(std::move(listener));
}

// Repeats the stopping done in Purge, since a view that goes with an ancestor gets only this call.
// The main function is dropped because it may capture the view.
void View::OnDestroy() {
  NativeElement::OnDestroy();
  _loading.Stop();
  PurgeTransition();
  _scanning->Clear();
  _mainFunction = nullptr;
  PostLoadHandler.Clear();
}

void View::QueueCommand(const CommandInfo& command, std::optional<TimeSpan> delay) const {
  if (const auto window = GetWindow()) window->QueueCommand(command, delay);
}

Ref<View> View::Owner() const {
  return ViewContainer().As<View>();
}

void View::SetViewContainer(const Ref<IViewContainer>& container) {
  // Stored first because Owner() below reads it. With an empty container Owner() is empty too, and
  // the view loses its parent.
  _viewContainer = container;
  if (const auto window = container.As<Window>()) {
    SetParent(*window);
  } else {
    SetParent(Owner());
  }
}

void View::AddView(View& view) {
  // Leaving comes before joining: RemoveView clears the view's container, and would undo the new
  // link if it ran afterwards.
  if (const auto previous = view.ViewContainer()) previous->RemoveView(view);
  view.SetViewContainer(this);
  _scanning->Add(view.Scanning());
  if (const auto events = EventManagerOf(*this)) events->AddLink(&view);
}

void View::RemoveView(View& view) {
  view.SetViewContainer(nullptr);
  _scanning->Remove(view.Scanning());
  if (const auto events = EventManagerOf(*this)) events->RemoveLink(&view);
}

bool View::ContainsView(const View& view) const {
  return !Destroyed() && view.Parent() == this;
}

// With an ordinary view at z 3 and a modal one at 10001, the next ordinary view gets 4 and the
// next modal one 10002. Without any views the results are 1 and 10001.
int View::GetNextViewZ(bool modal) const {
  int highest = modal ? ModalBaseZ : 0;
  for (const auto& view : GetViews()) {
    if (modal || !view->IsModal()) highest = std::max(highest, view->Z());
  }
  return highest + 1;
}

void View::Add(const Ref<NativeSprite>& sprite) {
  if (!sprite) return;
  sprite->SetParent(this);
  if (const auto events = EventManagerOf(*this)) events->AddLink(sprite);
}

void View::Remove(const Ref<NativeSprite>& sprite) {
  if (!sprite) return;
  sprite->SetParent(nullptr);
  if (const auto scannable = sprite.As<IScannable>()) _scanning->Remove(scannable);
  if (const auto events = EventManagerOf(*this)) events->RemoveLink(sprite);
}

std::vector<Ref<NativeSprite>> View::GetSprites() const {
  return ChildrenOfKind<NativeSprite>(*this);
}

std::vector<Ref<View>> View::GetViews() const {
  return ChildrenOfKind<View>(*this);
}

Ref<View> View::TopView() const {
  Ref<View> top;
  for (const auto& view : GetViews()) {
    // On equal z the later child wins, which matches the bottom-most-first order of GetViews.
    if (!top || view->Z() >= top->Z()) top = view;
  }
  const Ref<View> deeper = top ? top->TopView() : nullptr;
  return deeper ? deeper : top;
}

void View::OnActivate() {
  for (const auto& view : GetViews()) {
    if (view->IsActive()) continue;
    // The child passes the change down to its own views before its flag is set, so IsActive() is
    // still false during the call. Children that are already active are skipped along with their
    // subtrees.
    view->OnActivate();
    view->SetIsActive(true);
  }
}

void View::OnDeactivate() {
  for (const auto& view : GetViews()) {
    if (!view->IsActive()) continue;
    view->OnDeactivate();
    view->SetIsActive(false);
  }
}

void View::SetBackground(const Ref<SpriteResource>& image) {
  const auto background = NativeImage();
  if (!background) return;
  if (!image) {
    background->SetTexture(nullptr);
    return;
  }

  SetBackColor(Colors::White);
  // Exactly one loaded picture is accepted; anything else is logged, and the current texture and
  // size stay.
  const std::vector<TexturePtr> pictures = image->SpritesSource();
  if (pictures.size() != 1 || !pictures.front()) {
    Error::WriteLine("View.SetBackground sprite length not 1... {}", image->FullPathname());
    return;
  }
  background->SetTexture(pictures.front());
  // The size is asked of the image, so the texture has to be set before this. A picture with
  // borders leaves the view's size alone.
  if (pictures.front()->Borders().IsEmpty()) SetSize(ToSize(background->NaturalSize()));
}

void View::SetClipping(const Ref<Engine::Graphic>& graphic, bool isClipped) {
  if (graphic) graphic->SetClipped(isClipped);
}

void View::SetClientBounds(const Rect& bounds) {
  // A negative left or top edge moves to 0 while the opposite edge stays: X -10 with width 50
  // becomes X 0 with width 40, given a view at least that wide.
  const double x = std::max(0.0, bounds.X);
  const double y = std::max(0.0, bounds.Y);
  _clientBounds = {x, y, std::min(Width(), bounds.Right() - x),
                   std::min(Height(), bounds.Bottom() - y)};
}

Rect View::SafeBounds() const {
  return PartInside(Window::SafeBounds());
}

Rect View::VisibleBounds() const {
  const auto window = GetWindow();
  return window ? PartInside(window->VisibleBounds()) : Rect(GetSize());
}

// Cuts in window coordinates, then shifts back. A 200 by 100 view at (100, 50) in a window area of
// 250 by 400 from the origin gives (0, 0, 150, 100). Without overlap the result is `Empty`, which
// the finite shift leaves unchanged.
Rect View::PartInside(const Rect& windowArea) const {
  const Point origin = AbsoluteLocation();
  Rect part(origin, GetSize());
  part.Intersect(windowArea);
  return part.OffsetRect(-origin.X, -origin.Y);
}

void View::LateUpdate() {
  // The layout comes first, so that the children it makes are sorted before they are drawn.
  if (_dirtyLayout) LayoutView();
  NativeElement::LateUpdate();
}

void View::LayoutView() {
  if (Destroyed()) return;
  // An `Empty` part adds nothing to the union, so the area is `Empty` only when both parts are.
  const Rect area = Rect::Union(VisibleBounds(), SafeBounds());
  // A view that waits off screen must not lay itself out with infinities.
  Guarded([&] { OnLayoutView(area.IsEmpty() ? Rect(GetSize()) : area); });
  // Cleared after the callback, so a SetDirtyLayout call made inside OnLayoutView does not cause
  // another pass.
  _dirtyLayout = false;
  // Children follow their parent, so they see the sizes it has just given them, and are laid out
  // whether or not their own flag is set.
  for (const auto& view : GetViews()) view->LayoutView();
}

Point View::PerspectiveProjection(double x, double y, double z) const {
  const double scale = PerspectiveScale(y);
  // The scene's origin falls on the view's centre, and z is subtracted because y runs downward. In
  // an 800 by 600 view, x 10 and z 5 at depth 0 give (500, 250).
  return {Width() / 2 + x * scale, Height() / 2 - z * scale};
}

void View::ReversePerspectiveProjection(double x2D, double y2D, double& x3D, double y3D,
                                        double& z3D) const {
  // The depth has to be supplied, as a point on the view fits a different x and z at each depth.
  // At depth 0, (500, 250) in an 800 by 600 view gives back x 10 and z 5.
  const double scale = PerspectiveScale(y3D);
  x3D = (x2D - Width() / 2) / scale;
  z3D = (Height() / 2 - y2D) / scale;
}

}  // namespace Quendry

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/object.h"
#include "base/routine_scheduler.h"
#include "base/time_span.h"
#include "engine/geometry.h"

namespace Engine {

class BehaviourList;
class Input;
class LayoutQueue;
class Node;
class Renderer;
class Selection;
class Texture;

/// The size for which the screens are laid out, in layout units.
inline constexpr Vector2 ReferenceSize{1368, 768};

/// Owns every live node, and maps their coordinates onto the screen. One exists at a time; the host
/// makes it.
///
/// Scene coordinates are layout units from the top-left corner of the root, which always has the
/// reference size. The root's height fills the screen and its width is centred on it, so the screen
/// may show more or less than the root's width.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// Throws when there is none.
  static Scene& Current();
  static bool Exists();

  const Ref<Node>& Root() const { return _root; }
  Input& GetInput() { return *_input; }
  Selection& GetSelection() { return *_selection; }
  /// The routines that the frame loop steps.
  RoutineScheduler& Routines() { return _routines; }

  /// The colour behind everything, over the whole screen.
  Rgba Background() const { return _background; }
  void SetBackground(Rgba color) { _background = color; }

  /// In pixels.
  int ScreenWidth() const { return _screenWidth; }
  int ScreenHeight() const { return _screenHeight; }
  void SetScreenSize(int width, int height);
  /// Screen pixels per layout unit.
  double PixelsPerUnit() const;
  /// What the screen shows, in scene coordinates.
  Box CanvasBounds() const;
  Affine SceneToScreen() const;
  Vector2 ScreenToScene(Vector2 pixel) const;

  /// The node of the top-most graphic that takes the pointer at a scene point, or empty. Alpha is
  /// not tested.
  Ref<Node> HitTest(Vector2 point) const;

  /// Asks for a frame at `time` on the frame clock, for something that is due then although nothing
  /// moves before it. The earliest wish of a frame holds for the wait after that frame only, so
  /// whoever still waits asks again in every frame.
  void RequestFrameAt(TimeSpan time);

  /// Carries out the layout that nodes are waiting for.
  void UpdateLayout();

  /// A new, opaque picture of the screen as it would be drawn now, pending layout included. At the
  /// end of a frame that is the frame just drawn. It may be called any number of times.
  std::shared_ptr<Texture> Capture();
  /// The same for a block of the screen's pixels.
  std::shared_ptr<Texture> Capture(const PixelBox& area);
  /// Scales and tints the pictures of `node` and its subtree, pending layout included, as they
  /// would be drawn now if the node itself were opaque. When it shows, drawing them costs little.
  /// Nothing is drawn.
  void PreparePictures(const Node& node);

  /// Every node that has not been destroyed, oldest first.
  const std::vector<Ref<Node>>& Nodes() const { return _nodes; }

  /// Stops every routine and destroys every node now, the root included. Only for the end of a run.
  void DestroyAll();

 private:
  friend class FrameLoop;
  friend class Node;

  void DestroyMarked();

  std::unique_ptr<BehaviourList> _behaviours;
  std::unique_ptr<LayoutQueue> _layout;
  std::unique_ptr<Input> _input;
  std::unique_ptr<Selection> _selection;
  std::unique_ptr<Renderer> _renderer;
  RoutineScheduler _routines;
  std::vector<Ref<Node>> _nodes;
  std::vector<Ref<Node>> _marked;
  Ref<Node> _root;
  std::optional<TimeSpan> _frameWanted;
  Rgba _background = Rgba::Black();
  int _screenWidth = static_cast<int>(ReferenceSize.x);
  int _screenHeight = static_cast<int>(ReferenceSize.y);
};

}  // namespace Engine

/*
 * Drives a scene one frame at a time and reports whether more frames are wanted soon. Input and
 * services are read first, so the callbacks work on fresh data; what they change is then laid out
 * and drawn. Marked nodes go last and so stay whole for the entire frame.
 */
#include "engine/scene/frame_loop.h"

#include "base/clock.h"
#include "base/log.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/input/pointer_router.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour_list.h"
#include "engine/scene/node.h"
#include "engine/scene/polled_service.h"
#include "engine/scene/scene.h"

namespace Engine {

FrameLoop::FrameLoop(Scene& scene, Host& host)
    : _scene(scene), _host(host), _pointer(std::make_unique<PointerRouter>(scene)) {}

FrameLoop::~FrameLoop() = default;

FrameOutcome FrameLoop::RunFrame() {
  BehaviourList& behaviours = *_scene._behaviours;
  RoutineScheduler& routines = _scene.Routines();

  const TimeSpan now = Clock::BeginFrame();
  // Cleared before any callback runs, so that requests made during this frame reach the outcome
  // below.
  _scene._frameWanted.reset();
  routines.BeginFrame();
  const bool hasInput = _scene.GetInput().BeginFrame();
  const bool servicesBusy = PolledService::PollAll();

  behaviours.StartNew();
  _pointer->Dispatch(now);
  behaviours.Update();
  routines.Resume();
  behaviours.LateUpdate();
  Guarded([this] { _scene.UpdateLayout(); });

  const std::vector<PixelBox> redrawn = Draw();
  routines.ResumeEndOfFrame();
  // The list is also empty when the host gave no buffer or drawing threw; nothing is presented
  // then.
  if (!redrawn.empty()) _host.Present(redrawn);
  _scene.DestroyMarked();

  return {.working = hasInput || servicesBusy || routines.RunningCount() > 0,
          .drawn = !redrawn.empty(),
          .wanted = _scene._frameWanted};
}

std::vector<PixelBox> FrameLoop::Draw() {
  std::vector<PixelBox> redrawn;
  if (const std::optional<FrameBuffer> target = _host.AcquireFrameBuffer()) {
    Guarded([&] { redrawn = _scene._renderer->Draw(_scene, *target); });
  }
  return redrawn;
}

void FrameLoop::Shutdown() {
  // Walks a copy, since `OnDisable` may change the root's component list.
  for (const Ref<Component>& component : std::vector(_scene.Root()->Components())) {
    component->SetEnabled(false);
  }
  _scene.DestroyAll();
}

}  // namespace Engine

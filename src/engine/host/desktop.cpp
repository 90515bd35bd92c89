#include "engine/host/desktop.h"

#include <fmt/format.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

#include "base/clock.h"
#include "base/files.h"
#include "base/paths.h"
#include "engine/audio/audio_output.h"
#include "engine/host/data_folder_lock.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/sdl_host.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/system/crash_reports.h"

namespace Engine {
namespace {

/// Pictures, sounds and captured screens are larger than this.
constexpr int LargeBlockBytes = 128 << 10;

/// Gives every large block its own mapping, which goes back to the system when it is freed. Left to
/// itself, the allocator raises that threshold after each large block freed, keeps the next ones in
/// its heap, and then holds on to the free space of the screens that have closed.
void ReturnLargeBlocks() {
  mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
}

void RunFrames(SdlHost& host, Scene& scene, FrameLoop& loop, const DesktopProbe& probe) {
  FramePacer pacer;
  while (host.PumpEvents(scene)) {
    const TimeSpan start = Clock::Elapsed();
    const FrameOutcome outcome = loop.RunFrame();
    if (probe.afterFrame && !probe.afterFrame(Clock::Elapsed() - start)) return;

    const FramePacer::Next next = pacer.After(start, outcome);
    const TimeSpan rest = next.at - Clock::Elapsed();
    if (next.wakesOnInput) {
      host.WaitForEvent(rest);
    } else {
      std::this_thread::sleep_for(std::chrono::duration<double>(rest.TotalSeconds()));
    }
  }
}

void Run(const std::string& title, const std::function<void(Scene&)>& populate,
         const DesktopProbe& probe) {
  if (!Files::IsFolder(Paths::Content())) {
    throw std::runtime_error("The content folder is missing: " + Paths::Content().string());
  }
  const DataFolderLock lock(Paths::Data());
  CrashReports::Install();
  ReturnLargeBlocks();
  const std::unique_ptr<SdlHost> host =
      probe.makeHost ? probe.makeHost(title) : std::make_unique<SdlHost>(title);
  const std::shared_ptr<AudioOutput> soundCard = AudioOutput::Open();
  Scene scene;
  FrameLoop loop(scene, *host);
  populate(scene);
  RunFrames(*host, scene, loop, probe);
  loop.Shutdown();
}

}  // namespace

int RunOnDesktop(const std::string& title, const std::function<void(Scene&)>& populate,
                 const DesktopProbe& probe) {
  try {
    Run(title, populate, probe);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", title, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace Engine

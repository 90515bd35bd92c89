/*
 * Loads the video module with `dlopen` on the first call to `OpenVideo`, and turns a failed load
 * or a null decoder into an exception.
 */
#include "engine/video/video_module.h"

#include <dlfcn.h>

#include <stdexcept>

#include "base/files.h"
#include "base/paths.h"

namespace Engine {
namespace {

constexpr const char* ModuleName = "veskora_video.so";

/// Beside the program in a build, and in `lib/veskora` once it is installed.
std::filesystem::path ModuleFile() {
  const std::filesystem::path built = Paths::Program() / ModuleName;
  return Files::IsFile(built) ? built : Paths::Program().parent_path() / "lib/veskora" / ModuleName;
}

OpenVideoDecoderFunction* LoadModule() {
  void* module = dlopen(ModuleFile().c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = module ? dlsym(module, OpenVideoDecoderName) : nullptr;
  // `dlerror` gives the reason for whichever step failed, the library or the symbol.
  if (!entry) throw std::runtime_error(dlerror());
  return reinterpret_cast<OpenVideoDecoderFunction*>(entry);
}

}  // namespace

std::unique_ptr<VideoDecoder> OpenVideo(const std::string& url,
                                        const std::atomic<bool>& cancelled) {
  // The static is initialised once, even with several threads calling. If `LoadModule` throws, it
  // stays unset and the next call tries again.
  static OpenVideoDecoderFunction* const open = LoadModule();
  std::unique_ptr<VideoDecoder> decoder(open(url.c_str(), &cancelled));
  if (!decoder) throw std::runtime_error("no playable video");
  return decoder;
}

}  // namespace Engine

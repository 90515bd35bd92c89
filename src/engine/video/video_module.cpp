#include "engine/video/video_module.h"

#include <dlfcn.h>

#include <stdexcept>

#include "base/paths.h"

namespace Engine {
namespace {

constexpr const char* ModuleName = "veskora_video.so";

OpenVideoDecoderFunction* LoadModule() {
  void* module = dlopen((Paths::Program() / ModuleName).c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = module ? dlsym(module, OpenVideoDecoderName) : nullptr;
  if (!entry) throw std::runtime_error(dlerror());
  return reinterpret_cast<OpenVideoDecoderFunction*>(entry);
}

}  // namespace

std::unique_ptr<VideoDecoder> OpenVideo(const std::string& url,
                                        const std::atomic<bool>& cancelled) {
  static OpenVideoDecoderFunction* const open = LoadModule();
  std::unique_ptr<VideoDecoder> decoder(open(url.c_str(), &cancelled));
  if (!decoder) throw std::runtime_error("no playable video");
  return decoder;
}

}  // namespace Engine

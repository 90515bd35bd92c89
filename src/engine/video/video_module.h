#pragma once

#include <memory>
#include <string>

#include "engine/video/video_decoder.h"

namespace Engine {

/// Opens a video with the video module, which is loaded from the program's folder on first use and
/// stays loaded. It blocks, and may be called on any thread. Throws `std::runtime_error`, with the
/// reason, when the module is missing or the video cannot be played.
std::unique_ptr<VideoDecoder> OpenVideo(const std::string& url, const std::atomic<bool>& cancelled);

}  // namespace Engine

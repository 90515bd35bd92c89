#pragma once

#include <filesystem>
#include <memory>

namespace Engine {

class AudioClip;

/// The clip of an MP3 or WAV file; null, without logging, when it is missing or undecodable. All
/// who ask for a file share one clip, for as long as one of them holds it and the file is
/// unchanged.
std::shared_ptr<AudioClip> LoadAudioClip(const std::filesystem::path& file);

}  // namespace Engine

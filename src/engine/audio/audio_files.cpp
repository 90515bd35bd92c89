/*
 * Shares decoded clips by path through weak pointers, so the map keeps no clip alive. A file is
 * decoded again once its last holder is gone or its time or size has changed.
 */
#include "engine/audio/audio_files.h"

#include <map>

#include "base/files.h"
#include "base/log.h"
#include "engine/audio/audio_decoding.h"

namespace Engine {
namespace {

struct SharedClip {
  std::weak_ptr<AudioClip> Clip;
  std::filesystem::file_time_type WrittenAt;
  std::uintmax_t FileSize = 0;
};

}  // namespace

std::shared_ptr<AudioClip> LoadAudioClip(const std::filesystem::path& file) {
  static std::map<std::string, SharedClip> clips;
  std::erase_if(clips, [](const auto& entry) { return entry.second.Clip.expired(); });

  std::error_code error;
  const std::uintmax_t fileSize = std::filesystem::file_size(file, error);
  if (error) return nullptr;
  const auto writtenAt = std::filesystem::last_write_time(file, error);

  SharedClip& shared = clips[file.native()];
  std::shared_ptr<AudioClip> clip = shared.Clip.lock();
  if (clip && shared.WrittenAt == writtenAt && shared.FileSize == fileSize) return clip;

  if (!Guarded([&] { clip = DecodeAudio(Files::Read(file)); })) return nullptr;
  // Holders of an outdated clip keep theirs. A null clip stored here counts as expired, so the
  // next call drops it and tries again.
  shared = {clip, writtenAt, fileSize};
  return clip;
}

}  // namespace Engine

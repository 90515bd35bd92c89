/*
 * Describes a recording and fetches its clip: AudioSource asks the resource file, which may try a
 * localised recording first, or reads straight from the device when there is no file.
 */
#include "resources/sound_resource.h"

#include "engine/audio/audio_files.h"
#include "resources/resource_file.h"

namespace Quendry {

void SoundResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
                         SoundType type) {
  Resource::Init(std::move(file), folder, name);
  _type = type;
}

void SoundResource::Init(std::string_view path, SoundType type) {
  Init(nullptr, "", path, type);
}

AudioClipPtr SoundResource::AudioSource() const {
  constexpr std::string_view FileScheme = "file:";

  if (File()) return File()->GetSound(*this);
  if (Filename().empty()) return nullptr;
  std::string_view path = FullPathname();
  // The scheme is cut to leave a plain path: "file:/a.ogg" becomes "/a.ogg", while other addresses
  // pass unchanged.
  if (path.starts_with(FileScheme)) path.remove_prefix(FileScheme.size());
  return Engine::LoadAudioClip(path);
}

void SpeechResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
                          Ref<TextResource> text) {
  SoundResource::Init(std::move(file), folder, name, SoundType::Speech);
  _text = std::move(text);
}

}  // namespace Quendry

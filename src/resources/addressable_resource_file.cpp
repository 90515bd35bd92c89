#include "resources/addressable_resource_file.h"

#include <stdexcept>

#include "engine/assets/bundles.h"
#include "engine/audio/audio_files.h"
#include "resources/sound_resource.h"
#include "resources/sprite_resource.h"

namespace Quendry {
namespace {

[[noreturn]] void ThrowNeedsRoutine(const Resource& resource) {
  throw std::logic_error("Not implemented: only a routine can load " + resource.ToString());
}

}  // namespace

void AddressableResourceFile::Init(std::string_view path) {
  ResourceFile::Init(path);
}

Routine AddressableResourceFile::GetBitmap(Ref<SpriteResource> resource,
                                           OnGetBitmapDelegate result) {
  co_await GetSprite(std::move(resource), std::move(result));
}

Routine AddressableResourceFile::GetSprite(Ref<SpriteResource> resource,
                                           OnGetSpriteDelegate result) {
  TexturePtr sprite;
  co_await Engine::Bundles::LoadTexture(resource->FullPathname(),
                                        [&](TexturePtr loaded) { sprite = std::move(loaded); });
  if (result) result(std::move(sprite));
}

Routine AddressableResourceFile::GetSprites(Ref<SpriteResource> resource,
                                            OnGetSpritesDelegate result) {
  std::vector<TexturePtr> sprites;
  co_await GetSprite(std::move(resource), [&](TexturePtr loaded) {
    if (loaded) sprites.push_back(std::move(loaded));
  });
  if (result) result(std::move(sprites));
}

Routine AddressableResourceFile::GetSound(Ref<SoundResource> resource, OnGetSoundDelegate result) {
  AudioClipPtr clip;
  co_await Engine::Bundles::Locate(resource->FullPathname(), Engine::AssetKind::Sound,
                                   [&](std::optional<std::filesystem::path> file) {
                                     if (file) clip = Engine::LoadAudioClip(*file);
                                   });
  if (result) result(std::move(clip));
}

Routine AddressableResourceFile::GetXml(Ref<Resource> resource, OnGetXmlDelegate result) {
  XmlDocument document;
  co_await Engine::Bundles::LoadBytes(resource->FullPathname(),
                                      [&](std::optional<std::string> bytes) {
                                        if (bytes) document = ParseXml(*resource, *bytes);
                                      });
  if (!document) LogXmlNotLoaded(*resource);
  if (result) result(std::move(document));
}

bool AddressableResourceFile::VerifyResourceExists(const Resource& resource) {
  return Engine::Bundles::Contains(resource.FullPathname());
}

TexturePtr AddressableResourceFile::GetBitmap(const SpriteResource& resource) {
  ThrowNeedsRoutine(resource);
}

TexturePtr AddressableResourceFile::GetSprite(const SpriteResource& resource) {
  ThrowNeedsRoutine(resource);
}

std::vector<TexturePtr> AddressableResourceFile::GetSprites(const SpriteResource& resource) {
  ThrowNeedsRoutine(resource);
}

AudioClipPtr AddressableResourceFile::GetSound(const SoundResource& resource) {
  ThrowNeedsRoutine(resource);
}

XmlDocument AddressableResourceFile::GetXml(const Resource& resource) {
  ThrowNeedsRoutine(resource);
}

}  // namespace Quendry

/*
 * Serves pictures, sounds, videos, fonts, bytes and XML from the built-in assets, looked up by a
 * descriptor's asset path. Init must run before descriptors are made for this file, because they
 * put its folder in front of their paths. Sprites and sounds are sought first in the localization,
 * through a fresh descriptor made for that file, and then among the file's own assets.
 */
#include "resources/resource_file.h"

#include <algorithm>

#include "base/xml.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_files.h"
#include "frame/logs/error.h"
#include "resources/font_resource.h"
#include "resources/languages/spoken_name.h"
#include "resources/sound_resource.h"
#include "resources/sprite_resource.h"
#include "resources/video_resource.h"

namespace Quendry {
namespace {

// A new descriptor is needed because an asset path contains the folder of its own file; only
// folder and name carry over.
Ref<SpriteResource> SameSpriteIn(const Ref<ResourceFile>& file, const SpriteResource& resource) {
  return Make<SpriteResource>(file, resource.Folder(), resource.Filename());
}

}  // namespace

void ResourceFile::Init(std::string_view path, TextTable* englishClass) {
  _path = path;
  _folder = NativePath(path);
  // The full path is taken before the folder is cut. "Game/Resources/Ui" gives
  // "Assets/Game/Resources/Ui" here, while _folder keeps only what follows the last "Resources",
  // which is "Ui".
  _fullPathname = NativePathCombine(Assets, _folder);
  if (const size_t found = _folder.rfind(Resources); found != std::string::npos) {
    _folder = NativePath(_folder.substr(found + Resources.size()));
  }
  InitSystemLanguage(englishClass);
}

std::string ResourceFile::NativePath(std::string_view path) {
  std::string native(path);
  std::ranges::replace(native, '\\', '/');
  // One slash at most goes from each end, and "/" alone is already empty when the second test
  // runs.
  if (native.starts_with(DirSeparator)) native.erase(0, 1);
  if (native.ends_with(DirSeparator)) native.pop_back();
  return native;
}

std::string ResourceFile::NativePathCombine(std::string_view path1, std::string_view path2) {
  std::string path(path1);
  if (!path1.empty() && !path2.empty()) path += DirSeparator;
  return path.append(path2);
}

TexturePtr ResourceFile::GetBitmap(const SpriteResource& resource) {
  return Engine::Assets::LoadTexture(resource.AssetPath());
}

TexturePtr ResourceFile::GetSprite(const SpriteResource& resource) {
  if (_localization) {
    // The call is recursive: a localization that has a localization of its own tries that one
    // first.
    TexturePtr localized = _localization->GetSprite(*SameSpriteIn(_localization, resource));
    if (localized) return localized;
  }
  return Engine::Assets::LoadTexture(resource.AssetPath());
}

std::vector<TexturePtr> ResourceFile::GetSprites(const SpriteResource& resource) {
  if (TexturePtr sprite = GetSprite(resource)) return {std::move(sprite)};
  return {};
}

std::vector<TexturePtr> ResourceFile::GetSprites(std::string_view folder,
                                                 const LayerFiles& layers) {
  std::vector<TexturePtr> sprites;
  for (const auto& [id, sprite] : GetSpriteLayers(folder, layers)) sprites.push_back(sprite);
  return sprites;
}

LayerTextures ResourceFile::GetSpriteLayers(std::string_view folder, const LayerFiles& layers) {
  LayerTextures sprites;
  for (const auto& [id, filename] : layers) {
    // Each layer goes through GetSprite, so one may be localised while another is not. Missing
    // ones are left out, and the result can be smaller than `layers`.
    if (TexturePtr sprite = GetSprite(*Make<SpriteResource>(this, folder, filename))) {
      sprites[id] = std::move(sprite);
    }
  }
  return sprites;
}

std::optional<std::filesystem::path> ResourceFile::GetVideo(const VideoResource& resource) {
  return Engine::Assets::Find(resource.AssetPath(), Engine::AssetKind::Video);
}

AudioClipPtr ResourceFile::GetSound(const SoundResource& resource) {
  if (_localization) {
    if (AudioClipPtr localized = GetLocalizedSound(resource)) return localized;
  }
  const auto file = Engine::Assets::Find(resource.AssetPath(), Engine::AssetKind::Sound);
  return file ? Engine::LoadAudioClip(*file) : nullptr;
}

AudioClipPtr ResourceFile::GetLocalizedSound(const SoundResource& resource) {
  const auto load = [&](std::string_view name) {
    // A plain SoundResource is made even for speech, so ResourceFile::GetSound in the localization
    // does not repeat the search by spoken words or log it.
    return Make<SoundResource>(_localization, resource.Folder(), name, resource.Type())
        ->AudioSource();
  };
  if (AudioClipPtr clip = load(resource.Filename())) return clip;

  const auto* speech = dynamic_cast<const SpeechResource*>(&resource);
  // Other sounds fall back quietly; only speech reports a missing translation.
  if (!speech) return nullptr;
  const std::string name = SpokenName(speech->Text()->Text());
  AudioClipPtr clip = load(name);
  if (!clip) {
    Error::WriteLine("Missing translated speech... " + name + ", " + speech->Text()->NativeText());
  }
  return clip;
}

FontFacePtr ResourceFile::GetFont(const FontResource& resource) {
  if (FontFacePtr font = Engine::Assets::LoadFont(resource.AssetPath())) return font;
  Error::WriteLine("Font not loaded!: " + resource.ToString());
  const Ref<FontResource>& fallback = FontResource::LucidaSans();
  // Comparing the paths keeps the fallback from standing in for itself when it is the font that
  // failed.
  return resource.AssetPath() == fallback->AssetPath() ? nullptr : fallback->FontSource();
}

std::optional<std::string> ResourceFile::GetBytes(const Resource& resource) {
  std::optional<std::string> bytes = Engine::Assets::LoadBytes(resource.AssetPath());
  if (!bytes) Error::WriteLine("ResourceFile.GetBytes failed to load: " + resource.ToString());
  return bytes;
}

XmlDocument ResourceFile::GetXml(const Resource& resource) {
  // Loads directly instead of through GetBytes, so that a missing file is logged under GetXml and
  // not under both.
  const std::optional<std::string> bytes = Engine::Assets::LoadBytes(resource.AssetPath());
  if (bytes) return ParseXml(resource, *bytes);
  LogXmlNotLoaded(resource);
  return nullptr;
}

XmlDocument ResourceFile::ParseXml(const Resource& resource, std::string_view bytes) {
  try {
    return Xml::Parse(bytes);
  } catch (const XmlError&) {
    Error::WriteLine("Error loading: " + resource.ToString());
    return nullptr;
  }
}

void ResourceFile::LogXmlNotLoaded(const Resource& resource) {
  Error::WriteLine("ResourceFile.GetXml failed to load: " + resource.ToString());
}

bool ResourceFile::VerifyResourceExists(const Resource& resource) {
  // Resource::IsValid calls back here for an addressable file. This version does not loop while
  // IsAddressable is false; a subclass that returns true must override this method as well.
  return resource.IsValid();
}

bool ResourceFile::VerifyResourceExists(std::string_view folder, std::string_view filename) {
  return VerifyResourceExists(*Make<Resource>(this, folder, filename));
}

}  // namespace Quendry

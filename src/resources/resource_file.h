#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "resources/asset_types.h"

namespace Quendry {

class FontResource;
class Resource;
class SoundResource;
class SpriteResource;
class TextTable;
class VideoResource;

/// A named source of assets: a folder of those built into the program, read at once. A missing
/// asset never throws; it gives none, and is logged where an operation says so.
class ResourceFile : public Object {
 public:
  static constexpr std::string_view Assets = "Assets";
  static constexpr std::string_view Resources = "Resources";
  static constexpr std::string_view DirSeparator = "/";

  /// The device's language, such as "de", and its culture, such as "de-AT".
  struct DeviceLanguage {
    std::string Code;
    std::string Culture;
  };

  /// With the application's English texts, which must outlive the file, the texts for teachers are
  /// translated into the device's language at once.
  void Init(std::string_view path, TextTable* englishClass = nullptr);

  /// `path` with "/" for every "\", less one leading and one trailing "/".
  static std::string NativePath(std::string_view path);
  /// Joins two paths; an empty one adds no separator.
  static std::string NativePathCombine(std::string_view path1, std::string_view path2);

  /// What the keys of this file's assets begin with.
  const std::string& FullPathname() const { return _fullPathname; }
  /// This file's folder among the built-in assets.
  const std::string& Folder() const { return _folder; }

  /// The file that is tried first for pictures and sounds; may be null.
  const Ref<ResourceFile>& Localization() const { return _localization; }
  void SetLocalization(Ref<ResourceFile> localization) { _localization = std::move(localization); }

  /// Whether the assets lie in content bundles: see `AddressableResourceFile`.
  virtual bool IsAddressable() const { return false; }

  /// The picture itself, never a localised one.
  virtual TexturePtr GetBitmap(const SpriteResource& resource);
  virtual TexturePtr GetSprite(const SpriteResource& resource);
  /// The frames of a picture; empty when it is missing.
  virtual std::vector<TexturePtr> GetSprites(const SpriteResource& resource);
  /// The pictures of those layers that exist, in the order of `layers`.
  virtual std::vector<TexturePtr> GetSprites(std::string_view folder, const LayerFiles& layers);
  virtual LayerTextures GetSpriteLayers(std::string_view folder, const LayerFiles& layers);

  /// The file that a player streams the video from.
  virtual std::optional<std::filesystem::path> GetVideo(const VideoResource& resource);

  /// A localised recording is looked for under the same name and, for speech, under the words that
  /// it speaks. Speech that has none is logged and plays untranslated.
  virtual AudioClipPtr GetSound(const SoundResource& resource);

  /// A missing font is logged and replaced by `FontResource::LucidaSans`.
  virtual FontFacePtr GetFont(const FontResource& resource);

  /// Both log a failure.
  virtual std::optional<std::string> GetBytes(const Resource& resource);
  virtual XmlDocument GetXml(const Resource& resource);

  virtual bool VerifyResourceExists(const Resource& resource);
  bool VerifyResourceExists(std::string_view folder, std::string_view filename);

  static DeviceLanguage GetDeviceLanguage();

  /// Keeps the application's English texts, and translates theirs and the framework's texts for
  /// teachers into the device's language. Without English texts nothing is translated.
  void InitSystemLanguage(TextTable* englishClass);

  /// Switches the texts for students, and `Localization`, to a language such as "es", undoing any
  /// earlier call. Does nothing without English texts.
  void SetLanguage(std::string_view id);

 protected:
  /// Logs and gives none when `bytes` is not well-formed.
  static XmlDocument ParseXml(const Resource& resource, std::string_view bytes);
  static void LogXmlNotLoaded(const Resource& resource);

 private:
  AudioClipPtr GetLocalizedSound(const SoundResource& resource);

  std::string _path;
  std::string _fullPathname;
  std::string _folder;
  TextTable* _englishClass = nullptr;
  Ref<ResourceFile> _localization;
};

}  // namespace Quendry

#pragma once

#include <functional>

#include "base/routine.h"
#include "resources/resource_file.h"

namespace Quendry {

/// A resource file whose assets lie in content bundles and are loaded by routines.
///
/// Each routine ends on a later frame than it starts and calls its callback, when it has one,
/// exactly once: with none when the asset is missing or damaged. The getters that would answer at
/// once throw `std::logic_error`.
class AddressableResourceFile : public ResourceFile {
 public:
  using OnGetBitmapDelegate = std::function<void(TexturePtr)>;
  using OnGetSpriteDelegate = std::function<void(TexturePtr)>;
  using OnGetSpritesDelegate = std::function<void(std::vector<TexturePtr>)>;
  using OnGetSoundDelegate = std::function<void(AudioClipPtr)>;
  using OnGetXmlDelegate = std::function<void(XmlDocument)>;

  void Init(std::string_view path);

  Routine GetBitmap(Ref<SpriteResource> resource, OnGetBitmapDelegate result);
  Routine GetSprite(Ref<SpriteResource> resource, OnGetSpriteDelegate result);
  Routine GetSprites(Ref<SpriteResource> resource, OnGetSpritesDelegate result);
  Routine GetSound(Ref<SoundResource> resource, OnGetSoundDelegate result);
  /// Logs a failure.
  Routine GetXml(Ref<Resource> resource, OnGetXmlDelegate result);

  bool IsAddressable() const override { return true; }

  /// True exactly when the asset can be loaded.
  bool VerifyResourceExists(const Resource& resource) override;
  using ResourceFile::VerifyResourceExists;

  TexturePtr GetBitmap(const SpriteResource& resource) override;
  TexturePtr GetSprite(const SpriteResource& resource) override;
  std::vector<TexturePtr> GetSprites(const SpriteResource& resource) override;
  using ResourceFile::GetSprites;
  AudioClipPtr GetSound(const SoundResource& resource) override;
  XmlDocument GetXml(const Resource& resource) override;
};

}  // namespace Quendry

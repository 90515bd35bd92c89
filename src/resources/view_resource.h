#pragma once

#include "resources/sprite_resource.h"

namespace Quendry {

/// A page layout file: the size and backdrop of a screen, and the buttons and pictures on it.
class ViewResource : public Resource {
 public:
  struct Info {
    double Width = 0;
    double Height = 0;
    /// May be null.
    Ref<SpriteResource> Backdrop;
    /// By id, in file order. Buttons are `ButtonResource`s.
    OrderedMap<std::string, Ref<SpriteResource>> Sprites;
  };

  /// The layout may be named with its extension, or without when it lies in a folder of its name.
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name);

  /// Where the layout that is named so really lies.
  static std::string FolderName(ResourceFile& file, std::string_view folder, std::string_view name);
  static std::string FileName(ResourceFile& file, std::string_view folder, std::string_view name);

  /// None when the layout cannot be read. A repeated id is logged, and its first entry holds.
  std::optional<Info> GetInfo() const;

  /// The ids of the pictures, not of the buttons, in file order and with repeats.
  std::vector<std::string> GetSpriteList(bool onlyIfTheyHaveHighlights) const;

 private:
  XmlDocument LoadLayout() const;
};

}  // namespace Quendry

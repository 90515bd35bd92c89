#pragma once

#include "resources/sprite_resource.h"

namespace Quendry {

class ButtonCaption;
class SoundResource;

/// The picture, or the state pictures, of a button, with its caption and its spoken name. The forms
/// are those of `SpriteResource` followed by the caption.
class ButtonResource : public SpriteResource {
 public:
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            HighlightChoice highlight = {}, std::optional<Rect> highlightArea = {},
            Ref<ButtonCaption> caption = nullptr);
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            Size defaultSize, HighlightChoice highlight = {},
            std::optional<Rect> highlightArea = {}, Ref<ButtonCaption> caption = nullptr);
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            Point defaultPos, HighlightChoice highlight = {},
            std::optional<Rect> highlightArea = {}, Ref<ButtonCaption> caption = nullptr);
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            Size defaultSize, Point defaultPos, HighlightChoice highlight = {},
            std::optional<Rect> highlightArea = {}, Ref<ButtonCaption> caption = nullptr);
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            Ref<ButtonCaption> caption);
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            Point defaultPos, Ref<ButtonCaption> caption);
  void Init(Ref<ResourceFile> file, std::string_view folder, const std::vector<std::string>& names,
            HighlightChoice highlight = {}, std::optional<Rect> highlightArea = {},
            Ref<ButtonCaption> caption = nullptr);
  /// A button without a picture.
  void Init(Point defaultPos, Ref<ButtonCaption> caption = nullptr);

  /// May be null.
  const Ref<ButtonCaption>& GetCaption() const { return _caption; }

  /// What is spoken when scanning reaches the button; may be null.
  const Ref<SoundResource>& ScanSpeakSound() const { return _scanSpeakSound; }
  void SetScanSpeakSound(Ref<SoundResource> sound) { _scanSpeakSound = std::move(sound); }

 private:
  Ref<ButtonCaption> _caption;
  Ref<SoundResource> _scanSpeakSound;
};

}  // namespace Quendry

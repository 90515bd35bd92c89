#pragma once

#include "resources/asset_types.h"
#include "resources/resource.h"
#include "resources/sound_type.h"
#include "resources/text_resource.h"

namespace Quendry {

class SoundResource : public Resource {
 public:
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name, SoundType type);
  /// A sound file on the device.
  void Init(std::string_view path, SoundType type);

  SoundType Type() const { return _type; }
  void SetType(SoundType type) { _type = type; }

  /// The clip, or null. Throws for a sound of a content bundle, which only a routine can load.
  AudioClipPtr AudioSource() const;

 private:
  SoundType _type = SoundType::None;
};

/// A recording of speech, with the words that it speaks.
class SpeechResource : public SoundResource {
 public:
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            Ref<TextResource> text = nullptr);

  /// Never null: `TextResource::Empty` when the words are unknown.
  const Ref<TextResource>& Text() const { return _text ? _text : TextResource::Empty(); }
  void SetText(Ref<TextResource> text) { _text = std::move(text); }

 private:
  Ref<TextResource> _text;
};

}  // namespace Quendry

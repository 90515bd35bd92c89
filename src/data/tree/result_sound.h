#pragma once

#include "data/tree/result_item.h"

namespace Quendry {

class Sound;
class View;

/// One recorded voice answer. It has no score, and never leaves the device.
class ResultSound : public ResultItem {
 public:
  static constexpr const char* TagName = "sound";
  static constexpr const char* XmlFilename = "filename";

  void Init(std::string text = "", const Ref<Sound>& sound = nullptr);

  /// The recording's id in the store; empty when the node names no file.
  const std::string& FileIdentifier() const { return _fileIdentifier; }
  void SetFileIdentifier(std::string id) { _fileIdentifier = std::move(id); }

  /// The recording as a sound of `view`, kept until `Purge`; none without a file.
  Ref<Sound> Load(View& view);
  void Play(View& view);
  void Purge();

  /// Deletes the recording's file.
  void Delete() const;

  std::string Tag() const override { return TagName; }
  pugi::xml_node Serialize(pugi::xml_node parent) const override;
  void Deserialize(pugi::xml_node element) override;

 private:
  std::string _fileIdentifier;
  /// The scene owns it, and a record outlives the views that play it.
  Weak<Sound> _sound;
};

}  // namespace Quendry

/*
 * Ties a voice answer in the tree to a recording in the store by means of a file id. Init saves a
 * given sound and keeps its id, which also goes through the XML; Play gets the sound from Load,
 * which reads the file only when no live sound is left. Purge lets go of the sound and keeps the
 * file, while Delete addresses the file alone.
 */
#include "data/tree/result_sound.h"

#include "data/store/xml_data_repository.h"
#include "frame/logs/error.h"
#include "resources/media/sound.h"

namespace Quendry {

void ResultSound::Init(std::string text, const Ref<Sound>& sound) {
  ResultItem::Init(std::move(text));
  if (sound) _fileIdentifier = XmlDataRepository::SaveSound(sound);
}

Ref<Sound> ResultSound::Load(View& view) {
  Ref<Sound> sound = _sound.Live();
  if (!sound) sound = XmlDataRepository::LoadSound(view, _fileIdentifier);
  // A failed load leaves this reference empty, so the next call tries the file again.
  _sound = sound;
  return sound;
}

void ResultSound::Play(View& view) {
  if (const Ref<Sound> sound = Load(view)) {
    sound->Play();
  } else {
    Error::WriteLine("Could not load sound");
  }
}

void ResultSound::Purge() {
  if (const Ref<Sound> sound = _sound.Live()) sound->Purge();
  _sound.Reset();
}

void ResultSound::Delete() const {
  XmlDataRepository::DeleteSound(_fileIdentifier);
}

pugi::xml_node ResultSound::Serialize(pugi::xml_node parent) const {
  const pugi::xml_node element = ResultItem::Serialize(parent);
  if (!_fileIdentifier.empty()) Xml::SetAttribute(element, XmlFilename, _fileIdentifier);
  return element;
}

void ResultSound::Deserialize(pugi::xml_node element) {
  ResultItem::Deserialize(element);
  _fileIdentifier = element.attribute(XmlFilename).value();
}

}  // namespace Quendry

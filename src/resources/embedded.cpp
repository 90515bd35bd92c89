#include "resources/embedded.h"

namespace Quendry {

const Ref<Embedded>& Embedded::Instance() {
  static const auto instance = Make<Embedded>();
  return instance;
}

Ref<SpriteResource> Embedded::GetEmbeddedSprite(std::string_view name,
                                                std::optional<Point> defaultPos) {
  return Make<SpriteResource>(Instance(), "", name, defaultPos.value_or(Point::Zero));
}

Ref<ButtonResource> Embedded::GetEmbeddedButton(std::string_view name) {
  return Make<ButtonResource>(Instance(), "", name);
}

Ref<SoundResource> Embedded::GetEmbeddedSound(std::string_view name, SoundType type) {
  return Make<SoundResource>(Instance(), "", name, type);
}

Ref<FontResource> Embedded::GetEmbeddedFont(std::string_view name, std::string familyName) {
  return Make<FontResource>(Instance(), "", name, std::move(familyName));
}

Ref<XmlResource> Embedded::GetEmbeddedXml(std::string_view name) {
  return Make<XmlResource>(Instance(), "", name);
}

TexturePtr Embedded::GetEmbeddedImage(std::string_view name) {
  return Instance()->GetBitmap(*GetEmbeddedSprite(name));
}

Ref<SoundResource> Embedded::Click() {
  return GetEmbeddedSound("click.mp3", SoundType::Effect);
}

Ref<SoundResource> Embedded::Beep() {
  return GetEmbeddedSound("beep.mp3", SoundType::Effect);
}

Ref<SoundResource> Embedded::Blip() {
  return GetEmbeddedSound("blip.mp3", SoundType::Effect);
}

const Ref<XmlResource>& Embedded::Languages::German() {
  static const auto file = Make<XmlResource>(Instance(), LanguagesFolder, "de.xml");
  return file;
}

const Ref<XmlResource>& Embedded::Languages::England() {
  static const auto file = Make<XmlResource>(Instance(), LanguagesFolder, "en-GB.xml");
  return file;
}

const Ref<XmlResource>& Embedded::Languages::Spanish() {
  static const auto file = Make<XmlResource>(Instance(), LanguagesFolder, "es.xml");
  return file;
}

const Ref<XmlResource>& Embedded::Languages::Portuguese() {
  static const auto file = Make<XmlResource>(Instance(), LanguagesFolder, "pt.xml");
  return file;
}

const std::map<std::string, Ref<XmlResource>, std::less<>>& Embedded::Languages::Lookup() {
  static const std::map<std::string, Ref<XmlResource>, std::less<>> files{
      {"de", German()}, {"en-GB", England()}, {"es", Spanish()}, {"pt", Portuguese()}};
  return files;
}

}  // namespace Quendry

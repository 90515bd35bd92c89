/*
 * Supplies fonts from the assets, from the operating system and for printing. The named accessors
 * look their embedded font up at the first call and keep it in a local static, so later calls
 * share one object. An asset font only records its identity in `Init` and asks its file for the
 * face when `FontSource` is called, whereas a system font fetches the face in `Init` and holds it
 * until `Purge`.
 */
#include "resources/font_resource.h"

#include "engine/text/font_face.h"
#include "frame/logs/error.h"
#include "resources/embedded.h"

namespace Quendry {

const Ref<FontResource>& FontResource::ItcStone() {
  static const auto font =
      Embedded::GetEmbeddedFont("ITCStoneSansQuendry-Med", "ITC Stone Sans Quendry");
  return font;
}

const Ref<FontResource>& FontResource::LucidaSans() {
  static const auto font = Embedded::GetEmbeddedFont("LSANS", "Lucida Sans");
  return font;
}

const Ref<FontResource>& FontResource::Emoji() {
  static const auto font = Embedded::GetEmbeddedFont("emoji.fontsettings", "ITC Emoji");
  return font;
}

// The three Avenir weights share one family name; the file name alone tells them apart.
const Ref<FontResource>& FontResource::AvenirLight() {
  static const auto font = Embedded::GetEmbeddedFont("Avenir-Light.ttf", "Avenir");
  return font;
}

const Ref<FontResource>& FontResource::AvenirMedium() {
  static const auto font = Embedded::GetEmbeddedFont("Avenir-Medium.ttf", "Avenir");
  return font;
}

const Ref<FontResource>& FontResource::AvenirHeavy() {
  static const auto font = Embedded::GetEmbeddedFont("Avenir-Heavy.ttf", "Avenir");
  return font;
}

void FontResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
                        std::string familyName, bool alreadyBold) {
  Resource::Init(std::move(file), folder, name);
  _familyName = std::move(familyName);
  _alreadyBold = alreadyBold;
}

FontFacePtr FontResource::FontSource() const {
  return File()->GetFont(*this);
}

void OsFontResource::Init(std::string familyName, int size, bool alreadyBold) {
  _familyName = std::move(familyName);
  _size = size;
  _alreadyBold = alreadyBold;
  // Reads the member because the parameter has already been moved from.
  _font = Engine::FontFace::FromSystem(_familyName);
}

void PrintFontResource::Init(Ref<ResourceFile> file, std::string_view folder,
                             std::string_view name) {
  constexpr std::string_view BytesExtension = ".bytes";

  Resource::Init(std::move(file), folder, name);
  _fontName = name;
  if (!name.ends_with(".ttf.bytes")) Error::WriteLine("Unsupported PrintResource: " + _fontName);
  // "Arial.ttf.bytes" has 15 characters and becomes the 9 of "Arial.ttf"; a name without the
  // extension stays whole.
  if (name.ends_with(BytesExtension)) _fontName.resize(name.size() - BytesExtension.size());
}

std::optional<std::string> PrintFontResource::Bytes() const {
  return File()->GetBytes(*this);
}

}  // namespace Quendry

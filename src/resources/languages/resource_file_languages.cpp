/*
 * Lays translations over the framework's table and the table given to `InitSystemLanguage`. Texts
 * that follow the device are translated there, from the embedded files; texts that follow the user
 * are replaced at each `SetLanguage`, which takes the second table's translation from a language
 * folder instead. `InitSystemLanguage` has to run first with a table, since `SetLanguage` does
 * nothing without one.
 */
#include "engine/system/locale.h"
#include "resources/embedded.h"
#include "resources/languages/system_language.h"
#include "resources/languages/translation.h"
#include "resources/resource_file.h"

namespace Quendry {
namespace {

/// The framework's translation for the culture, else for the language; null when it has neither.
XmlDocument EmbeddedTranslation(std::string_view culture, std::string_view code) {
  const auto& files = Embedded::Languages::Lookup();
  auto file = files.find(culture);
  if (file == files.end()) file = files.find(code);
  return file == files.end() ? nullptr : file->second->Document();
}

void TranslateIfLoaded(TextTable& table, LanguageId language, const XmlDocument& translation) {
  if (translation) SystemLanguage::Translate(table, language, *translation);
}

/// The folder of `file` that holds the translation `filename`; the culture's is preferred.
std::optional<std::string> FindLanguageFolder(ResourceFile& file, std::string_view filename,
                                              std::string_view culture, std::string_view code) {
  for (const std::string_view name : {culture, code}) {
    // `SetLanguage` passes an empty culture when the device uses another language.
    if (name.empty()) continue;
    std::string folder =
        ResourceFile::NativePathCombine(Embedded::Languages::LanguagesFolder, name);
    if (file.VerifyResourceExists(folder, filename)) return folder;
  }
  return std::nullopt;
}

}  // namespace

ResourceFile::DeviceLanguage ResourceFile::GetDeviceLanguage() {
  return {Engine::Locale::LanguageCode(), Engine::Locale::CultureName()};
}

void ResourceFile::InitSystemLanguage(TextTable* englishClass) {
  _englishClass = englishClass;
  if (!_englishClass) return;

  const DeviceLanguage device = GetDeviceLanguage();
  const XmlDocument translation = EmbeddedTranslation(device.Culture, device.Code);
  TranslateIfLoaded(SystemLanguage::Table(), LanguageId::SystemLanguage, translation);
  TranslateIfLoaded(*_englishClass, LanguageId::SystemLanguage, translation);
}

void ResourceFile::SetLanguage(std::string_view id) {
  if (!_englishClass) return;

  // The old translation goes first, so a text that the new one lacks shows its native wording and
  // not the previous language.
  _localization = nullptr;
  SystemLanguage::RemoveTranslation(*_englishClass, LanguageId::UserLanguage);
  SystemLanguage::RemoveTranslation(SystemLanguage::Table(), LanguageId::UserLanguage);

  // Only a device of the same language contributes its regional variant.
  const DeviceLanguage device = GetDeviceLanguage();
  // For "fr", a device set to "fr-CA" gives "fr-CA", while one set to "en-US" gives an empty
  // culture.
  const std::string culture = id == device.Code ? device.Culture : "";
  TranslateIfLoaded(SystemLanguage::Table(), LanguageId::UserLanguage,
                    EmbeddedTranslation(culture, id));
  // Here the second table keeps its native texts and `_localization` stays null.
  if (id == "en" && culture == "en-US") return;

  // The file is named after the language even in a culture's folder: "fr.xml" is sought under
  // "fr-CA", then under "fr".
  const std::string filename = std::string(id) + ".xml";
  const std::optional<std::string> folder = FindLanguageFolder(*this, filename, culture, id);
  if (!folder) return;
  _localization = Make<ResourceFile>(NativePathCombine(NativePath(_path), *folder));
  TranslateIfLoaded(*_englishClass, LanguageId::UserLanguage,
                    Make<XmlResource>(_localization, "", filename)->Document());
}

}  // namespace Quendry

/*
 * Turns written words into keys and finds the recordings those keys name. `CreateKey` normalises a
 * word and `KeyForSoundFile` follows a redirect to another recording; `GetSound` then looks in the
 * narrator's lookup before it asks the resource file. The lookups hold recordings weakly, so a
 * recording lives only as long as its users keep the returned reference. `Init` must come before
 * `GetSound` and `GetSyllable`, since it sets the resource file and fills the syllable index that
 * `GetSyllable` reads.
 */
#include "talkingbook/document/vocabulary.h"

#include <algorithm>

#include "base/strings.h"
#include "frame/utils/xml_utils.h"
#include "resources/resource_file.h"
#include "resources/xml_resource.h"
#include "talkingbook/document/ending.h"

namespace Quendry {
namespace {

constexpr std::string_view RecordingExtension = ".mp3";
constexpr std::string_view AltMarker = "^alt";

constexpr std::string_view Heteronyms[] = {
    "address",    "addresses", "affect",    "alternate", "alternates", "attribute", "attributes",
    "bass",       "bow",       "bowed",     "buffet",    "close",      "combine",   "combines",
    "conduct",    "conflict",  "conflicts", "console",   "consoles",   "content",   "contest",
    "contests",   "contract",  "contracts", "convert",   "converse",   "convict",   "convicts",
    "deliberate", "desert",    "deserts",   "dove",      "excuse",     "excuses",   "house",
    "houses",     "incense",   "intern",    "invalid",   "laminate",   "lather",    "lead",
    "live",       "minute",    "moderate",  "multiply",  "number",     "nun",       "object",
    "pasty",      "pate",      "perfect",   "periodic",  "permit",     "present",   "primer",
    "produce",    "project",   "projects",  "pussy",     "raven",      "read",      "rebel",
    "record",     "records",   "refuse",    "relay",     "rerun",      "reside",    "resign",
    "resume",     "secrete",   "secreted",  "separate",  "sewer",      "slough",    "sow",
    "subject",    "tear",      "use",       "uses",      "wind",       "wound"};

/// A key comes from content, and must not lead out of the narrator's folder.
bool CanNameFile(std::string_view key) {
  // The length is given because the last forbidden character is a NUL, at which a view made from
  // the bare literal would end.
  constexpr std::string_view Forbidden("/\\\0", 3);
  return !key.empty() && key.find_first_of(Forbidden) == std::string_view::npos &&
         !Resource::IsAddress(key);
}

}  // namespace

Ref<SpeechResource> VocabularyLookup::GetLookup(const std::string& key) const {
  // Null stands both for a key never stored and for a recording that has since expired.
  const auto found = _recordings.find(key);
  return found == _recordings.end() ? nullptr : found->second.Lock();
}

void VocabularyLookup::SetLookup(const std::string& key, const Ref<SpeechResource>& lookup) {
  std::erase_if(_recordings, [](const auto& entry) { return entry.second.Expired(); });
  _recordings[key] = lookup;
}

void Vocabulary::Init(Ref<ResourceFile> resources, std::string folder, std::string defaultActor) {
  _resources = std::move(resources);
  _folder = std::move(folder);
  _defaultActor = std::move(defaultActor);
  _syllablesFolder = ResourceFile::NativePathCombine(
      ResourceFile::NativePathCombine(_folder, _defaultActor), "Syllables");
  // When the index is not read, `_syllableFiles` stays empty and `GetSyllable` finds nothing for
  // any key.
  if (!_resources->IsAddressable()) ReadSyllableIndex();
}

void Vocabulary::ReadSyllableIndex() {
  const auto index = Make<XmlResource>(_resources, _syllablesFolder, "syllables.xml");
  const XmlDocument document = index->IsValid() ? index->Document() : nullptr;
  if (!document) return;
  for (const pugi::xml_node word : document->child("Syllables").children("word")) {
    const std::string id = XmlUtils::GetAttribute(word, "id");
    // The hyphens go because `CreateKey` drops them from words too. `emplace` keeps the first id,
    // so a later one that differs only in its hyphens is ignored.
    if (CanNameFile(id)) _syllableFiles.emplace(Replace(id, "-", ""), id);
  }
}

std::string Vocabulary::CreateKey(std::string_view word) {
  // Trimmed once to reach the quotes and once more for blanks that stood inside them.
  std::string key = Trim(Trim(ToLower(Trim(word)), "\"“”–—-•…"));
  key = std::string(
      Ending::Without(key, {"!", ",", "-", ".", ":", ";", "?", "~", "˜", "–", "—", "•", "…"}));
  // Curly apostrophes become straight before the outer ones are cut, so "‘don’t’" and "don't"
  // share the key "don't".
  key = Trim(Replace(Replace(key, "’", "'"), "‘", "'"), "'");
  // These go from the middle of the word as well: "well-known" gives "wellknown".
  for (const char* dropped : {"!", "?", "\"", "“", "”", "®", "(", ")", "—", "–", "-"}) {
    key = Replace(key, dropped, "");
  }
  // Must follow the loop, which would drop the new hyphen: "read^alt:red" becomes "read^alt-red",
  // which `KeyForSoundFile` still understands.
  key = Replace(key, ":", "-");
  // Dropping a bracket can bare a full stop: "(etc.)" has become "etc." by now and ends as "etc".
  return Trim(Ending::Without(key, {"."}));
}

std::string Vocabulary::KeyForSoundFile(std::string_view key) {
  const size_t marker = key.find(AltMarker);
  if (marker == 0 || marker == std::string_view::npos) return std::string(key);
  const std::string_view rest = key.substr(marker + AltMarker.size());
  // A separator and at least one character must follow the marker. "read^alt-red" gives "red",
  // while "read^alt1" and "read^alt:" stay whole.
  const bool namesRecording = rest.size() > 1 && (rest.front() == ':' || rest.front() == '-');
  return std::string(namesRecording ? rest.substr(1) : key);
}

bool Vocabulary::IsHeteronym(std::string_view key) {
  // An exact match, so the key must be in lower case and carry no marker: "lead" is found,
  // "lead^noun" is not.
  return std::ranges::find(Heteronyms, key) != std::end(Heteronyms);
}

std::vector<std::string> Vocabulary::HeteronymList() {
  return {std::begin(Heteronyms), std::end(Heteronyms)};
}

Ref<Resource> Vocabulary::GetMusicSyncFile(const Ref<SoundResource>& vocabulary) {
  if (!vocabulary || !vocabulary->File() || vocabulary->Filename().empty()) return nullptr;
  // The suffix is added to the name as `Filename` gives it; no extension is replaced.
  const auto file =
      Make<Resource>(vocabulary->File(), vocabulary->Folder(), vocabulary->Filename() + ".sync");
  return vocabulary->File()->VerifyResourceExists(*file) ? file : nullptr;
}

std::optional<std::string> Vocabulary::GetMusicSyncInfo(const Ref<Resource>& file) {
  if (!file || !file->File() || file->IsAddressable() || !file->IsValid()) return std::nullopt;
  return file->File()->GetBytes(*file);
}

Ref<SpeechResource> Vocabulary::GetSound(std::string_view actor, std::string_view key) {
  const std::string fileKey = KeyForSoundFile(key);
  // Checked after the redirect, because the name behind "^alt:" comes from content as well.
  if (!CanNameFile(fileKey)) return nullptr;

  const std::string narrator(actor.empty() ? _defaultActor : actor);
  VocabularyLookup& lookup = _lookups[narrator];
  // Stored under the file's key, so "read^alt-red" and "red" share one recording.
  if (Ref<SpeechResource> known = lookup.GetLookup(fileKey)) return known;

  const std::string folder = ResourceFile::NativePathCombine(_folder, narrator);
  const std::string filename = fileKey + std::string(RecordingExtension);
  // A missing recording is not remembered; the next request asks the resource file again.
  if (!_resources->VerifyResourceExists(folder, filename)) return nullptr;
  auto recording = Make<SpeechResource>(_resources, folder, filename, Make<TextResource>(fileKey));
  lookup.SetLookup(fileKey, recording);
  return recording;
}

std::optional<Vocabulary::SyllableInfo> Vocabulary::GetSyllable(std::string_view key) const {
  // A key that names another recording gets no syllables.
  if (KeyForSoundFile(key) != key) return std::nullopt;
  if (const auto found = _syllableFiles.find(key); found != _syllableFiles.end()) {
    const std::string& id = found->second;
    const std::string filename = id + std::string(RecordingExtension);
    return SyllableInfo{Make<SpeechResource>(_resources, _syllablesFolder, filename),
                        Split(id, '-')};
  }
  if (!Contains(key, "'")) return std::nullopt;

  // Tries once more without apostrophes; the new key has none, so the recursion stops there.
  std::optional<SyllableInfo> info = GetSyllable(Replace(key, "'", ""));
  // With the id "dog-s", the key "dog's" is found as "dogs" and split into "dog" and "s"; the last
  // part then gets its apostrophe back for display.
  if (info && key.ends_with("'s") && info->Syllables.size() > 1 && info->Syllables.back() == "s") {
    info->Syllables.back() = "'s";
  }
  return info;
}

}  // namespace Quendry

/*
 * Loads a glossary from XML in a coroutine and looks up its entries by key. `Init` only starts the
 * loading, so wait for `Load` before relying on the entries; until then, and after a failure,
 * there may be none. `Read` takes the actor and the sound from the file before it makes the
 * entries, since each entry copies them from the glossary. `Add` then guards the list, so that
 * every key in it is filled and unique.
 */
#include "talkingbook/document/glossary.h"

#include <algorithm>

#include "base/strings.h"
#include "frame/logs/error.h"
#include "frame/utils/file_path.h"
#include "frame/utils/xml_utils.h"
#include "frame/window/window.h"
#include "resources/addressable_resource_file.h"

namespace Quendry {
namespace {

/// All entries share one recording, in the order of the file.
void CheckOrder(const Paragraph& paragraph, double& minAudioStart, bool report) {
  for (const Ref<Phrase>& phrase : paragraph.GetPhrases()) {
    const std::optional<TimeCode>& range = phrase->GetTimeCode();
    // A phrase without times neither fails the check nor moves the limit.
    if (!range) continue;
    if (range->AudioStart() >= minAudioStart) {
      // The limit moves only when the order is right. For 0 to 2, 1 to 3 and 2 to 4 it becomes 2,
      // the second phrase is reported, and the third passes because the limit is still 2.
      minAudioStart = range->AudioEnd();
    } else if (report) {
      Error::WriteLine("Frame.FrameStart < minFrameStart : " + phrase->ToString());
    }
  }
}

}  // namespace

// Reads either of two forms. An element with a `key` is itself the definition and has no term. One
// without takes its key from `id` and may hold `definition` and `term` children. `minAudioStart`
// runs on from entry to entry and is updated here.
void GlossaryEntry::Init(const Glossary& glossary, pugi::xml_node entry, double& minAudioStart,
                         const Ref<Vocabulary>& vocabulary, bool ignoreTimeCode) {
  using XmlUtils::GetAttribute;
  _sound = glossary.GetSound();
  // The glossary's actor is the fallback for an entry that names none.
  _actor = GetAttribute(entry, "actor", glossary.Actor());
  _icon = GetAttribute(entry, "icon");
  _key = GetAttribute(entry, "key");

  pugi::xml_node definition = entry;
  pugi::xml_node term;
  if (_key.empty()) {
    _key = GetAttribute(entry, "id");
    // Without this child the entry itself serves as the definition, and a `term` beside it is not
    // read.
    if (entry.child("definition")) {
      definition = entry.child("definition");
      term = entry.child("term");
    }
  }

  if (term) {
    // Checked before the definition, because the two share the limit: the term has to come first
    // in the recording.
    _term = Make<Paragraph>(term, vocabulary, _actor, ignoreTimeCode);
    _alternatives.push_back(_term->ToString());
    CheckOrder(*_term, minAudioStart, !ignoreTimeCode);
  }
  _definition = Make<Paragraph>(definition, vocabulary, _actor, ignoreTimeCode);
  CheckOrder(*_definition, minAudioStart, !ignoreTimeCode);
  // Read from the element that holds the definition, not always from the entry. " cat, ,kitten"
  // adds "cat" and "kitten", as blank items are dropped and the others trimmed.
  for (const std::string& alternative : Split(GetAttribute(definition, "alt"), ',')) {
    if (!IsBlank(alternative)) _alternatives.push_back(Trim(alternative));
  }
}

// What the loading needs, passed by value so that the coroutine owns it while it is suspended,
// after the arguments of `Init` are gone.
struct Glossary::Source {
  Ref<ResourceFile> resources;
  std::string folder;
  std::string filename;
  Ref<Vocabulary> vocabulary;
  bool ignoreTimeCode;
};

void Glossary::Init(Ref<ResourceFile> resources, std::string folder, std::string filename,
                    Ref<Vocabulary> vocabulary, Ref<FontDef> font, bool ignoreTimeCode) {
  _textFont = std::move(font);
  // Kept so that `Load` can wait for this one run and does not start another.
  _load =
      Window::RunCoroutine(LoadFile({std::move(resources), std::move(folder), std::move(filename),
                                     std::move(vocabulary), ignoreTimeCode}));
}

void Glossary::Init(Ref<ResourceFile> resources, std::string folder, Ref<Vocabulary> vocabulary,
                    Ref<FontDef> font, bool ignoreTimeCode) {
  Init(std::move(resources), std::move(folder), "glossary.xml", std::move(vocabulary),
       std::move(font), ignoreTimeCode);
}

Routine Glossary::Load() {
  co_await _load;
}

Routine Glossary::LoadFile(Source source) {
  const auto file = Make<Resource>(source.resources, source.folder, source.filename);
  XmlDocument document;
  // Three ways to the document: straight from the path when there is no resource file, with a wait
  // for an addressable one, and directly from any other. The addressable case must be tested
  // before the general one, which would also accept it.
  if (!source.resources) {
    co_await NextFrame();
    document = FilePath::LoadXDocument(file->FullPathname());
  } else if (const auto bundles = source.resources.As<AddressableResourceFile>()) {
    // The lambda writes to a local by reference, which holds because the coroutine waits here
    // until the call is done.
    co_await bundles->GetXml(file, [&](XmlDocument loaded) { document = std::move(loaded); });
  } else if (file->IsValid()) {
    document = source.resources->GetXml(*file);
  }
  // A document that is missing or has no root leaves the glossary without entries.
  if (document && document->document_element()) Read(document->document_element(), source);
}

void Glossary::Read(pugi::xml_node root, const Source& source) {
  // A root whose name contains "glossary" holds `entry` elements itself. Any other root needs a
  // `glossaryList` child, which holds `glossary` elements.
  const bool direct = Contains(root.name(), "glossary");
  const pugi::xml_node holder = direct ? root : root.child("glossaryList");
  if (!holder) return;

  _actor = XmlUtils::GetAttribute(root, "actor");
  // From the holder, whereas the actor and the audio source come from the root; the two differ in
  // the second form.
  _disableLookups = EqualsIgnoreCase(XmlUtils::GetAttribute(holder, "disableLookups"), "true");
  if (!source.ignoreTimeCode) {
    if (const auto name = XmlUtils::TryGetAttribute(root, "AudioSource")) {
      _sound = Make<SoundResource>(source.resources, source.folder, *name, SoundType::Speech);
    } else {
      Error::WriteLine("glossary missing AudioSource");
    }
  }
  if (const pugi::xml_node question = holder.child("glossaryTermQuestion")) {
    _termQuestion = Make<Paragraph>(question, source.vocabulary, _actor, source.ignoreTimeCode);
  }

  // One limit for the whole file, so the order is checked across entries as well as within them.
  double minAudioStart = 0;
  for (const pugi::xml_node entry : holder.children(direct ? "entry" : "glossary")) {
    Add(Make<GlossaryEntry>(*this, entry, minAudioStart, source.vocabulary, source.ignoreTimeCode));
  }
}

void Glossary::Add(Ref<GlossaryEntry> entry) {
  if (entry->Key().empty()) {
    Error::WriteLine("Glossary entry missing key: " + entry->Definition()->ToString());
  } else if (std::ranges::count(_entries, entry->Key(), &GlossaryEntry::Key) > 0) {
    Error::WriteLine("Glossary - duplicate key: " + entry->Key());
  } else {
    _entries.push_back(std::move(entry));
  }
}

Ref<GlossaryEntry> Glossary::GetEntry(std::string_view key) const {
  // Keys are tried in all entries before any alternative. If the first entry has the alternative
  // "jog" and the second the key "jog", the second is found. Among equal alternatives the earlier
  // entry wins.
  for (const Ref<GlossaryEntry>& entry : _entries) {
    if (entry->Key() == key) return entry;
  }
  for (const Ref<GlossaryEntry>& entry : _entries) {
    if (std::ranges::count(entry->KeyAlt(), key) > 0) return entry;
  }
  return nullptr;
}

std::vector<std::string> Glossary::Keys() const {
  std::vector<std::string> keys;
  for (const Ref<GlossaryEntry>& entry : _entries) keys.push_back(entry->Key());
  return keys;
}

void Glossary::SetSound(Ref<SoundResource> sound) {
  _sound = std::move(sound);
  // Each entry holds its own reference, taken when it was made, and would go on using the old
  // sound.
  for (const Ref<GlossaryEntry>& entry : _entries) entry->_sound = _sound;
}

}  // namespace Quendry

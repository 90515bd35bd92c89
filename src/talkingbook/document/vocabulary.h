#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/sound_resource.h"

namespace Quendry {

/// One narrator's recordings by key, each for as long as somebody else holds it.
class VocabularyLookup {
 public:
  Ref<SpeechResource> GetLookup(const std::string& key) const;
  /// Also forgets the recordings that nobody holds any more.
  void SetLookup(const std::string& key, const Ref<SpeechResource>& lookup);

 private:
  std::map<std::string, Weak<SpeechResource>> _recordings;
};

/// The library of words recorded one by one: "<folder>/<narrator>/<key>.mp3".
class Vocabulary : public Object {
 public:
  /// A word spoken syllable by syllable, one a second at the end of the recording.
  struct SyllableInfo {
    Ref<SpeechResource> Sound;
    std::vector<std::string> Syllables;
  };

  /// Reads the default narrator's syllable index, unless the file lies in content bundles.
  void Init(Ref<ResourceFile> resources, std::string folder, std::string defaultActor);

  /// The key of a word as it is written in a text: lower case, without quotes and punctuation.
  static std::string CreateKey(std::string_view word);
  /// The key itself, or the other recording that it names after "^alt:" or "^alt-".
  static std::string KeyForSoundFile(std::string_view key);

  /// Whether the word has two readings.
  static bool IsHeteronym(std::string_view key);
  static std::vector<std::string> HeteronymList();

  /// The file beside a recording that holds its loudness; empty when there is none.
  static Ref<Resource> GetMusicSyncFile(const Ref<SoundResource>& vocabulary);
  /// One byte for each MP3 frame. Read only from built-in resources.
  static std::optional<std::string> GetMusicSyncInfo(const Ref<Resource>& file);

  /// Empty when there is no such recording, and for a key that is no plain file name. An empty
  /// actor is the default one.
  Ref<SpeechResource> GetSound(std::string_view actor, std::string_view key);
  Ref<SpeechResource> GetSound(std::string_view key) { return GetSound({}, key); }
  std::optional<SyllableInfo> GetSyllable(std::string_view key) const;

  const std::string& Folder() const { return _folder; }
  void SetFolder(std::string folder) { _folder = std::move(folder); }
  /// Only stored.
  bool IgnoreHeteronyms() const { return _ignoreHeteronyms; }
  void SetIgnoreHeteronyms(bool ignore) { _ignoreHeteronyms = ignore; }

 private:
  void ReadSyllableIndex();

  Ref<ResourceFile> _resources;
  std::string _folder;
  std::string _defaultActor;
  std::string _syllablesFolder;
  /// "window" gives "win-dow".
  std::map<std::string, std::string, std::less<>> _syllableFiles;
  std::map<std::string, VocabularyLookup> _lookups;
  bool _ignoreHeteronyms = false;
};

}  // namespace Quendry

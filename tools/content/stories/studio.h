#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "content/compiler.h"
#include "content/speech/recorder.h"
#include "content/stories/passage.h"
#include "content/stories/symbols.h"
#include "content/stories/text_fit.h"

namespace Content {

/// A file of the stories' content bundles; `path` starts at their common folder.
Asset StoryAsset(std::string group, std::string_view path);

/// A short recording that is played whole.
struct Speech {
  Asset asset;
  std::string spokenText;
};

/// What the jobs for stories and narrators share. It makes each word recording and each symbol
/// once, whichever texts use it. Jobs may use it at the same time.
class Studio {
 public:
  explicit Studio(Compiler& owner);

  void WriteSpeech(Voice voice, const std::vector<Speech>& recordings);

  /// Writes the recording of each word by itself, unless that was asked for before.
  void RecordWords(Voice voice, const std::vector<Word>& words);

  /// Writes the symbol's picture, unless that was asked for before, and returns its file name.
  std::string Draw(const Symbol& symbol);

  /// Writes the clear picture and the silences that the program puts between symbols and words.
  void WriteSpacers();

  Compiler& compiler;
  const Recorder recorder;
  const TextFit fit;
  const SymbolTable symbols;  ///< Those that all stories share.

 private:
  /// Whether nobody has asked for the asset before.
  bool Claim(const Asset& asset);

  std::mutex _mutex;
  std::set<std::string> _claimed;
};

}  // namespace Content

/*
 * Makes the recordings and symbol pictures that several texts may need. A request first claims the
 * asset's path, and just the first claimant does the work. Speech is recorded within the call,
 * while a symbol's picture is left to a new job.
 */
#include "content/stories/studio.h"

#include <fmt/core.h>

#include "content/media/pictures.h"

namespace Content {
namespace {

constexpr int SymbolSize = 200;
constexpr std::string_view SpacerName = "_";

Asset WordAsset(Voice voice, std::string_view key) {
  return StoryAsset("Vocabulary", fmt::format("Vocabulary/{}/{}.mp3", NameOf(voice), key));
}

// The group decides only where the picture is listed; its path is under "Icons" either way.
Asset SymbolAsset(std::string_view file, const std::string& group = {}) {
  return StoryAsset(group.empty() ? "Icons" : group, fmt::format("Icons/{}", file));
}

std::string SpokenAlone(const Word& word) {
  // The voices know only the weak form that this word has inside a sentence.
  return (word.spoken == "to" ? "too" : word.spoken) + '.';
}

void WriteSymbol(Compiler& compiler, const Asset& asset, const Symbol& symbol) {
  // A name that ends in ".svg" is a drawing from the stories' sources, and any other is looked up
  // in the picture library.
  if (symbol.picture.ends_with(".svg")) {
    WriteScene(compiler, asset, compiler.sources / "stories/symbols" / symbol.picture, SymbolSize,
               SymbolSize);
  } else {
    WriteLibraryPicture(compiler, asset, symbol.picture, SymbolSize, SymbolSize, symbol.where);
  }
}

SymbolTable ReadSymbols(const std::filesystem::path& file) {
  SymbolTable symbols;
  symbols.Add(ReadOutline(file));
  return symbols;
}

}  // namespace

Asset StoryAsset(std::string group, std::string_view path) {
  return Asset::Bundled(std::move(group), fmt::format("Veskora Shared/Stories/{}", path));
}

Studio::Studio(Compiler& owner)
    : compiler(owner),
      recorder(owner.cache, Pronunciations(owner.sources / "narrators/pronunciations.txt")),
      fit(PageFontFile),
      symbols(ReadSymbols(owner.sources / "stories/symbols.txt")) {}

// The test and the insertion happen under one lock, so of two jobs that ask at once only one gets
// true. The path alone counts, not the group.
bool Studio::Claim(const Asset& asset) {
  const std::scoped_lock lock(_mutex);
  return _claimed.insert(asset.path).second;
}

void Studio::WriteSpeech(Voice voice, const std::vector<Speech>& recordings) {
  std::vector<std::string> texts;
  for (const Speech& speech : recordings) texts.push_back(speech.spokenText);
  const std::vector<std::string> files = recorder.RecordApart(voice, texts);
  // Files are matched to recordings by position, so the texts must go to the recorder in the order
  // of `recordings`.
  for (size_t index = 0; index < files.size(); ++index) {
    compiler.output.Write(recordings[index].asset, files[index]);
  }
}

void Studio::RecordWords(Voice voice, const std::vector<Word>& words) {
  std::vector<Speech> recordings;
  for (const Word& word : words) {
    Asset asset = WordAsset(voice, word.key);
    // Claiming word by word also drops repeats within `words`. Words with the same key share the
    // recording of whichever came first.
    if (Claim(asset)) recordings.push_back({std::move(asset), SpokenAlone(word)});
  }
  WriteSpeech(voice, recordings);
}

std::string Studio::Draw(const Symbol& symbol) {
  const Asset asset = SymbolAsset(symbol.file, symbol.group);
  if (Claim(asset)) {
    // The job may outlast the caller's `symbol`, so it takes copies, and it refers to the compiler
    // rather than to this studio.
    compiler.jobs.Add(symbol.where, [&compiler = compiler, asset, symbol] {
      WriteSymbol(compiler, asset, symbol);
    });
  }
  return symbol.file;
}

// These files are written without a claim, so this is meant to be called once for a studio.
void Studio::WriteSpacers() {
  for (Voice voice : AllVoices) {
    compiler.output.Write(WordAsset(voice, SpacerName), recorder.RecordSilence());
  }
  WriteSvgPicture(compiler, SymbolAsset(fmt::format("{}.png", SpacerName)),
                  R"(<svg width="10" height="10"/>)", {compiler.sources});
}

}  // namespace Content

#include "content/stories/narration.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "content/core/source_text.h"
#include "content/stories/studio.h"

namespace Content {
namespace {

constexpr double FramesPerSecond = 38.28125;
constexpr double SentencePause = 0.3;
// The program may play up to 0.95 s past the end of a text that is linked to another, even to one
// of a different recording. It must find only silence there.
constexpr double ParagraphPause = 1.0;
/// Frames before and after a sentence that are played with it, so that no sound is clipped.
constexpr int SentenceMargin = 2;

int FrameAt(double seconds) {
  return static_cast<int>(std::lround(seconds * FramesPerSecond));
}

void AppendWord(pugi::xml_node phrase, const Word& word) {
  pugi::xml_node element = phrase.append_child("word");
  if (word.onCard) SetAttribute(element, "id", "key");
  if (word.key != word.plain) SetAttribute(element, "key", word.key);
  SetAttribute(element, "icon", word.symbolFile);
  SetAttribute(element, "glossary", word.glossaryKey);
  element.text() = word.shown.c_str();
}

void SetFrames(pugi::xml_node element, int start, int end) {
  element.append_attribute("FrameStart") = start;
  element.append_attribute("FrameEnd") = end;
}

/// A phrase that is only the beginning of a sentence is also played alone. The pause of a comma
/// gives it a clean end.
std::string SpokenPhrase(const Phrase& phrase) {
  std::string text = SpokenText(Passage{{}, false, {phrase}});
  if (!phrase.endsSentence) text += phrase.words.back().pause.empty() ? ", " : " ";
  return text;
}

}  // namespace

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  if (value.empty()) return;
  element.remove_attribute(name);
  element.append_attribute(name) = value.c_str();
}

Narration::Narration(const char* rootName, Voice voice) : _voice(voice) {
  SetAttribute(_document.append_child(rootName), "actor", std::string(NameOf(voice)));
}

pugi::xml_node Narration::AddParagraph(pugi::xml_node parent, const char* name,
                                       const Passage& passage) {
  const pugi::xml_node paragraph = parent.append_child(name);
  AddPhrases(paragraph, passage);
  if (passage.isBullet) SetAttribute(paragraph.first_child(), "bullet", "true");
  return paragraph;
}

pugi::xml_node Narration::AddSentence(pugi::xml_node parent, const Passage& passage) {
  if (passage.phrases.size() != 1) throw SourceError(passage.where, "expected one sentence");
  AddPhrases(parent, passage);
  return parent.last_child();
}

void Narration::AddPhrases(pugi::xml_node parent, const Passage& passage) {
  std::string sentence;
  for (const Phrase& phrase : passage.phrases) {
    const pugi::xml_node element = parent.append_child("phrase");
    SetAttribute(element, "id", phrase.id);
    for (const Word& word : phrase.words) AppendWord(element, word);
    _phrases.push_back({element, phrase});

    sentence += SpokenPhrase(phrase);
    if (phrase.endsSentence) _utterances.push_back({std::exchange(sentence, {}), SentencePause});
  }
  _utterances.back().pause = ParagraphPause;
}

void Narration::SetTimeCodes(const std::vector<TimeRange>& tokens) {
  size_t nextToken = 0;
  int previousEnd = 0;
  bool startsSentence = true;
  for (const auto& [element, phrase] : _phrases) {
    pugi::xml_node wordElement = element.first_child();
    for (const Word& word : phrase.words) {
      const bool endsSentence = phrase.endsSentence && &word == &phrase.words.back();
      int start = FrameAt(tokens.at(nextToken).start) - (startsSentence ? SentenceMargin : 0);
      nextToken += SplitWords(word.spoken).size();
      int end = FrameAt(tokens.at(nextToken - 1).end) + (endsSentence ? SentenceMargin : 0);

      start = std::max(start, previousEnd);
      end = std::max(end, start + 1);
      SetFrames(wordElement, start, end);
      wordElement = wordElement.next_sibling();
      previousEnd = end;
      startsSentence = endsSentence;
    }
    SetFrames(element, element.first_child().attribute("FrameStart").as_int(), previousEnd);
  }
}

void Narration::Write(Studio& studio, const Asset& xml) {
  const Recording recording = studio.recorder.RecordTogether(_voice, _utterances);
  SetTimeCodes(recording.tokens);

  // Built-in assets are found without their extension, so the two names must differ in more.
  std::filesystem::path sound = xml.path;
  sound.replace_filename(sound.stem().string() + " - audio.mp3");
  SetAttribute(Root(), "AudioSource", sound.filename().string());
  studio.compiler.output.Write({sound.string(), xml.group}, recording.mp3);

  std::ostringstream text;
  _document.save(text, "  ");
  studio.compiler.output.Write(xml, text.str());

  std::vector<Word> words;
  for (const TimedPhrase& timed : _phrases) {
    words.insert(words.end(), timed.phrase.words.begin(), timed.phrase.words.end());
  }
  studio.RecordWords(_voice, words);
}

}  // namespace Content

#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/core/output.h"
#include "content/speech/recorder.h"
#include "content/stories/passage.h"

namespace Content {

class Studio;

/// Sets an attribute of `element`, unless `value` is empty.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);

/// An XML file of text that is read aloud, together with the one recording that reads all of it.
/// Texts are spoken in the order in which they are added.
class Narration {
 public:
  Narration(const char* rootName, Voice voice);

  pugi::xml_node Root() const { return _document.document_element(); }

  /// Appends the passage to `parent` as an element called `name`, which is returned.
  pugi::xml_node AddParagraph(pugi::xml_node parent, const char* name, const Passage& passage);

  /// Appends a passage of one sentence as a bare phrase, which is returned.
  pugi::xml_node AddSentence(pugi::xml_node parent, const Passage& passage);

  /// Records the texts and each of their words, gives every word its time code, and writes the
  /// document as `xml`. The recording lies beside it, under a name of its own.
  void Write(Studio& studio, const Asset& xml);

 private:
  struct TimedPhrase {
    pugi::xml_node element;
    Phrase phrase;
  };

  void AddPhrases(pugi::xml_node parent, const Passage& passage);
  void SetTimeCodes(const std::vector<TimeRange>& tokens);

  Voice _voice;
  pugi::xml_document _document;
  std::vector<TimedPhrase> _phrases;
  std::vector<Utterance> _utterances;
};

}  // namespace Content

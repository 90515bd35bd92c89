#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "base/object.h"

namespace Quendry {
class Paragraph;
class Phrase;
class SoundResource;
class XmlResource;
}  // namespace Quendry

namespace Vesk {

/// What the lesson says about one kind of sentence. Whatever its file lacks is empty.
struct PreTeachItem {
  PreTeachItem() = default;
  PreTeachItem(pugi::xml_node item, const std::string& actor);

  /// The element's `p` children.
  static std::vector<Ref<Paragraph>> GetParagraphs(pugi::xml_node element,
                                                   const std::string& actor);
  /// The phrase "err"; logged and empty when there is none.
  static Ref<Phrase> GetError(const Paragraph& feedback);

  std::vector<Ref<Paragraph>> Instruction;
  Ref<Paragraph> Question;
  /// Yes, and then no.
  std::vector<Ref<Paragraph>> Choices;
  /// The first and the second reminder.
  Ref<Paragraph> NoResponse1;
  Ref<Paragraph> NoResponse2;
  /// After a wrong answer and after a right yes. The phrases are what the final hint says of them.
  Ref<Paragraph> Correction;
  Ref<Phrase> CorrectionErr;
  Ref<Paragraph> PosFeedback;
  Ref<Phrase> PosFeedbackErr;
};

/// The lesson on the kinds of sentence, with the sample sentences drawn for one run of it.
class PreTeachContent {
 public:
  /// Faults of the file are logged, and leave out what they touch.
  static PreTeachContent ParseXml(const XmlResource& file);

  /// Whether a sample is of the kind that an item teaches: their ids begin alike.
  static bool IsOfKind(const Paragraph& sample, const std::string& itemId);

  /// The recording of all its paragraphs.
  const Ref<SoundResource>& Narration() const { return _narration; }
  /// An empty item, and logged, when there is none with this id.
  PreTeachItem Item(const std::string& id) const;
  /// Four of the item's own category and two of each other, mixed. No two items share one.
  std::vector<Ref<Paragraph>> Samples(const std::string& id) const;

 private:
  void DrawSamples(pugi::xml_node examples, const std::string& actor);

  Ref<SoundResource> _narration;
  std::map<std::string, PreTeachItem> _pageItems;
  std::map<std::string, std::vector<Ref<Paragraph>>> _samples;
};

}  // namespace Vesk

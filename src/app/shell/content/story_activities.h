#pragma once

#include <map>
#include <optional>

#include "app/shell/content/content_reader.h"
#include "app/shell/content/question_type.h"

namespace Vesk {

class Question;

using QuestionTable = std::map<QuestionType, Ref<Question>>;

/// The questions of a story part.
class StoryActivities {
 public:
  /// Moves the answers' pictures into their phrases, in the document, and reads the items. A
  /// faulty item is logged and skipped. When one throws, those before it stay.
  void Read(pugi::xml_node activities, const ContentReader& reader);

  /// The name of the recording that may praise a right answer; none for a type that has no praise.
  static std::optional<std::string> AccoladeName(QuestionType type);

  QuestionTable Questions;
  Ref<Paragraph> AltPredicted;
  Ref<Paragraph> AltQuestion;

 private:
  struct PictureStyle {
    double Scale;
    bool InFront;
  };

  void ReadItem(pugi::xml_node item);
  void ReadSequence(pugi::xml_node group);
  void AddQuestion(QuestionType type, pugi::xml_node item, PictureStyle style);
  void FixQuestion(pugi::xml_node item, PictureStyle style) const;
  void MovePictureIntoPhrase(pugi::xml_node answer, PictureStyle style) const;
  Ref<Paragraph> ReadAlternative(pugi::xml_node item, const char* name) const;

  ContentReader _reader;
};

}  // namespace Vesk

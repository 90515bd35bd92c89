#pragma once

#include <string>

#include "base/routine.h"
#include "base/xml.h"

namespace Quendry {
class Paragraph;
class ResourceFile;
class SoundResource;
class Vocabulary;
class XmlResource;
}  // namespace Quendry

namespace Vesk {

/// A reason or a conclusion.
struct WritingSegments {
  Ref<Paragraph> Full;
  /// What the narrator says before the choice.
  Ref<Paragraph> Instruction;
  /// The rest of the sentence, which the student chooses.
  Ref<Paragraph> Choice;
};

struct WritingOpinion {
  Ref<Paragraph> Opinion;
  /// The same without its leading "I think".
  Ref<Paragraph> OpinionShort;
  Ref<WritingSegments> Reason1;
  Ref<WritingSegments> Reason2;
  Ref<WritingSegments> Conclusion;
};

struct WritingTopic {
  /// The kinds of topic, one of which is its `Id`.
  static constexpr const char* Character = "character";
  static constexpr const char* Idea = "idea";
  static constexpr const char* Setting = "setting";

  std::string Id;
  /// The chapter at which the reading screen brings it up; 0 for none.
  int Chapter = 0;
  /// The topic as it is offered.
  Ref<Paragraph> Choice;
  /// The phrase of `Choice` that names it.
  Ref<Paragraph> Name;
  Ref<Paragraph> Instruction;
  /// The first sentence of the student's text.
  Ref<Paragraph> Intro;
  Ref<WritingOpinion> Opinion1;
  Ref<WritingOpinion> Opinion2;
};

/// What there is to write about one part of a story. Whatever its file lacks is logged and empty.
/// The content is shared by every later run and student: change copies only.
class WritingPart : public Object {
 public:
  void Init(Ref<ResourceFile> file, const std::string& path);

  /// Fetches the file unless it is held. Ends also when it is missing or has the wrong root.
  Routine PartialLoad();
  bool IsPartialLoaded() const { return _isLoaded || _writing; }
  /// Starts to read the content, unless that is running or has succeeded. Ends within the call
  /// after a partial load.
  RoutineHandle Load();
  bool IsLoaded() const { return _isLoaded; }

  /// The recording of all its paragraphs.
  const Ref<SoundResource>& WritingAudio() const { return _writingAudio; }
  const Ref<Paragraph>& Introduction() const { return _introduction; }
  const Ref<WritingTopic>& Topic1() const { return _topic1; }
  const Ref<WritingTopic>& Topic2() const { return _topic2; }

  /// The first child called `name`, as a paragraph; logged and empty when there is none.
  static Ref<Paragraph> GetParagraph(pugi::xml_node element, const char* name,
                                     const Ref<Vocabulary>& vocabulary, const std::string& actor);
  /// Takes a leading "I think" out of the element's `opinion`, and reads the rest.
  static Ref<Paragraph> GetOpinionShort(pugi::xml_node opinion, const Ref<Vocabulary>& vocabulary,
                                        const std::string& actor);
  /// A child called `name` + "_prompt" takes the place of the sentence's own instruction.
  static Ref<WritingSegments> GetParagraphPart(pugi::xml_node opinion, const char* name,
                                               const Ref<Vocabulary>& vocabulary,
                                               const std::string& actor);
  static void AssignTopicName(const Ref<WritingTopic>& topic);
  /// Takes the first two words out of a `phrase` element, which then starts where they end, or
  /// loses its start when the second word has no end. False, with nothing changed, when it has no
  /// more than those.
  static bool RemoveLeadIn(pugi::xml_node phrase);

 private:
  Routine RunLoad();

  Ref<XmlResource> _file;
  XmlDocument _writing;
  RoutineHandle _load;
  bool _isLoaded = false;

  Ref<SoundResource> _writingAudio;
  Ref<Paragraph> _introduction;
  Ref<WritingTopic> _topic1;
  Ref<WritingTopic> _topic2;
};

}  // namespace Vesk

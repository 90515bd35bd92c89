/*
 * Loads what there is to write about one story part and turns it into paragraphs. `RunLoad` gets
 * the document through `PartialLoad`, then reads the introduction and two topics; `ReadTopic` and
 * `ReadOpinion` build these from the static helpers of `WritingPart`. Reading changes the
 * document, since the short opinion is made by cutting words out of it, so the order of the reads
 * matters. The document is let go when the load ends, and the paragraphs stay in the fields.
 */
#include "app/shell/content/writing_part.h"

#include <filesystem>

#include "app/shell/content/content_reader.h"
#include "app/shell/content/story_resources.h"
#include "app/shell/content/story_xml.h"
#include "app/shell/content/writing_xml.h"
#include "frame/logs/error.h"
#include "frame/utils/xml_utils.h"
#include "frame/window/window.h"
#include "resources/xml_resource.h"
#include "talkingbook/document/paragraph.h"

namespace Vesk {
namespace {

/// The last phrase with that id, as a paragraph of its own; empty when there is none.
Ref<Paragraph> PhraseAsParagraph(const Paragraph& paragraph, const std::string& id) {
  // The loop does not stop at a match, so a later phrase with the same id replaces an earlier one.
  // The new paragraph refers to the same phrase object as the old one, so a change to that phrase
  // shows in both.
  Ref<Paragraph> found;
  for (const Ref<Phrase>& phrase : paragraph.GetPhrases()) {
    if (phrase->Id() == id) found = Make<Paragraph>(id, std::vector{phrase}, paragraph.Actor());
  }
  return found;
}

void RemoveLeadingIThink(pugi::xml_node phrase) {
  const pugi::xml_node first = phrase.child(StoryXml::Word);
  const pugi::xml_node second = first.next_sibling(StoryXml::Word);
  if (Xml::InnerText(first) == "I" && Xml::InnerText(second) == "think") {
    WritingPart::RemoveLeadIn(phrase);
  }
}

Ref<WritingOpinion> ReadOpinion(pugi::xml_node element, const Ref<Vocabulary>& words,
                                const std::string& actor) {
  if (!element) return nullptr;
  const auto opinion = Make<WritingOpinion>();
  // The whole sentence is read first, because its short form is cut out of the document.
  opinion->Opinion = WritingPart::GetParagraph(element, WritingXml::Opinion, words, actor);
  opinion->OpinionShort = WritingPart::GetOpinionShort(element, words, actor);
  opinion->Reason1 = WritingPart::GetParagraphPart(element, WritingXml::Reason1, words, actor);
  opinion->Reason2 = WritingPart::GetParagraphPart(element, WritingXml::Reason2, words, actor);
  opinion->Conclusion =
      WritingPart::GetParagraphPart(element, WritingXml::Conclusion, words, actor);
  return opinion;
}

Ref<WritingTopic> ReadTopic(pugi::xml_node element, const Ref<Vocabulary>& words,
                            const std::string& actor) {
  if (!element) return nullptr;
  const auto topic = Make<WritingTopic>();
  topic->Id = XmlUtils::GetAttribute(element, StoryXml::Id);
  // A missing attribute gives 0, which stands for no chapter.
  topic->Chapter = XmlUtils::GetIntAttribute(element, WritingXml::Chapter, 0);
  topic->Choice = WritingPart::GetParagraph(element, WritingXml::Choice, words, actor);
  topic->Instruction = WritingPart::GetParagraph(element, WritingXml::Instruction, words, actor);
  topic->Intro = WritingPart::GetParagraph(element, WritingXml::Intro, words, actor);
  // Needs `Choice`, which therefore has to be read before.
  WritingPart::AssignTopicName(topic);
  topic->Opinion1 = ReadOpinion(element.child(WritingXml::Opinion1), words, actor);
  topic->Opinion2 = ReadOpinion(element.child(WritingXml::Opinion2), words, actor);
  return topic;
}

}  // namespace

void WritingPart::Init(Ref<ResourceFile> file, const std::string& path) {
  const std::filesystem::path name(path);
  // The path `a/b/c - writing.xml` is split into the folder `a/b` and the file name `c -
  // writing.xml`. `RunLoad` uses the same folder for the recording.
  _file = Make<XmlResource>(std::move(file), name.parent_path().string(), name.filename().string());
}

Routine WritingPart::PartialLoad() {
  if (IsPartialLoaded()) co_return;
  const XmlDocument document = co_await FetchContent(_file, WritingXml::Writing);
  // Two fetches can overlap, as the one in `RunLoad` does not wait for one started from outside. A
  // document that arrives after the load has ended is dropped, for nothing would take it out of
  // `_writing` again.
  if (!_isLoaded) _writing = document;
}

RoutineHandle WritingPart::Load() {
  if (!_isLoaded && !_load.IsRunning()) _load = Window::RunCoroutine(RunLoad());
  return _load;
}

Routine WritingPart::RunLoad() {
  // Does not wait when the document is already held, which is why the load can then end within the
  // call to `Load`.
  co_await PartialLoad();
  // The local variable now owns the document, so it is freed when the routine ends, also when
  // reading throws.
  const XmlDocument document = std::exchange(_writing, nullptr);
  // After a failed fetch `_isLoaded` is still false, and the next `Load` tries again.
  if (!document) co_return;
  // Set before the content is read, so a load that throws halfway is not repeated, and the fields
  // it did not reach stay empty. Nothing below waits, so no other routine on this thread sees a
  // half-read part.
  _isLoaded = true;

  const pugi::xml_node root = document->document_element();
  _writingAudio =
      Make<SoundResource>(_file->File(), _file->Folder(),
                          XmlUtils::GetAttribute(root, WritingXml::AudioSource), SoundType::Speech);
  // Taken at the time of reading, so the library has to be set before the load for the paragraphs
  // to get it.
  const Ref<Vocabulary> words = StoryResources::Instance()->GetVocabulary();
  const std::string actor = XmlUtils::GetAttribute(root, WritingXml::Actor);
  _introduction = GetParagraph(root, WritingXml::Introduction, words, actor);
  _topic1 = ReadTopic(root.child(WritingXml::Topic1), words, actor);
  _topic2 = ReadTopic(root.child(WritingXml::Topic2), words, actor);
}

Ref<Paragraph> WritingPart::GetParagraph(pugi::xml_node element, const char* name,
                                         const Ref<Vocabulary>& vocabulary,
                                         const std::string& actor) {
  const pugi::xml_node paragraph = element.child(name);
  if (paragraph) return ContentReader{vocabulary, actor}.Read(paragraph);
  Error::WriteLine("Writing.GetParagraph missing: {}", name);
  return nullptr;
}

Ref<Paragraph> WritingPart::GetOpinionShort(pugi::xml_node opinion,
                                            const Ref<Vocabulary>& vocabulary,
                                            const std::string& actor) {
  const pugi::xml_node sentence = opinion.child(WritingXml::Opinion);
  if (!sentence) {
    Error::WriteLine("Writing.GetOpinionShort missing: opinion");
    return nullptr;
  }
  RemoveLeadingIThink(sentence.child(StoryXml::Phrase));
  return ContentReader{vocabulary, actor}.Read(sentence);
}

Ref<WritingSegments> WritingPart::GetParagraphPart(pugi::xml_node opinion, const char* name,
                                                   const Ref<Vocabulary>& vocabulary,
                                                   const std::string& actor) {
  const Ref<Paragraph> full = GetParagraph(opinion, name, vocabulary, actor);
  if (!full) return nullptr;

  const auto segments = Make<WritingSegments>();
  segments->Full = full;
  segments->Choice = PhraseAsParagraph(*full, WritingXml::Choice);
  // The prompt is looked up beside the sentence, not inside it: for a sentence `x` it is the
  // element `x_prompt` of the same opinion.
  const pugi::xml_node prompt = opinion.child(fmt::format("{}_prompt", name).c_str());
  segments->Instruction = prompt ? ContentReader{vocabulary, actor}.Read(prompt)
                                 : PhraseAsParagraph(*full, WritingXml::Instruction);

  const auto logMissing = [&](const char* piece) {
    Error::WriteLine("Writing.GetParagraphPart missing {}! {} ===> {}", piece, name,
                     MarkupOf(opinion));
  };
  // A missing piece is logged, with the markup to find it by, but the segments are still returned.
  // Callers have to expect an empty `Instruction` or `Choice` next to a filled `Full`.
  if (!segments->Instruction) logMissing(WritingXml::Instruction);
  if (!segments->Choice) logMissing(WritingXml::Choice);
  return segments;
}

bool WritingPart::RemoveLeadIn(pugi::xml_node phrase) {
  const pugi::xml_node first = phrase.child(StoryXml::Word);
  const pugi::xml_node second = first.next_sibling(StoryXml::Word);
  // Siblings of a null node are null, so this one test also covers a phrase with no word or just
  // one.
  if (!second.next_sibling(StoryXml::Word)) return false;

  if (const auto end = XmlUtils::TryGetAttribute(second, StoryXml::FrameEnd)) {
    Xml::SetAttribute(phrase, StoryXml::FrameStart, *end);
  } else {
    // The phrase's own start is that of the words that go.
    phrase.remove_attribute(StoryXml::FrameStart);
  }
  phrase.remove_child(first);
  phrase.remove_child(second);
  return true;
}

void WritingPart::AssignTopicName(const Ref<WritingTopic>& topic) {
  // Returns without logging, because `GetParagraph` has already logged a missing choice when the
  // topic was read.
  if (!topic || !topic->Choice) return;
  topic->Name = PhraseAsParagraph(*topic->Choice, WritingXml::Name);
  if (!topic->Name)
    Error::WriteLine("Writing.AssignTopicName failed: " + topic->Choice->ToString());
}

}  // namespace Vesk

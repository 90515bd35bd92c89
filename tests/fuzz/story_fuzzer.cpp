/*
 * Parses the input as XML and runs the story readers over its root: preview, content, pages and
 * activities, then the parts of a written opinion. One document serves them all, so a reader that
 * throws ends the run for those after it.
 */
#include "app/shell/content/content_reader.h"
#include "app/shell/content/story_activities.h"
#include "app/shell/content/story_body.h"
#include "app/shell/content/writing_part.h"
#include "app/shell/content/writing_xml.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/scratch_data.h"
#include "talkingbook/document/paragraph.h"
#include "talkingbook/document/time_code.h"

// A story part, with the talking text in it, and the same read as an opinion of its writing.
void Fuzz(std::string_view bytes) {
  using namespace Vesk;
  Testing::EmptyDataFolder();
  try {
    const XmlDocument document = Xml::Parse(bytes);
    const pugi::xml_node root = document->document_element();
    const ContentReader reader{nullptr, "Lessa"};
    StoryBody::ReadPreview(root.attribute("preview").value(), "Title");
    reader.Read(root)->Clone()->ToString();
    std::vector<StoryPage> pages;
    StoryBody::ReadPages(root.child("body"), reader, pages);
    StoryActivities().Read(root.child("activities"), reader);

    const auto topic = Make<WritingTopic>();
    // The choice is set first because AssignTopicName is given nothing but the topic.
    topic->Choice = WritingPart::GetParagraph(root, WritingXml::Choice, nullptr, "Lessa");
    WritingPart::AssignTopicName(topic);
    WritingPart::GetOpinionShort(root, nullptr, "Lessa");
    WritingPart::GetParagraphPart(root, WritingXml::Reason1, nullptr, "Lessa");
  } catch (const XmlError&) {
    return;
  } catch (const TimeCodeError&) {
    // A time code that cannot be read is an accepted refusal, like malformed XML above.
    return;
  }
}

/*
 * Reads paragraphs with settings passed down from section to section, and fetches the XML files
 * they come from.
 */
#include "app/shell/content/content_reader.h"

#include <sstream>

#include "app/shell/content/story_xml.h"
#include "frame/logs/error.h"
#include "frame/utils/xml_utils.h"
#include "resources/addressable_resource_file.h"
#include "resources/xml_resource.h"
#include "talkingbook/document/paragraph.h"

namespace Vesk {

ContentReader ContentReader::For(pugi::xml_node section) const {
  // A section that names no actor keeps the current one, and the other settings pass on unchanged.
  return {Words, XmlUtils::GetAttribute(section, StoryXml::Actor, Actor), IgnoreTimeCode};
}

Ref<Paragraph> ContentReader::Read(pugi::xml_node paragraph) const {
  return Make<Paragraph>(paragraph, Words, Actor, IgnoreTimeCode);
}

// Takes its arguments by value, because references could dangle while the coroutine is suspended.
RoutineOf<XmlDocument> FetchContent(Ref<XmlResource> file, std::string root) {
  XmlDocument document;
  if (const auto bundles = file->File().As<AddressableResourceFile>()) {
    co_await bundles->GetXml(file, [&](XmlDocument fetched) { document = std::move(fetched); });
  } else {
    document = file->File()->GetXml(*file);
  }

  // An empty document skips the check and is returned as it is.
  if (document && document->document_element().name() != root) {
    Error::WriteLine("The root of {} is not \"{}\"", file->FullPathname(), root);
    document.Reset();
  }
  co_return document;
}

std::string MarkupOf(pugi::xml_node element) {
  std::ostringstream markup;
  // Raw format adds no indentation or line breaks.
  element.print(markup, "", pugi::format_raw);
  return markup.str();
}

}  // namespace Vesk

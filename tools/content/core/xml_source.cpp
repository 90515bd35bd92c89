/*
 * Parses XML and turns byte offsets into source lines. The text is kept beside the document
 * because a line is found by counting the line breaks before an offset.
 */
#include "content/core/xml_source.h"

#include <algorithm>
#include <sstream>

namespace Content {

XmlSource::XmlSource(std::string text, SourceLocation start)
    : _text(std::move(text)), _start(std::move(start)) {
  const pugi::xml_parse_result result = _document.load_buffer(_text.data(), _text.size());
  if (!result) throw SourceError(LocationAt(result.offset), result.description());
}

SourceLocation XmlSource::LocationOf(pugi::xml_node node) const {
  return LocationAt(node.offset_debug());
}

SourceLocation XmlSource::LocationAt(ptrdiff_t offset) const {
  // pugixml gives -1 for a node without a known offset; clamped to 0, it falls on the first line.
  const auto end = _text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(_text));
  const auto linesBefore = static_cast<int>(std::count(_text.begin(), end, '\n'));
  return {_start.file, std::max(_start.line, 1) + linesBefore};
}

std::string ToXmlText(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

}  // namespace Content

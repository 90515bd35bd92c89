#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "content/core/source_error.h"

namespace Content {

/// Parsed XML that knows which line of its source each element stands on.
class XmlSource {
 public:
  /// Parses `text`, which begins at `start`. Throws `SourceError` when it is not well-formed.
  XmlSource(std::string text, SourceLocation start);

  pugi::xml_node Root() const { return _document.document_element(); }
  SourceLocation LocationOf(pugi::xml_node node) const;

 private:
  SourceLocation LocationAt(ptrdiff_t offset) const;

  std::string _text;
  SourceLocation _start;
  pugi::xml_document _document;
};

/// The node and all below it as text, without added white space.
std::string ToXmlText(pugi::xml_node node);

}  // namespace Content

#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"

namespace Base {

/// A text is not well-formed XML. The message gives the reason and the line.
class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Nodes point into their document: keep this handle for as long as any of them is in use.
using XmlDocument = Ref<pugi::xml_document>;

namespace Xml {

XmlDocument NewDocument();
XmlDocument Clone(const XmlDocument& document);

/// Throws `XmlError`. White space between elements is dropped; an element's sole text is kept even
/// when it is blank.
XmlDocument Parse(std::string_view bytes);

/// Indented UTF-8 with a declaration. Characters that XML forbids are left out, so that the result
/// can always be read again.
std::string ToString(const pugi::xml_document& document);

/// `Parse` of a file, and a whole-file replacement by `ToString`. Both also throw `FileError`.
XmlDocument Load(const std::filesystem::path& path);
void Save(const std::filesystem::path& path, const pugi::xml_document& document);

/// All the text inside a node, at any depth.
std::string InnerText(pugi::xml_node node);

/// The elements below a node in document order: all of them, or those called `name`.
std::vector<pugi::xml_node> Descendants(pugi::xml_node node, std::string_view name = "");

/// Sets an attribute, adding it when the element has none of that name.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);

/// Makes any text a legal element name by writing other characters as "_x0020_", and back.
std::string EncodeName(std::string_view text);
std::string DecodeName(std::string_view name);

}  // namespace Xml
}  // namespace Base

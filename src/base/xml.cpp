/*
 * Reads, writes and searches XML through pugixml. `Load` and `Save` are `Parse` and `ToString`
 * with a file at the other end, so the depth check and the removal of forbidden characters apply
 * to files too. The depth check, `InnerText` and `Descendants` share one walk, `VisitBelow`.
 * `EncodeName` and `DecodeName` share `ReadEscape`, so both agree on what counts as an escape.
 */
#include "base/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/files.h"
#include "base/strings.h"
#include "base/unicode.h"

namespace Base::Xml {
namespace {

/// Readers walk documents recursively, so a file must not be able to exhaust the stack.
constexpr int kMaxDepth = 200;
constexpr size_t kEscapeLength = std::string_view("_x0000_").size();

// Calls `visit(node, depth)` for the nodes under `root` in document order, but not for `root`
// itself. Direct children have depth 0. pugixml walks in a loop rather than by recursion, so a
// deep document can be measured without using up the stack.
template <class Visitor>
void VisitBelow(pugi::xml_node root, Visitor visit) {
  struct Walker : pugi::xml_tree_walker {
    explicit Walker(Visitor& visitor) : visit(visitor) {}
    bool for_each(pugi::xml_node& node) override {
      visit(node, depth());
      // Returning false would end the whole walk.
      return true;
    }
    Visitor& visit;
  } walker(visit);
  root.traverse(walker);
}

bool IsText(pugi::xml_node node) {
  return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

bool IsForbidden(char32_t c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF;
}

std::string WithoutForbiddenCharacters(std::string bytes) {
  // pugixml writes a control character as a reference of two digits, which XML forbids as well.
  if (Contains(bytes, "&#")) {
    // Two digits match pugixml's form: code 1 is searched for as "&#01;". Tab, line feed and
    // carriage return are legal and stay.
    for (unsigned code = 0; code < 0x20; ++code) {
      if (IsForbidden(code)) bytes = Replace(bytes, fmt::format("&#{:02};", code), "");
    }
  }
  // U+FFFE and U+FFFF need bytes of 0x80 or more in UTF-8, so plain ASCII skips the round trip
  // through UTF-32.
  if (std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; })) return bytes;
  std::u32string characters = ToUtf32(bytes);
  std::erase_if(characters, IsForbidden);
  return ToUtf8(characters);
}

/// The character that a "_xHHHH_" at the start of `text` stands for.
std::optional<char16_t> ReadEscape(std::u16string_view text) {
  if (text.size() < kEscapeLength || !text.starts_with(u"_x") || text[kEscapeLength - 1] != '_') {
    return std::nullopt;
  }
  const std::string digits = ToUtf8(text.substr(2, 4));
  const char* end = digits.data() + digits.size();
  uint16_t code = 0;
  // Parsing must use up all the digits: "_x00G0_" stops at the G and is no escape. Four hex digits
  // cannot overflow 16 bits.
  if (std::from_chars(digits.data(), end, code, 16).ptr != end) return std::nullopt;
  return code;
}

}  // namespace

XmlDocument NewDocument() {
  return Make<pugi::xml_document>();
}

XmlDocument Clone(const XmlDocument& document) {
  XmlDocument copy = NewDocument();
  copy->reset(*document);
  return copy;
}

XmlDocument Parse(std::string_view bytes) {
  XmlDocument document = NewDocument();
  // `load_buffer` copies its input, so the document does not depend on `bytes` afterwards.
  const pugi::xml_parse_result result = document->load_buffer(
      bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) {
    const auto line = std::ranges::count(bytes.substr(0, result.offset), '\n') + 1;
    throw XmlError(fmt::format("{} at line {}", result.description(), line));
  }
  VisitBelow(*document, [](pugi::xml_node, int depth) {
    // The root element has depth 0, so 201 nested levels pass and the 202nd throws.
    if (depth > kMaxDepth) throw XmlError("Elements are nested too deeply");
  });
  return document;
}

std::string ToString(const pugi::xml_document& document) {
  struct Writer : pugi::xml_writer {
    void write(const void* data, size_t size) override {
      bytes.append(static_cast<const char*>(data), size);
    }
    // Written by hand, hence `format_no_declaration` below. `parse_default` drops a source's own
    // declaration, so a parsed document does not end up with two.
    std::string bytes = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  } writer;
  document.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration,
                pugi::encoding_utf8);
  return WithoutForbiddenCharacters(std::move(writer.bytes));
}

XmlDocument Load(const std::filesystem::path& path) {
  return Parse(Files::Read(path));
}

void Save(const std::filesystem::path& path, const pugi::xml_document& document) {
  Files::Write(path, ToString(document));
}

std::string InnerText(pugi::xml_node node) {
  // The walk leaves out its starting node, so a text node must add its own value here.
  std::string text = IsText(node) ? node.value() : "";
  VisitBelow(node, [&](pugi::xml_node below, int) {
    if (IsText(below)) text += below.value();
  });
  return text;
}

std::vector<pugi::xml_node> Descendants(pugi::xml_node node, std::string_view name) {
  std::vector<pugi::xml_node> elements;
  VisitBelow(node, [&](pugi::xml_node below, int) {
    if (below.type() == pugi::node_element && (name.empty() || name == below.name())) {
      elements.push_back(below);
    }
  });
  return elements;
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = element.attribute(name);
  (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

// Works on single UTF-16 units: "1a b" becomes "_x0031_a_x0020_b", since a digit may not come
// first. An underscore that would read as the start of an escape is escaped itself, so "_x0041_"
// becomes "_x005F_x0041_" and decodes to the same text, not to "A".
std::string EncodeName(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  std::string name;
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t c = units[i];
    // XML allows no letters between 0x80 and 0xBF, such as the micro sign, in this place.
    const bool letter = IsLetter(c) && (c < 0x80 || c >= 0xC0);
    const bool starts = letter || (c == '_' && !ReadEscape(std::u16string_view(units).substr(i)));
    const bool continues = i > 0 && ((c >= '0' && c <= '9') || c == '-' || c == '.');
    name += starts || continues ? ToUtf8(char32_t{c}) : fmt::format("_x{:04X}_", unsigned{c});
  }
  return name;
}

std::string DecodeName(std::string_view name) {
  const std::u16string units = ToUtf16(name);
  std::u16string text;
  // Units are gathered as UTF-16 first, so a surrogate pair written as two escapes is joined again
  // before `ToUtf8`. Anything that is not a full escape is copied unit by unit.
  for (std::u16string_view rest = units; !rest.empty();) {
    const std::optional<char16_t> escaped = ReadEscape(rest);
    text += escaped.value_or(rest.front());
    rest.remove_prefix(escaped ? kEscapeLength : 1);
  }
  return ToUtf8(text);
}

}  // namespace Base::Xml

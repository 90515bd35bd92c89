/*
 * Composes one element of a source into a self-contained SVG text with a fixed size.
 * ComposeDrawing reads the size, lets Composer copy the element and the shared styles and
 * definitions beside it, checks the links, and then sets the root's attributes. Where an element's
 * href names a library picture, Composer nests that picture instead and renames its ids. The order
 * matters: links can be checked only once the shared definitions are in place.
 */
#include "content/media/drawing.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

#include "content/core/source_text.h"

namespace Content {
namespace {

constexpr double LargestSide = 4096;
constexpr std::string_view UrlLink = "url(#";

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  // Removed first, since append_attribute would add a second attribute of the same name.
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

bool IsHref(pugi::xml_attribute attribute) {
  const std::string_view name = attribute.name();
  return name == "href" || name == "xlink:href";
}

/// Calls `visit(node, attribute)` for every attribute of `root` and of the elements below it.
template <class Visit>
void ForEachAttribute(pugi::xml_node root, const Visit& visit) {
  for (pugi::xml_attribute attribute : root.attributes()) visit(root, attribute);
  for (pugi::xml_node child : root.children()) ForEachAttribute(child, visit);
}

/// Where the id that the attribute links to begins in its value, or `npos`.
size_t LinkedIdStart(pugi::xml_attribute attribute) {
  const std::string_view value = attribute.value();
  // The id begins just after the "#".
  if (IsHref(attribute) && value.starts_with('#')) return 1;
  // The link may stand inside a longer value: in "fill:url(#a)" it is found at 5, and the id
  // begins at 10.
  const size_t url = value.find(UrlLink);
  return url == std::string_view::npos ? url : url + UrlLink.size();
}

/// Package pictures all use the same few ids, so two in one drawing would swap their gradients.
void PrefixIds(pugi::xml_node picture, const std::string& prefix) {
  ForEachAttribute(picture, [&prefix](pugi::xml_node, pugi::xml_attribute attribute) {
    // An id is itself the name, so the prefix goes to its front: "a" becomes "nested1-a". In a
    // link it goes after the opening: "#a" becomes "#nested1-a". Both must change alike, or the
    // link would break.
    const size_t start = std::string_view(attribute.name()) == "id" ? 0 : LinkedIdStart(attribute);
    if (start == std::string_view::npos) return;
    attribute.set_value(std::string(attribute.value()).insert(start, prefix).c_str());
  });
}

int ReadSide(pugi::xml_node element, const char* name, size_t viewBoxIndex,
             const SourceLocation& where) {
  std::string text = element.attribute(name).value();
  const std::vector<std::string> viewBox = SplitWords(element.attribute("viewBox").value());
  // A viewBox of "0 0 32 24" gives the width 32 at index 2 and the height 24 at index 3. A width
  // or height that is present wins over it.
  if (text.empty() && viewBox.size() == 4) text = viewBox[viewBoxIndex];
  if (text.empty()) throw SourceError(where, "a picture needs a width and height, or a viewBox");
  const double side = ParseNumber(text, where);
  // The range is checked before the cast below, so the number always fits an int.
  if (side < 1 || side > LargestSide || side != std::floor(side)) {
    throw SourceError(where,
                      fmt::format("the {} must be a whole number from 1 to {}", name, LargestSide));
  }
  return static_cast<int>(side);
}

/// Copies elements of a source into a new document, nesting the library's pictures on the way.
class Composer {
 public:
  Composer(const XmlSource& source, PictureLibrary& library) : _source(source), _library(library) {}

  // Copies depth first and in order, and returns the new node. Text and other non-elements are
  // copied as they are. An href that begins with "#" points within the drawing and stays; any
  // other is taken for a picture's name, whatever the element is called.
  pugi::xml_node Copy(pugi::xml_node node, pugi::xml_node parent) {
    if (node.type() != pugi::node_element) return parent.append_copy(node);
    const std::string_view href = node.attribute("href").value();
    if (!href.empty() && !href.starts_with('#')) return Nest(node, parent);

    pugi::xml_node copy = parent.append_child(node.name());
    for (pugi::xml_attribute attribute : node.attributes()) copy.append_copy(attribute);
    for (pugi::xml_node child : node.children()) Copy(child, copy);
    return copy;
  }

 private:
  // Puts a library picture in the place of `use`, inside a new group. The picture is copied as it
  // stands, so hrefs within it are not looked up in the library.
  pugi::xml_node Nest(pugi::xml_node use, pugi::xml_node parent) {
    const SourceLocation where = _source.LocationOf(use);
    const char* name = use.attribute("href").value();
    std::optional<std::string> svg = _library.Find(name);
    if (!svg) throw SourceError(where, fmt::format("there is no picture \"{}\"", name));

    pugi::xml_node group = parent.append_child("g");
    // The parsed source is a temporary that ends with this statement; append_copy makes a deep
    // copy in the new document. If the picture does not parse, the error counts its lines from the
    // place of use.
    pugi::xml_node picture = group.append_copy(XmlSource(std::move(*svg), where).Root());
    // The picture's own size goes, so that a size given at the place of use can take over without
    // a second attribute of that name.
    picture.remove_attribute("width");
    picture.remove_attribute("height");
    // The count gives each nested picture its own prefix, even when one picture is used twice.
    // Only `picture` is renamed, not the group, so links on the group still mean ids of the outer
    // drawing.
    PrefixIds(picture, fmt::format("nested{}-", ++_nestedCount));

    // These four place and size the nested svg but mean nothing on a group. The rest, such as a
    // transform, goes on the group and applies to the picture as a whole.
    static const std::set<std::string_view> Box = {"x", "y", "width", "height"};
    for (pugi::xml_attribute attribute : use.attributes()) {
      if (IsHref(attribute)) continue;
      (Box.contains(attribute.name()) ? picture : group).append_copy(attribute);
    }
    return group;
  }

  const XmlSource& _source;
  PictureLibrary& _library;
  int _nestedCount = 0;
};

/// The renderer would draw nothing in the place of a mistyped link, and say nothing.
void CheckLinks(const XmlSource& source, pugi::xml_node original, pugi::xml_node composed) {
  // The views point into the values of `composed`, which must not change during the check.
  std::set<std::string_view> ids;
  ForEachAttribute(composed, [&ids](pugi::xml_node, pugi::xml_attribute attribute) {
    if (std::string_view(attribute.name()) == "id") ids.insert(attribute.value());
  });
  // Walks the original because its nodes still know their offsets, which the error needs for a
  // line; the ids come from the composed drawing, where the shared definitions have been added.
  ForEachAttribute(original, [&](pugi::xml_node node, pugi::xml_attribute attribute) {
    const size_t start = LinkedIdStart(attribute);
    if (start == std::string_view::npos) return;
    std::string_view id = std::string_view(attribute.value()).substr(start);
    // Cuts "a)" down to "a". A plain "#a" link has no bracket, and substr with npos keeps it
    // whole.
    id = id.substr(0, id.find(')'));
    if (!ids.contains(id)) {
      throw SourceError(source.LocationOf(node), fmt::format("nothing has the id \"{}\"", id));
    }
  });
}

}  // namespace

Drawing ComposeDrawing(const XmlSource& source, pugi::xml_node element, PictureLibrary& library) {
  const SourceLocation where = source.LocationOf(element);
  const int width = ReadSide(element, "width", 2, where);
  const int height = ReadSide(element, "height", 3, where);

  pugi::xml_document document;
  Composer composer(source, library);
  pugi::xml_node root = composer.Copy(element, document);
  // Takes the style and defs elements that are siblings of `element`. The same composer copies
  // them, so the prefixes of pictures nested there continue the count and stay distinct.
  for (const char* shared : {"style", "defs"}) {
    for (pugi::xml_node node : element.parent().children(shared)) composer.Copy(node, root);
  }
  CheckLinks(source, element, root);

  // The element may come from inside a larger source, where an ancestor that is not copied
  // declares the namespaces.
  SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
  SetAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
  SetAttribute(root, "width", std::to_string(width));
  SetAttribute(root, "height", std::to_string(height));
  // Without a viewBox one unit is one pixel: a drawing of 32 by 24 gets "0 0 32 24".
  if (!root.attribute("viewBox")) {
    SetAttribute(root, "viewBox", fmt::format("0 0 {} {}", width, height));
  }
  return {ToXmlText(root), width, height};
}

}  // namespace Content

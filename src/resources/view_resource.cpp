/*
 * Finds a page's layout file and turns its XML into sprite and button resources. `Init` settles
 * the folder and name through `Resolve`, and the static lookups use the same function, so they
 * agree with it. `GetInfo` and `GetSpriteList` each load the layout anew and pass its root through
 * `ReadEntries`, which decides for both what counts as an entry. Only `GetInfo` then builds
 * resources from the entries.
 */
#include "resources/view_resource.h"

#include <pugixml.hpp>

#include "frame/logs/error.h"
#include "frame/utils/xml_utils.h"
#include "resources/button_resource.h"
#include "resources/highlight_resource.h"
#include "resources/resource_file.h"

namespace Quendry {
namespace {

constexpr std::string_view ViewXml = ".view.xml";
// Stands in for a `width` or `height` that the root element lacks, each on its own.
constexpr Size DefaultPageSize(1368, 768);

struct Location {
  std::string Folder;
  std::string Name;
};

// The name as given wins. Otherwise "intro" in "book" is looked for in the folder "intro" below
// "book", first as "intro.view.xml" and then with the SVG extension. When nothing is found the
// given names come back unchanged, so the result is no proof that the file exists.
Location Resolve(ResourceFile& file, std::string_view folder, std::string_view name) {
  if (!file.VerifyResourceExists(folder, name)) {
    const std::string ownFolder =
        ResourceFile::NativePathCombine(ResourceFile::NativePath(folder), name);
    // The order matters: a folder that holds both a layout and an SVG of its name gives the
    // layout.
    for (const std::string_view extension : {ViewXml, SpriteResource::FileExt::Svg}) {
      const std::string filename = std::string(name).append(extension);
      if (file.VerifyResourceExists(ownFolder, filename)) return {ownFolder, filename};
    }
  }
  return {std::string(folder), std::string(name)};
}

/// A `button` or `sprite` element of a layout.
struct Entry {
  bool IsButton;
  std::string Id;
  std::string Filename;
  std::string Highlight;
  Point Position;
  double Scale;
};

/// The entries that have an id and a picture.
std::vector<Entry> ReadEntries(pugi::xml_node root) {
  std::vector<Entry> entries;
  for (const pugi::xml_node element : root.children()) {
    const std::string_view kind = element.name();
    // Other elements are skipped silently, and only direct children of the root are looked at.
    if (kind != "button" && kind != "sprite") continue;
    Entry entry{.IsButton = kind == "button",
                .Id = XmlUtils::GetAttribute(element, "id"),
                .Filename = XmlUtils::GetAttribute(element, "filename"),
                .Highlight = XmlUtils::GetAttribute(element, "highlight"),
                .Position = {XmlUtils::GetDoubleAttribute(element, "x", 0),
                             XmlUtils::GetDoubleAttribute(element, "y", 0)},
                .Scale = XmlUtils::GetDoubleAttribute(element, "scale", 1)};
    // Dropped without a log. Both callers rely on it: the id becomes a key of the sprite map, and
    // the filename names the picture.
    if (!entry.Id.empty() && !entry.Filename.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

// Builds the resource in the layout's own file and folder, so the filenames in an entry are
// relative to the layout.
Ref<SpriteResource> Describe(const ViewResource& layout, const Entry& entry) {
  Ref<HighlightResource> highlight;
  // A picture that is itself an `.xml` file gets no highlight from here, even when the entry names
  // one; `highlight` then stays null.
  if (!entry.Highlight.empty() && !entry.Filename.ends_with(".xml")) {
    highlight = Make<HighlightResource>(layout.File(), layout.Folder(), entry.Highlight, 0);
  }
  if (entry.IsButton) {
    return Make<ButtonResource>(layout.File(), layout.Folder(), entry.Filename, entry.Position,
                                HighlightChoice(highlight));
  }
  return Make<SpriteResource>(layout.File(), layout.Folder(), entry.Filename, entry.Position,
                              entry.Scale, highlight);
}

}  // namespace

void ViewResource::Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name) {
  const Location location = Resolve(*file, folder, name);
  Resource::Init(std::move(file), location.Folder, location.Name);
}

std::string ViewResource::FolderName(ResourceFile& file, std::string_view folder,
                                     std::string_view name) {
  return Resolve(file, folder, name).Folder;
}

std::string ViewResource::FileName(ResourceFile& file, std::string_view folder,
                                   std::string_view name) {
  return Resolve(file, folder, name).Name;
}

std::optional<ViewResource::Info> ViewResource::GetInfo() const {
  // Held to the end of the method, since the nodes below point into the document.
  const XmlDocument document = LoadLayout();
  if (!document) return std::nullopt;

  const pugi::xml_node root = document->document_element();
  Info info;
  info.Width = XmlUtils::GetDoubleAttribute(root, "width", DefaultPageSize.Width);
  info.Height = XmlUtils::GetDoubleAttribute(root, "height", DefaultPageSize.Height);
  const std::string backdrop = XmlUtils::GetAttribute(root, "filename");
  if (!backdrop.empty()) info.Backdrop = Make<SpriteResource>(File(), Folder(), backdrop);

  for (const Entry& entry : ReadEntries(root)) {
    // Must come before the assignment, which would replace the first entry. With ids a, b, a the
    // map holds a and b, with the first a.
    if (info.Sprites.contains(entry.Id)) {
      Error::WriteLine("ViewResource duplicate id: " + entry.Id);
    } else {
      info.Sprites[entry.Id] = Describe(*this, entry);
    }
  }
  return info;
}

std::vector<std::string> ViewResource::GetSpriteList(bool onlyIfTheyHaveHighlights) const {
  const XmlDocument document = LoadLayout();
  if (!document) return {};

  std::vector<std::string> ids;
  for (const Entry& entry : ReadEntries(document->document_element())) {
    // A button is left out whatever the flag says; the flag only concerns sprites without a
    // highlight name.
    if (entry.IsButton || (onlyIfTheyHaveHighlights && entry.Highlight.empty())) continue;
    ids.push_back(entry.Id);
  }
  return ids;
}

XmlDocument ViewResource::LoadLayout() const {
  // The name may have been resolved to an SVG, which has no layout to read. Such a view gives null
  // here, hence no info and an empty sprite list.
  return IsValid() && Filename().ends_with(ViewXml) ? File()->GetXml(*this) : nullptr;
}

}  // namespace Quendry

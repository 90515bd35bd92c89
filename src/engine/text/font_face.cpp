/*
 * Makes typefaces from font files, system family names or lists of pictures. A file is registered
 * under a made-up family name, its style files join the same family, and `FromFile` returns the
 * same face for the same path afterwards.
 */
#include "engine/text/font_face.h"

#include <fmt/format.h>

#include <map>

#include "base/files.h"
#include "engine/text/font_registry.h"

namespace Engine {
namespace {

struct StyleFile {
  const char* suffix;
  bool bold;
  bool italic;
};

constexpr StyleFile StyleFiles[] = {
    {"-Bold", true, false}, {"-Italic", false, true}, {"-BoldItalic", true, true}};

void AddStyleFiles(const std::filesystem::path& regular, const std::string& family) {
  for (const StyleFile& style : StyleFiles) {
    std::filesystem::path file = regular;
    // For "Text.ttf" this looks for "Text-Bold.ttf" and so on in the same folder; those that do
    // not exist are skipped.
    file.replace_filename(regular.stem().string() + style.suffix + regular.extension().string());
    if (Files::IsFile(file)) FontRegistry::AddFile(file, family, style.bold, style.italic);
  }
}

}  // namespace

std::shared_ptr<FontFace> FontFace::FromFile(const std::filesystem::path& file) {
  static std::map<std::filesystem::path, std::shared_ptr<FontFace>> registered;
  // Paths are compared as given, so two spellings of one file count as two. Failures are not
  // stored, and are tried again.
  if (const auto found = registered.find(file); found != registered.end()) return found->second;

  // The map only grows, so its size gives each registered file a number of its own: 0, then 1.
  const std::string family = fmt::format("VeskoraFace{}", registered.size());
  if (!FontRegistry::AddFile(file, family, false, false)) return nullptr;
  AddStyleFiles(file, family);
  return registered[file] = std::make_shared<FontFace>(family);
}

std::shared_ptr<FontFace> FontFace::FromSystem(std::string family) {
  return std::make_shared<FontFace>(std::move(family));
}

std::shared_ptr<FontFace> FontFace::FromPictures(std::vector<std::shared_ptr<Texture>> pictures) {
  return std::make_shared<FontFace>(DefaultFamily, std::move(pictures));
}

FontFace::FontFace(std::string family, std::vector<std::shared_ptr<Texture>> pictures)
    : _family(std::move(family)), _pictures(std::move(pictures)) {}

std::shared_ptr<Texture> FontFace::PictureFor(char32_t character) const {
  // The first test keeps the subtraction from wrapping round. With three pictures, 0x80 to 0x82
  // have one and 0x83 gives null.
  if (character < FirstPicture || character - FirstPicture >= _pictures.size()) return nullptr;
  return _pictures[character - FirstPicture];
}

}  // namespace Engine

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Texture;

/// A typeface at no particular size. Characters that it lacks are taken from the system's fonts.
class FontFace {
 public:
  /// The character that a picture font draws with its first picture.
  static constexpr char32_t FirstPicture = 0x80;
  /// The system's sans-serif.
  static constexpr const char* DefaultFamily = "sans-serif";

  /// The face in a TrueType or OpenType file, or null when the file is not one. Files beside it
  /// whose names end in "-Bold", "-Italic" and "-BoldItalic" supply those styles; a missing style
  /// is synthesised. A file is registered once and stays so for the run.
  static std::shared_ptr<FontFace> FromFile(const std::filesystem::path& file);

  /// The system's closest match for a family name; never null.
  static std::shared_ptr<FontFace> FromSystem(std::string family);

  /// A face that draws the characters from `FirstPicture` on as these pictures, one em square and
  /// in their own colours, and every other character in the system's sans-serif.
  static std::shared_ptr<FontFace> FromPictures(std::vector<std::shared_ptr<Texture>> pictures);

  explicit FontFace(std::string family, std::vector<std::shared_ptr<Texture>> pictures = {});

  /// The name under which the text engine knows the face.
  const std::string& Family() const { return _family; }

  /// The picture that stands for a character, or null.
  std::shared_ptr<Texture> PictureFor(char32_t character) const;

 private:
  std::string _family;
  std::vector<std::shared_ptr<Texture>> _pictures;
};

}  // namespace Engine

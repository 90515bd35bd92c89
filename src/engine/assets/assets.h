#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class FontFace;
class Texture;

/// Assets of different kinds may share a name, as "next.png" and "next.mp3" do.
enum class AssetKind { Picture, Sound, Video, Font, Data };

/// The assets built into the program, read at once. A path is relative to the "builtin" folder of
/// `Paths::Content()` and has no extension. A path that would leave the folder names nothing. A
/// missing or damaged asset gives none; reporting that is left to the caller.
namespace Assets {

/// The asset's file, for kinds that are streamed from disk.
std::optional<std::filesystem::path> Find(std::string_view path, AssetKind kind);
/// Whether there is an asset of any kind at the path.
bool Exists(std::string_view path);

/// The picture, named after its file, with its nine-slice borders and its twin. Shared by all who
/// ask for it.
std::shared_ptr<Texture> LoadTexture(std::string_view path);
/// A font file, or a picture font: a ".fontsettings" file that names one picture file per line,
/// relative to its own folder.
std::shared_ptr<FontFace> LoadFont(std::string_view path);
/// The content of a data file (XML, text, JSON, captions or ".bytes").
std::optional<std::string> LoadBytes(std::string_view path);

/// Lets go of pictures that nothing else holds, except a few megabytes of the latest used.
void ReleaseUnused();

}  // namespace Assets
}  // namespace Engine

#pragma once

#include <pango/pango.h>

#include <filesystem>
#include <string>

namespace Engine {

/// The fonts that Pango can choose from: the system's and the files added here. For use inside the
/// text engine only.
namespace FontRegistry {

/// The context that all text is shaped in. It has no hinting and no rounding, so that sizes scale
/// exactly.
PangoContext* Context();

/// Makes a font file the given style of `family`, whatever the file calls itself: several files of
/// one family can then serve as different faces, and an installed font of the same name cannot take
/// a file's place. False when the file is no font.
bool AddFile(const std::filesystem::path& file, const std::string& family, bool bold, bool italic);

}  // namespace FontRegistry
}  // namespace Engine

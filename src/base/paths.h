#pragma once

#include <filesystem>

#include "base/namespaces.h"

/// Where the program's folders are. Nothing here creates one.
namespace Base::Paths {

/// The folder of the running program.
std::filesystem::path Program();

/// Students' and teachers' files: `$XDG_DATA_HOME/veskora`.
std::filesystem::path Data();

/// The installation's own settings: `$XDG_CONFIG_HOME/veskora`.
std::filesystem::path Config();

/// The compiled content: `share/veskora/content` of an installed program, otherwise the `content`
/// folder beside the build's own.
std::filesystem::path Content();

/// For tests. An empty path restores the usual folder.
void SetData(std::filesystem::path folder);
void SetContent(std::filesystem::path folder);

}  // namespace Base::Paths

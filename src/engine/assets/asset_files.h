#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"

/// What built-in assets and bundles share: finding files and loading pictures. For use inside the
/// engine only.
namespace Engine::AssetFiles {

/// The regular file at exactly this path below `root`. None, too, when the path would leave it.
std::optional<std::filesystem::path> FindExact(const std::filesystem::path& root,
                                               std::string_view path);

/// The file at `stem` plus one of the kind's extensions.
std::optional<std::filesystem::path> FindByKind(const std::filesystem::path& root,
                                                std::string_view stem, AssetKind kind);

/// The kind that an extension such as ".png" stands for; `Data` for an unknown one.
AssetKind KindOf(std::string_view extension);

/// A file's bytes; none when it is missing, and when it cannot be read, which is logged.
std::optional<std::string> Read(const std::filesystem::path& file);

/// The picture in a file, with the borders and the twin that lie beside it. It is decoded once and
/// then shared until `ReleaseTextures` lets go of it.
std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file);

/// Drops the pictures that nothing else holds, except the latest used up to `keptBytes`.
void ReleaseTextures(size_t keptBytes);

}  // namespace Engine::AssetFiles

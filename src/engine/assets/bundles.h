#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/routine.h"
#include "engine/assets/assets.h"

/// Content bundles: the "bundles" folder of the content, with a catalogue that sorts its files into
/// groups. A key is a file's path in that folder, with or without a leading "Assets/". When no file
/// has the key's extension, one of the same name and kind stands in ("cat.jpg" finds "cat.png").
/// A key that would leave the folder names nothing.
///
/// Every routine here ends on a later frame than it starts, and calls its callback exactly once:
/// with none when the asset is missing.
namespace Engine::Bundles {

/// Whether the key can be loaded.
bool Contains(std::string_view key);

/// The picture is shared and released like a built-in one.
Routine LoadTexture(std::string key, std::function<void(std::shared_ptr<Texture>)> done);
Routine LoadBytes(std::string key, std::function<void(std::optional<std::string>)> done);
/// Gives the asset's file, for kinds that are streamed from disk.
Routine Locate(std::string key, AssetKind kind,
               std::function<void(std::optional<std::filesystem::path>)> done);

/// Readies every group that is named `key` or holds it, a few files a frame. After each step
/// `progress` is told the fraction done; the last call gives 1, also for an unknown key. Gives
/// false when the key is unknown or a file of its groups is missing.
RoutineOf<bool> Download(std::string key, std::function<void(double)> progress);

}  // namespace Engine::Bundles

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plexa/storage/s3_records.h"

namespace Quendry {

/// Two to four numbers, compared one by one.
struct VersionNumber {
  /// Reads a text such as "2.1.5".
  static std::optional<VersionNumber> Parse(std::string_view text);
  std::string ToString() const;
  auto operator<=>(const VersionNumber&) const = default;

  std::vector<int> Parts;
};

/// An installer in the cloud storage that is newer than the running program.
struct UpdaterInfo {
  /// Its storage key, which may name folders.
  std::string Filename;
  S3Object S3;
  VersionNumber Version;
  std::string Notes;
};

}  // namespace Quendry

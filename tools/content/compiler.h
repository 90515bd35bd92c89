#pragma once

#include <filesystem>

#include "content/core/cache.h"
#include "content/core/jobs.h"
#include "content/core/output.h"
#include "content/media/picture_library.h"

namespace Content {

/// What the jobs of one run share. It outlives them all, so a job may hold it by reference.
struct Compiler {
  Compiler(std::filesystem::path sourceFolder, std::filesystem::path outputFolder,
           std::filesystem::path cacheFolder)
      : sources(std::move(sourceFolder)),
        cache(std::move(cacheFolder)),
        output(std::move(outputFolder)),
        library(sources, cache) {}

  const std::filesystem::path sources;  ///< The repository's "content" folder.
  const Cache cache;
  Output output;
  PictureLibrary library;
  Jobs jobs;
};

}  // namespace Content

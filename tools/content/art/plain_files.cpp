/*
 * Copies each file below the source folder to the same relative path in the output, one job per
 * file.
 */
#include "content/art/plain_files.h"

#include "content/core/files.h"
#include "content/core/xml_source.h"

namespace Content {

void AddPlainFiles(Compiler& compiler) {
  const std::filesystem::path folder = compiler.sources / "builtin";
  for (const std::filesystem::path& path : ListFiles(folder)) {
    compiler.jobs.Add({path}, [&compiler, path, folder] {
      const std::string bytes = ReadFile(path);
      // Parsed only so that malformed XML throws before anything is written.
      if (path.extension() == ".xml") const XmlSource wellFormed(bytes, {path});
      compiler.output.Write(Asset::Builtin(path.lexically_relative(folder)), bytes);
    });
  }
}

}  // namespace Content

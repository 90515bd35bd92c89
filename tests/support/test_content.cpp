/*
 * Swaps the program's content folder for a temporary one and fills it with generated files. Every
 * kind of file goes through `Add`, which makes the parent folders first; pictures are encoded in
 * memory, while tones are written by an external tool over an empty file.
 */
#include "support/test_content.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/paths.h"
#include "engine/image/image_codec.h"
#include "engine/image/texture.h"
#include "support/run_tool.h"

namespace Testing {

// The real content path has to be read for the link before `SetContent` replaces it.
TestContent::TestContent() {
  Base::Files::CreateFolders(_folder / "builtin");
  std::filesystem::create_directory_symlink(Base::Paths::Content() / "builtin/Embedded",
                                            _folder / "builtin/Embedded");
  Base::Paths::SetContent(_folder.Path());
}

TestContent::~TestContent() {
  Base::Paths::SetContent({});
}

std::filesystem::path TestContent::Add(const std::string& path, std::string_view bytes) {
  const std::filesystem::path file = _folder / path;
  Base::Files::CreateFolders(file.parent_path());
  Base::Files::Write(file, bytes);
  return file;
}

std::filesystem::path TestContent::AddPicture(const std::string& path, int width, int height) {
  Engine::Texture picture(width, height);
  picture.Fill({255, 255, 255, 255});
  return Add(path, Engine::EncodePng(picture));
}

std::filesystem::path TestContent::AddTone(const std::string& path, double seconds, int hertz) {
  // Adding an empty file creates the folders that the tool needs. `-y` lets ffmpeg overwrite that
  // file without asking.
  const std::filesystem::path file = Add(path, "");
  const std::string tone = fmt::format("sine=frequency={}:duration={}:r=22050", hertz, seconds);
  const ToolResult result =
      file.extension() == ".wav"
          ? RunTool({"sox", "-n", "-r", "22050", "-b", "16", file, "synth", fmt::to_string(seconds),
                     "sine", fmt::to_string(hertz), "vol", "0.5"})
          : RunTool({"ffmpeg", "-y", "-f", "lavfi", "-i", tone, file});
  // A failed tool marks the test as failed but does not stop it, so the path is returned either
  // way.
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  return file;
}

}  // namespace Testing

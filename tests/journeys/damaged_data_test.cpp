// The program starts and stays usable whatever has happened to its data files or its data folder,
// tells why in the error log, and keeps what it could not read.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include <gmock/gmock.h>

#include "app/shell/content/question.h"
#include "base/files.h"
#include "data/tree/results.h"
#include "support/temp_folder.h"
#include "support/vesk_app.h"

namespace Vesk {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// Every file under the folder with its bytes, by its path inside the folder.
using Files = std::map<fs::path, std::string>;

/// The error log is left out.
Files FilesIn(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename() != "error log.txt") {
      files[fs::relative(entry.path(), folder)] = ReadAll(entry.path());
    }
  }
  return files;
}

struct Damage {
  const char* Name;
  std::string (*Apply)(const std::string& bytes);
};

constexpr Damage Damages[] = {
    {"empty", [](const std::string&) { return std::string(); }},
    {"cut short", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"garbage", [](const std::string&) { return std::string("\x01\xff<<not xml>> &&\x80"); }},
};

int Answer(Testing::VeskApp& app, QuestionType type) {
  const Ref<Story> story = app.OpenFixtureStory();
  app.Main().SetAnswered(type, story->GetQuestion(type)->Answer());
  return static_cast<int>(app.StoredResults().size());
}

/// Ann's data folder after a run with two answers: her settings, the program's, a record and the
/// index of her records.
const Files& Pristine() {
  static const Files files = [] {
    Testing::VeskApp app;
    Answer(app, QuestionType::Setting);
    app.Shutdown();
    return FilesIn(app.DataFolder());
  }();
  return files;
}

/// Starts the program on the files given, as Ann would find it after a restart.
void RestartOn(Testing::VeskApp& app, const Files& files) {
  app.Shutdown();
  fs::remove_all(app.DataFolder());
  for (const auto& [name, bytes] : files) {
    fs::create_directories((app.DataFolder() / name).parent_path());
    WriteAll(app.DataFolder() / name, bytes);
  }
  app.Restart();
  app.SignIn("Ann");
}

TEST(DamagedDataTest, AFileThatIsEmptyCutShortOrGarbageIsLoggedAndKept) {
  ASSERT_GE(Pristine().size(), 4u);
  for (const auto& [name, bytes] : Pristine()) {
    for (const Damage& damage : Damages) {
      SCOPED_TRACE(name.string() + " " + damage.Name);
      Files files = Pristine();
      files[name] = damage.Apply(bytes);

      Testing::VeskApp app;
      // The complaint names the file, or the record that it holds.
      if (files[name].empty()) {
        app.AllowLog(name.stem().string());
      } else {
        app.ExpectLog(name.stem().string());
      }
      RestartOn(app, files);
      const int before = static_cast<int>(app.StoredResults().size());
      EXPECT_EQ(Answer(app, QuestionType::LiteralRecall), before + 1);

      app.Shutdown();
      if (!files[name].empty()) {
        const Files after = FilesIn(app.DataFolder());
        EXPECT_TRUE(std::ranges::any_of(after, [&](const auto& file) {
          return file.second == files[name];
        })) << "the damaged bytes are gone";
      }
    }
  }
}

/// A data folder that takes no more bytes, or none at all.
struct Refusal {
  const char* Name;
  int Error;
};

TEST(DamagedDataTest, AFolderThatIsFullOrReadOnlyLeavesTheStudentAtWork) {
  for (const Refusal refusal : {Refusal{"full", ENOSPC}, Refusal{"read-only", EROFS}}) {
    SCOPED_TRACE(refusal.Name);
    const Files before = Pristine();
    Testing::VeskApp app;
    app.AllowLog(std::strerror(refusal.Error));
    Base::Files::SetFaultInjector([&](Base::Files::Operation operation, const fs::path& path) {
      const bool reads = operation == Base::Files::Operation::Read;
      return reads || path.filename() == "error log.txt" ? 0 : refusal.Error;
    });
    RestartOn(app, before);

    const Ref<Story> story = app.OpenFixtureStory();
    EXPECT_TRUE(app.Main().SetAnswered(QuestionType::Setting,
                                       story->GetQuestion(QuestionType::Setting)->Answer()));
    EXPECT_EQ(app.Main().OpenResults()->Partial(), 1);
    app.Shutdown();
    Base::Files::SetFaultInjector({});
    EXPECT_EQ(FilesIn(app.DataFolder()), before) << "nothing was changed, nor lost";
  }
}

}  // namespace
}  // namespace Vesk

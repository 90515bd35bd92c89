// A program that is killed while it saves a student's answers loses none that it had saved.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include <gmock/gmock.h>

#include "app/shell/content/question.h"
#include "base/random.h"
#include "data/tree/result_group.h"
#include "data/tree/result_response.h"
#include "data/tree/results.h"
#include "support/vesk_app.h"

namespace Vesk {
namespace {

/// For each record, how many of its questions had been answered at its latest save.
using Answered = std::map<std::string, int>;

int CountAnswered(const Results& record) {
  return static_cast<int>(std::ranges::count_if(record.Items(), [](const Ref<ResultItem>& item) {
    const auto& lines = item.As<ResultGroup>()->Items();
    return std::ranges::none_of(lines,
                                [](const auto& line) { return line->Text() == "Unanswered"; });
  }));
}

/// The fixture story's questions whose answers count, in the order in which they are answered.
std::vector<QuestionType> AnsweredTypes(Story& story) {
  std::vector<QuestionType> types;
  for (int type = 0; type <= static_cast<int>(QuestionType::GameConclusion); ++type) {
    const auto question = story.GetQuestion(static_cast<QuestionType>(type));
    if (question && question->Answer()) types.push_back(static_cast<QuestionType>(type));
  }
  return types;
}

/// The child's side: tells its data folder, and then each answer as soon as it has been saved.
[[noreturn]] void SaveAnswersUntilKilled(int out) {
  const auto tell = [out](const std::string& line) {
    const std::string whole = line + "\n";
    if (write(out, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size())) _exit(2);
  };
  // Nothing may leave this function but the process itself.
  try {
    Testing::VeskApp app;
    tell(app.DataFolder().string());
    for (int run = 0; run < 100; ++run) {
      const Ref<Story> story = app.OpenFixtureStory();
      for (const QuestionType type : AnsweredTypes(*story)) {
        app.Main().SetAnswered(type, story->GetQuestion(type)->Answer());
        const Ref<Results> record = app.Main().OpenResults();
        tell(fmt::format("{} {}", record->Id(), CountAnswered(*record)));
      }
    }
  } catch (...) {
    _exit(3);
  }
  _exit(0);
}

/// A few in every run, as many as asked for in a long one.
int Kills() {
  const char* asked = std::getenv("VESKORA_KILLS");
  return asked ? std::atoi(asked) : 4;
}

class KilledWhileSavingTest : public testing::Test {
 protected:
  /// Starts a saving process, kills it after a random number of answers and a random pause, and
  /// gives its data folder and the answers that it had saved.
  struct Killed {
    std::filesystem::path Folder;
    Answered Saved;
    /// As `waitpid` gives it.
    int Status = 0;
  };

  Killed KillASavingProcess() {
    int pipe_ends[2];
    EXPECT_EQ(pipe(pipe_ends), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      close(pipe_ends[0]);
      SaveAnswersUntilKilled(pipe_ends[1]);
    }
    close(pipe_ends[1]);
    FILE* const told = fdopen(pipe_ends[0], "r");

    const auto readLine = [told]() -> std::optional<std::string> {
      char line[4096];
      if (!std::fgets(line, sizeof line, told)) return std::nullopt;
      std::string text(line);
      if (!text.empty() && text.back() == '\n') text.pop_back();
      return text;
    };

    std::filesystem::path folder = readLine().value_or("");
    Answered saved;
    const auto note = [&saved](const std::string& line) {
      const auto blank = line.rfind(' ');
      saved[line.substr(0, blank)] = std::stoi(line.substr(blank + 1));
    };
    for (int answers = 1 + _random.Next(40); answers > 0; --answers) {
      const auto line = readLine();
      if (!line) break;
      note(*line);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(_random.Next(30'000)));
    kill(child, SIGKILL);
    // What it told in the meantime was saved as well.
    while (const auto line = readLine()) note(*line);
    std::fclose(told);
    int status = 0;
    waitpid(child, &status, 0);
    return {folder, saved, status};
  }

  RandomGenerator _random{1};
};

TEST_F(KilledWhileSavingTest, StartsAgainWithEverySavedAnswer) {
  for (int kill = 0; kill < Kills() && !HasFailure(); ++kill) {
    const auto [folder, saved, status] = KillASavingProcess();
    ASSERT_FALSE(folder.empty());
    ASSERT_FALSE(saved.empty()) << "The saving process ended by itself with status " << status;

    Testing::VeskApp app;
    app.Shutdown();
    std::filesystem::remove_all(app.DataFolder());
    std::filesystem::copy(folder, app.DataFolder(), std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(folder);
    app.Restart();
    app.SignIn("Ann");

    Answered found;
    for (const Ref<Results>& record : app.StoredResults()) {
      found[record->Id()] = CountAnswered(*record);
    }
    for (const auto& [record, answers] : saved) {
      EXPECT_GE(found[record], answers) << "record " << record << " after kill " << kill;
    }
  }
}

}  // namespace
}  // namespace Vesk

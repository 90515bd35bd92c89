#include "controls/keyboard/keyboard_dictionary.h"

#include <algorithm>
#include <numeric>

#include "base/strings.h"
#include "base/unicode.h"
#include "frame/window/window.h"
#include "resources/embedded.h"

namespace Quendry {
namespace {

/// 0 to 25 for a word that begins with A to Z in either case.
std::optional<int> SectionOf(std::string_view word) {
  const char initial = word.empty() ? '\0' : word.front();
  if (initial >= 'a' && initial <= 'z') return initial - 'a';
  if (initial >= 'A' && initial <= 'Z') return initial - 'A';
  return std::nullopt;
}

}  // namespace

void KeyboardDictionary::Init() {
  if (auto list = Embedded::Instance()->GetBytes(*Embedded::EnglishWords10000())) {
    Init(std::move(*list));
  }
}

void KeyboardDictionary::Init(std::string list) {
  Window::RunCoroutine(LoadDictionary(std::move(list)));
}

Routine KeyboardDictionary::LoadDictionary(std::string list) {
  int section = -1;
  for (std::string& line : SplitLines(list)) {
    // Only the next capital is a heading: "A" and "I" are words as well.
    if (line.size() == 1 && line.front() == 'A' + section + 1 && line.front() <= 'Z') {
      ++section;
      co_await NextFrame();
    } else if (SectionOf(line) == section) {
      _sections.at(section).push_back(std::move(line));
    }
  }
  _loaded = true;
}

std::vector<std::string> KeyboardDictionary::FindBestMatches(std::string_view word,
                                                             int numMatches) const {
  const std::optional<int> section = SectionOf(word);
  if (!section) return {};
  const std::vector<std::string>& candidates = _sections.at(*section);
  const std::u32string typed = ToUtf32(word);

  std::vector<std::pair<int, size_t>> ranking;
  for (size_t index = 0; index < candidates.size(); ++index) {
    const std::u32string beginning = ToUtf32(candidates[index]).substr(0, typed.size());
    ranking.emplace_back(MakeEditGraph(typed, beginning).back().back(), index);
  }
  std::ranges::sort(ranking);

  std::vector<std::string> matches;
  for (const auto& [score, index] : ranking) {
    if (std::ssize(matches) >= numMatches) break;
    matches.push_back(candidates[index]);
  }
  return matches;
}

KeyboardDictionary::EditGraph KeyboardDictionary::MakeEditGraph(std::u32string_view string1,
                                                                std::u32string_view string2) {
  EditGraph graph(string2.size() + 1, std::vector<int>(string1.size() + 1));
  std::iota(graph[0].begin(), graph[0].end(), 0);
  for (size_t i = 1; i <= string2.size(); ++i) {
    graph[i][0] = static_cast<int>(i);
    for (size_t j = 1; j <= string1.size(); ++j) {
      graph[i][j] = std::min(graph[i][j - 1], graph[i - 1][j]) + 1;
      if (string2[i - 1] == string1[j - 1]) {
        graph[i][j] = std::min(graph[i][j], graph[i - 1][j - 1]);
      }
    }
  }
  return graph;
}

}  // namespace Quendry

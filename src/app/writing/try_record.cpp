/*
 * Gathers the tries at one question into a group that is saved with the first right answer; after
 * that, or when begun without a type, further answers are ignored.
 */
#include "app/writing/try_record.h"

#include "app/shell/assets/english.h"
#include "app/shell/window/vesk_window.h"
#include "app/writing/story_write.h"
#include "data/tree/result_group.h"

namespace Vesk {

void TryRecord::Begin(std::optional<QuestionType> type) {
  _type = type;
  _results = type ? Make<ResultGroup>() : nullptr;
  if (type) _results->AddItem(English::GetTypeCaption(*type)->Text());
}

void TryRecord::AddWrong(std::string text) {
  if (_results) _results->AddResponse(std::move(text), 0, 1);
}

void TryRecord::AddRight(std::string text, VeskWindow& window) {
  const Ref<ResultGroup> results = std::exchange(_results, nullptr);
  if (!results) return;
  // A wrong answer has added 0 of 1, so the right one then adds 0 of 0; without one it adds 1 of
  // 1.
  const int points = results->Total() < 1 ? 1 : 0;
  results->AddResponse(std::move(text), points, points);
  window.SetResultData(StoryWrite::QuestionTypes(), *_type, results, /*save=*/true);
}

}  // namespace Vesk

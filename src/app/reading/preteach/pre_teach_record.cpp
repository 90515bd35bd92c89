/*
 * Builds a tree of results, from lesson to page to question to response, by holding a reference to
 * the open node at each level. A call whose parent level is empty falls through, so callers need
 * no check for a guest.
 */
#include "app/reading/preteach/pre_teach_record.h"

#include "app/shell/assets/english.h"
#include "data/tree/results.h"
#include "frame/window/window.h"

namespace Vesk {
namespace {

Ref<ResultGroup> AddGroup(ResultGroup& parent, std::string heading) {
  const auto group = Make<ResultGroup>();
  group->AddItem(std::move(heading));
  parent.Add(group);
  return group;
}

}  // namespace

void PreTeachRecord::Start(const Window& window) {
  if (window.IsUserGuest()) return;
  _results = Make<Results>(window.User(), window.ProgramTitle()->Text(),
                           English::PreTeach()->NativeText());
}

void PreTeachRecord::Finish() {
  Save();
  *this = {};
}

void PreTeachRecord::Save() {
  if (_results) _results->Save(/*setTime=*/true);
}

void PreTeachRecord::OpenPage(std::string title) {
  // A response that comes after the page has changed must not land in the last question of the
  // page before.
  CloseQuestion();
  if (_results) _result = AddGroup(*_results, std::move(title));
}

void PreTeachRecord::OpenQuestion(std::string text) {
  if (_result) _resultQuestion = AddGroup(*_result, std::move(text));
}

void PreTeachRecord::AddResponse(std::string text, bool correct) {
  if (_resultQuestion) _resultQuestion->AddResponse(std::move(text), correct);
}

}  // namespace Vesk

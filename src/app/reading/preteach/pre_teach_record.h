#pragma once

#include <string>

#include "base/object.h"

namespace Quendry {
class ResultGroup;
class Results;
class Window;
}  // namespace Quendry

namespace Vesk {

/// The lesson's own results: a group for each page that asks something, and in it one for each
/// question. Before `Start`, and for the guest, every call does nothing.
class PreTeachRecord {
 public:
  void Start(const Window& window);
  /// Saves it for the last time.
  void Finish();
  void Save();

  void OpenPage(std::string title);
  void OpenQuestion(std::string text);
  /// Responses are dropped until the next question is opened.
  void CloseQuestion() { _resultQuestion = nullptr; }
  void AddResponse(std::string text, bool correct);

 private:
  Ref<Results> _results;
  Ref<ResultGroup> _result;
  Ref<ResultGroup> _resultQuestion;
};

}  // namespace Vesk

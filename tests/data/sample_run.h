#pragma once

#include "data/tree/results.h"

namespace Testing {

using namespace Quendry;

/// A record of one group per question, each holding the question and its answer.
inline Ref<Results> SampleRun(const Ref<UserIcon>& user, const std::string& activity,
                              const std::vector<bool>& answers) {
  auto record = Make<Results>(user, "Program", activity, "Part one");
  for (const bool correct : answers) {
    const auto question = Make<ResultGroup>();
    question->AddItem("Why?");
    question->AddResponse("Because.", correct);
    record->Add(question);
  }
  return record;
}

}  // namespace Testing

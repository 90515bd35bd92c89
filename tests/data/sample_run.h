#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/store/results_index.h"
#include "data/store/xml_data_repository.h"
#include "data/tree/results.h"
#include "frame/utils/file_path.h"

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

/// Gives a signed-in student `count` stored runs, one a day back from today, by copying the file of
/// one saved run; far faster than saving each.
inline void StoreManyRuns(const Ref<UserIcon>& student, int count) {
  const Ref<Results> first = SampleRun(student, "Story 0", {true});
  first->Save(true);
  const auto folder = FilePath::GetUserPath(student->ToString(), XmlDataRepository::ResultId);
  ResultsIndex index(student);
  for (int run = 1; run < count; ++run) {
    const auto record = SampleRun(student, "Story " + std::to_string(run % 8), {true, false});
    record->SetId(std::string(28, 'a') + std::to_string(1000 + run));
    record->SetStartTime(record->StartTime().AddDays(-run));
    index.Put(*record);
    std::filesystem::copy_file(folder / (first->Id() + ".xml"), folder / (record->Id() + ".xml"));
  }
  index.SaveLog();
}

}  // namespace Testing

/*
 * Saves students' records on a device and checks what reaches a simulated server, what stays in
 * the store and what a query brings back. A save only starts its upload, so tests call
 * FinishUploads before they look at the server's rows. Delays and faults set on the shared cloud
 * place an interruption or failure at a chosen request, and Synchronise then makes a second
 * attempt with the record taken from the store.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/routine_scheduler.h"
#include "data/queries/query_result.h"
#include "data/sample_run.h"
#include "data/store/xml_data_repository.h"
#include "engine/scene/scene.h"
#include "support/linked_app.h"

namespace Testing {
namespace {

class ResultsUploadTest : public ::testing::Test {
 protected:
  void FinishUploads() {
    app.WaitFor([] { return Engine::Scene::Current().Routines().RunningCount() == 0; }, 600);
  }

  /// Saves without the upload that a save starts.
  void SaveOffline(const Ref<Results>& record) {
    const Ref<SystemPreferences> device = app.GetWindow().GetSystemPreferences();
    const Ref<Auth> session = device->GetAuth();
    // Without a session the save starts no upload. The session goes back straight after, since
    // Synchronise needs it.
    device->SetAuth(nullptr);
    record->Save(true);
    device->SetAuth(session);
  }

  /// What a synchronisation does with the student's one record.
  bool Synchronise() {
    const Ref<Results> stored = XmlDataRepository::GetResults(ann).at(0);
    return stored->Load() && app.Run(stored->UpdateToPlexa());
  }

  std::vector<Ref<QueryResult>> Query() {
    std::vector<Ref<QueryResult>> rows;
    app.Run(Results::QueryEnumerator("TEST", ann, {}, [&](const auto& got) { rows = got; }));
    return rows;
  }

  // `nodes` counts three rows for each question of a SampleRun: group, question and answer.
  // `score` is a percentage, so one right answer of two gives 50, both as stored and as worked out
  // from Partial and Total.
  void ExpectOneRecordOnServer(size_t nodes, double score) {
    ASSERT_EQ(cloud.Rows("results").size(), 1u);
    EXPECT_EQ(cloud.Rows("result_items").size(), nodes);
    const Ref<Results> fetched = app.Run(Query().at(0)->LoadResult());
    EXPECT_TRUE(fetched->Locked());
    EXPECT_EQ(fetched->Score(), score);
    EXPECT_EQ(100.0 * fetched->Partial() / fetched->Total(), score);
  }

  // The order matters: app is built on cloud and ann is made through app, and destruction runs the
  // other way.
  TestCloud cloud;
  LinkedApp app{cloud};
  const Ref<UserIcon> ann = app.AddStudent("Ann");
};

TEST_F(ResultsUploadTest, SendsEveryNodeButRecordingsAndThenHasNothingLeftToSend) {
  const Ref<Results> record = SampleRun(ann, "Story", {true, false});
  record->AddSound("Said", nullptr);
  record->Save(true);
  FinishUploads();
  EXPECT_FALSE(Results::PlexaDirty());
  ExpectOneRecordOnServer(6, 50);
  // The ending is the parent's number and the node's own. The record is 0 and the first group with
  // its question and answer takes 1 to 3, so the second group is 4.
  EXPECT_EQ(record->Items().at(1)->PlexaId(), record->PlexaId() + "-0-4");

  cloud.ClearRequests();
  EXPECT_TRUE(Synchronise());
  EXPECT_TRUE(cloud.Functions().empty());
  EXPECT_TRUE(XmlDataRepository::GetResults(ann).at(0)->Plexa_AllUploaded());
}

TEST_F(ResultsUploadTest, QuickResavesEndWithTheLastTreeOnDiskAndOnTheServer) {
  cloud.SetDelay(std::chrono::milliseconds(3));
  const Ref<Results> first = SampleRun(ann, "Story", {false});
  first->Save(true);
  Ref<Results> last = first;
  for (const size_t requestsBetween : {1, 4, 9}) {
    // Counting restarts here, so the next save comes after one, four or nine further requests.
    cloud.ClearRequests();
    app.WaitFor([&] { return cloud.Requests().size() >= requestsBetween; });
    const Ref<Results> rebuilt = SampleRun(ann, "Story", {true});
    // Each round puts one right answer before the groups of the last tree. One wrong answer thus
    // grows to four groups: 12 nodes, three of four right, 75 percent.
    for (const Ref<ResultItem>& shared : last->Items()) rebuilt->Add(shared);
    rebuilt->SetId(first->Id());
    rebuilt->SetStartTime(first->StartTime());
    rebuilt->Save(true);
    last = rebuilt;
  }
  FinishUploads();
  const Ref<Results> stored = XmlDataRepository::GetResults(ann).at(0);
  EXPECT_EQ(stored->Score(), 75);
  EXPECT_EQ(stored->PlexaId(), last->PlexaId());
  ExpectOneRecordOnServer(12, 75);
}

TEST_F(ResultsUploadTest, AnUploadDoesNotBringADeletedRecordBack) {
  const Ref<Results> record = SampleRun(ann, "Story", {true});
  record->Save(true);
  // Nothing has waited for the upload yet, so it ends after the record is gone.
  XmlDataRepository::Delete(*record);
  FinishUploads();
  EXPECT_TRUE(XmlDataRepository::GetResults(ann).empty());
}

TEST_F(ResultsUploadTest, ARunChangedOfflineReplacesItsCopyWhicheverRequestFails) {
  app.AllowLog("Results.Update");
  app.AllowLog("Auth.QueryIfNotExists");
  const Ref<Results> record = SampleRun(ann, "Story", {false});
  record->Save(true);
  FinishUploads();
  const auto answer = record->Items().at(0).As<ResultGroup>()->Items().at(1).As<ResultResponse>();
  // Round `failing` lets that many requests through and fails the next one. The loop ends once a
  // synchronisation sends too few requests to reach the fault, so the test needs no fixed number
  // of requests.
  for (int failing = 0, struck = true; struck; ++failing) {
    answer->SetPartial(1 - answer->Partial());
    SaveOffline(record);
    cloud.ClearRequests();
    cloud.Misbehave("", ServerFault::Status500, 1, failing);
    const bool succeeded = Synchronise();
    struck = std::ssize(cloud.Requests()) > failing;
    cloud.Behave();
    EXPECT_EQ(succeeded, !struck) << failing;
    EXPECT_EQ(Results::PlexaDirty(), struck) << failing;

    ASSERT_TRUE(Synchronise()) << failing;
    ExpectOneRecordOnServer(3, answer->Partial() * 100);
    const Ref<Results> listed = XmlDataRepository::GetResults(ann).at(0);
    // Read before Load fills the record from its file, so that the index's id can be compared with
    // the file's.
    const std::string listedServerId = listed->PlexaId();
    ASSERT_TRUE(listed->Load());
    EXPECT_EQ(listedServerId, listed->PlexaId()) << "the index names the copy that was deleted";
  }
}

TEST_F(ResultsUploadTest, OneGoodUploadDoesNotHideAnotherThatFailed) {
  app.ExpectLog("Results.UpdateToPlexa failed: ");
  cloud.Misbehave("FindResult", ServerFault::ExceptionLine);
  SampleRun(ann, "Fails", {true})->Save(true);
  FinishUploads();
  app.AdvanceSeconds(2);
  SampleRun(ann, "Succeeds", {true})->Save(true);
  FinishUploads();
  EXPECT_EQ(cloud.Rows("results").size(), 1u);
  EXPECT_TRUE(Results::PlexaDirty());
}

TEST_F(ResultsUploadTest, AFailedQueryGivesTheDevicesListAndAFailedFetchEnds) {
  SampleRun(ann, "Story", {true})->Save(true);
  FinishUploads();
  const Ref<QueryResult> remote = Query().at(0);
  app.ExpectLog("UserHistory load error: ");
  app.ExpectLog("Results.GetPlexaResult error: ");
  // The query uses up the first fault and falls back to the device's list; the second is left for
  // fetching the row obtained earlier.
  cloud.Misbehave("", ServerFault::HtmlPage, 2);
  EXPECT_EQ(Query().at(0)->Activity(), "Story");
  EXPECT_FALSE(app.Run(remote->LoadResult()));
}

TEST_F(ResultsUploadTest, FindingARecordAddsTheNodesThatOnlyTheServerHas) {
  const Ref<Results> record = SampleRun(ann, "Story", {true});
  record->Save(true);
  FinishUploads();
  nlohmann::json rows = cloud.Rows("results");
  rows.at(0)["problems"] = 2;
  cloud.SetRows("results", rows);
  // The run's own nodes are numbered 1 to 3, so the added rows take 4 and 5.
  const auto id = rows.at(0).at("results_id");
  cloud.AddRow("result_items", {{"results_id", id}, {"group_id", 0}, {"sort", 4}, {"type", "G"}});
  cloud.AddRow("result_items",
               {{"results_id", id}, {"group_id", 4}, {"sort", 5}, {"type", "T"}, {"text", "Late"}});

  Ref<Results> found;
  app.Run(XmlDataRepository::GetResult(Window::PlexaAuth(), ann, record->Id(),
                                       [&](Ref<Results> got) { found = got; }));
  ASSERT_EQ(found->Items().size(), 3u);
  EXPECT_EQ(found->Items().back()->Text(), "Late");
}

}  // namespace
}  // namespace Testing

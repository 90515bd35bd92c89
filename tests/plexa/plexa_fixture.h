#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/strings.h"
#include "frame/logs/error.h"
#include "plexa/auth.h"
#include "plexa/tessor.h"
#include "support/headless_host.h"
#include "support/run_routine.h"
#include "support/test_cloud.h"

namespace Quendry {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Testing::PlexaServer;
using Testing::ServerFault;
using Testing::ServerRequest;
using testing::StartsWith;
using Testing::TestCloud;

/// The faults that must fail any call.
inline constexpr ServerFault FailingFaults[] = {ServerFault::Status500, ServerFault::ExceptionLine,
                                                ServerFault::HtmlPage, ServerFault::CutConnection};

/// A teacher signed in to the stand-in server, without a window.
class PlexaFixture : public testing::Test {
 protected:
  PlexaFixture() {
    Error::SetObserver([this](const std::string& line) { log.push_back(line); });
    Tessor::SetPlexaAuth(session);
  }

  ~PlexaFixture() override {
    for (const std::string& secret : {std::string(TestCloud::TeacherPassword), session->auth_id}) {
      EXPECT_THAT(Join(log, "\n"), Not(HasSubstr(secret)));
    }
    Tessor::SetPlexaAuth(nullptr);
    Error::SetObserver({});
  }

  /// Runs frames until the routine has ended, and gives its result.
  template <class T>
  T Await(RoutineOf<T> routine) {
    std::optional<T> result;
    host.GetScene().Routines().Start(Testing::StoreResult(std::move(routine), &result));
    Settle();
    return result.value();
  }

  /// Runs frames until every routine has ended.
  void Settle() {
    ASSERT_TRUE(host.RunUntil([this] { return host.GetScene().Routines().RunningCount() == 0; }));
  }

  /// Notes a delivery in `deliveries`: as the row itself, as "error: ..." or as "end".
  void Note(const OptionalText& row, const OptionalText& error) {
    deliveries.push_back(row ? *row : error ? "error: " + *error : "end");
  }
  ReplyCallback Noting() { return std::bind_front(&PlexaFixture::Note, this); }

  ServerRequest LastRequest() const { return cloud.Requests().at(cloud.Requests().size() - 1); }

  /// Forgets requests, deliveries and the log.
  void StartAfresh() {
    cloud.ClearRequests();
    deliveries.clear();
    log.clear();
  }

  Testing::HeadlessHost host;
  TestCloud cloud;
  Ref<Auth> session = cloud.SignIn();
  std::vector<std::string> deliveries;
  std::vector<std::string> log;
};

}  // namespace Quendry

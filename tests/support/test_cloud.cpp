#include "support/test_cloud.h"

#include "base/settings.h"
#include "plexa/auth.h"
#include "plexa/protocol/plexa_post.h"
#include "support/run_routine.h"

namespace Testing {

using namespace Quendry;
using namespace std::chrono_literals;

TestCloud::TestCloud() : TestCloud(Options()) {}

// The base server is constructed before the body runs, so `Address()` can already be asked for
// here.
TestCloud::TestCloud(const Options& options)
    : PlexaServer(options), _teacherId(AddTeacher(TeacherName, TeacherPassword)) {
  Settings::Set(PlexaSettings::Address, Address());
  Settings::Set(PlexaSettings::RequestKey, std::string(RequestKey));
  Settings::Set(PlexaSettings::RequestKeyName, std::string(RequestKeyName));
  Engine::Http::SetPatience(10ms);
}

TestCloud::~TestCloud() {
  Settings::Set(PlexaSettings::Address, "");
  Engine::Http::SetPatience(0ms);
}

// The callback writes to these locals by reference, and they are read only once `RunToEnd` has
// returned. Clearing the requests leaves a test to count just its own.
Ref<Auth> TestCloud::SignIn(const std::string& username, const std::string& password) {
  Ref<Auth> session;
  OptionalText refusal;
  RunToEnd(Auth::LoginWithUsername(username, password,
                                   [&](const Ref<Auth>& opened, const OptionalText& error) {
                                     session = opened;
                                     refusal = error;
                                   }));
  if (!session) throw std::runtime_error("The sign-in failed: " + refusal.value_or(""));
  ClearRequests();
  return session;
}

}  // namespace Testing

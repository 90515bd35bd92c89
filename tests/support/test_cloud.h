#pragma once

#include "base/object.h"
#include "support/plexa/plexa_server.h"

namespace Quendry {
class Auth;
}

namespace Testing {

/// The stand-in server with one teacher's account, and the app pointed at it for as long as it
/// lives. Frames wait a little for its replies, so `RunUntil` gives them time to arrive.
class TestCloud : public PlexaServer {
 public:
  static constexpr char TeacherName[] = "ms-rivera";
  static constexpr char TeacherPassword[] = "chalk-and-cheese";

  TestCloud();
  explicit TestCloud(const Options& options);
  ~TestCloud();

  /// The teacher's `user_id`.
  const std::string& TeacherId() const { return _teacherId; }

  /// Signs in without running frames, and forgets the request. The session is stored nowhere.
  /// Throws when the sign-in is refused.
  Base::Ref<Quendry::Auth> SignIn(const std::string& username = TeacherName,
                                  const std::string& password = TeacherPassword);

 private:
  std::string _teacherId;
};

}  // namespace Testing

#pragma once

#include "plexa/auth.h"
#include "support/test_app.h"
#include "support/test_cloud.h"
#include "users/preferences/preferences.h"
#include "users/preferences/system_preferences.h"
#include "users/user_manager.h"

namespace Testing {

/// A `TestApp` whose window has a product id and holds a teacher's session with a `TestCloud`.
class LinkedApp : public TestApp {
 public:
  explicit LinkedApp(TestCloud& cloud) : TestApp(notStarted), _cloud(cloud) {
    const Ref<SystemPreferences> device = Start<ProductWindow>().GetSystemPreferences();
    device->SetAuth(cloud.SignIn());
    device->SetPlexa_Username(TestCloud::TeacherName);
    device->SetPlexa_Password(TestCloud::TeacherPassword);
    device->SetTrackUsage(false);
  }

  /// Makes a student on the server and on the device, and makes them the current user.
  Ref<UserIcon> AddStudent(const std::string& name) {
    const std::string id = _cloud.AddStudent(_cloud.TeacherId(), name);
    const Ref<UserIcon> user = GetWindow().GetUserManager()->AddUser(name, id);
    GetWindow().SetUser(user);
    GetWindow().ProgramPreferences()->Plexa_StudentId()->SetValue(id);
    return user;
  }

 private:
  struct ProductWindow : TestWindow {
    std::string PlexaId() const override { return "TEST"; }
  };

  TestCloud& _cloud;
};

}  // namespace Testing

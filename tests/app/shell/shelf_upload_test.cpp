/*
 * Checks that a result saved before the device was signed in to the cloud is uploaded when the app
 * goes to the intro, and that the upload view then closes and leaves the intro active.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/sample_run.h"
#include "plexa/auth.h"
#include "reports/cloud/plexa_connect.h"
#include "support/test_cloud.h"
#include "support/vesk_app.h"
#include "users/preferences/system_preferences.h"

namespace Testing {
namespace {

TEST(Shelf, UploadsWhatIsWaitingWhenTheStudentComesBack) {
  TestCloud cloud;
  VeskApp app;
  app.OpenFixtureStory();
  const Ref<UserIcon> ann = app.Main().User();
  SampleRun(ann, "Reading", {true})->Save(true);
  ann->SetPlexaStudentId(cloud.AddStudent(cloud.TeacherId(), "Ann"));
  SystemPreferences& device = *app.Main().GetSystemPreferences();
  device.SetAuth(cloud.SignIn());
  device.SetPlexa_Id(cloud.TeacherId());
  device.Plexa_LoginUsername()->SetValue(TestCloud::TeacherName);

  // Holding the cloud keeps the upload from ending, so its view can be seen and captured; without
  // Release the wait below would run out.
  cloud.Hold();
  app.GoTo(VeskPage::Intro);
  EXPECT_TRUE(app.Main().TopView().Is<PlexaConnect>());
  app.SaveScreenshot("shelf-upload");
  cloud.Release();
  app.WaitFor([&] { return !app.Find<PlexaConnect>(); }, 600);
  EXPECT_EQ(cloud.Rows("results").size(), 1u);
  EXPECT_TRUE(app.Main().CurrentView()->IsActive());
}

}  // namespace
}  // namespace Testing

/*
 * Checks how a teacher's session is opened, renewed and used. SignIn runs one login to its end and
 * records the user id or the error, while ListStudents builds a query on the fixture's `session`,
 * whose expiry the renewal tests move into the past beforehand. The order in `cloud.Functions()`
 * then shows whether a sign-in came before the query. The encrypted fields are compared with the
 * output of the `openssl` and `iconv` commands, so both must be installed.
 */
#include "base/crypto.h"
#include "base/settings.h"
#include "frame/window/window.h"
#include "plexa/plexa_fixture.h"
#include "plexa/protocol/plexa_post.h"
#include "support/run_tool.h"
#include "support/test_app.h"
#include "users/preferences/system_preferences.h"

namespace Quendry {
namespace {

class SignInTest : public PlexaFixture {
 protected:
  /// Notes the new session's user id, or the error.
  bool SignIn(const std::string& name, const std::string& password) {
    return Await(Auth::LoginWithUsername(
        name, password, [this](const Ref<Auth>& opened, const OptionalText& error) {
          // A failed login gives a null session, so the id may be read only after this check.
          Note(opened ? OptionalText(opened->user_id) : std::nullopt, error);
        }));
  }

  // Gives a new routine for the same query with each call, so a test can run two of them side by
  // side.
  QueryRoutine ListStudents() { return session->QueryTeacher("GetStudents", "s", {"1"}, Noting()); }
};

TEST_F(SignInTest, SendsWhatTheOpensslCommandComputes) {
  // The umlauts take two bytes in UTF-8 and differ again in UTF-16, so a mix-up of encodings
  // changes the encrypted fields.
  const std::string password = "pässwörd 7";
  const std::string id = cloud.AddTeacher("zoë", password);
  EXPECT_TRUE(SignIn("zoë", password));
  EXPECT_THAT(deliveries, ElementsAre(id));

  const ServerRequest request = LastRequest();
  EXPECT_THAT(request.FieldNames(),
              ElementsAre("Username", "Password", "LegacyPassword", "SoftwareId", "DeviceName",
                          "DeviceKey", "Security", "SecurityKey"));
  EXPECT_THAT(request.Field("DeviceKey").value(), testing::MatchesRegex("[0-9a-f]{8}"));

  // Triple DES takes 24 bytes of key, and `-K` expects them as hex, here 48 digits.
  const std::string key = Crypto::ToHex(PlexaServer::RequestKey.substr(0, 24));
  // The signed text is the name followed directly by the password, with no separator. `-a -A`
  // gives Base64 on a single line, as the form field holds it.
  EXPECT_EQ(request.Field("Security"),
            Trim(Testing::RunTool({"openssl", "enc", "-des-ede3-ecb", "-a", "-A", "-K", key},
                                  "zoë" + password)
                     .output));

  // Derives 48 bytes in one go: 32 for the AES-256 key and 16 for the initialisation vector. The
  // tool prints hex pairs with colons between them; without the colons that is 96 digits, of which
  // the first 64 are the key and the next 32 the vector.
  const std::string derived = Replace(
      Testing::RunTool({"openssl", "kdf", "-keylen", "48", "-kdfopt", "digest:SHA1", "-kdfopt",
                        "iter:1000", "-kdfopt", "pass:Q7M2X9K4T1W8R3Z6P0V5N2J8H4F1C7L3D9B6",
                        "-kdfopt", "salt:Tpqw Rbzklmou", "PBKDF2"})
          .output,
      ":", "");
  // The legacy field encrypts the password as UTF-16 with the low byte first, unlike Security,
  // which uses the UTF-8 bytes.
  const std::string utf16 =
      Testing::RunTool({"iconv", "-f", "UTF-8", "-t", "UTF-16LE"}, password).output;
  EXPECT_EQ(request.Field("LegacyPassword"),
            Trim(Testing::RunTool({"openssl", "enc", "-aes-256-cbc", "-a", "-A", "-K",
                                   derived.substr(0, 64), "-iv", derived.substr(64, 32)},
                                  utf16)
                     .output));
}

TEST_F(SignInTest, GivesNoSessionForAnythingButASessionRecord) {
  // Pairs of a reply and the start of the error it must lead to. The last reply is a session
  // record cut off in the middle; it has to stay last, because the log check after the loop looks
  // at the newest entry.
  const std::vector<std::pair<std::string, std::string>> replies = {
      {"Exception without a colon", "error: Exception without a colon"},
      {"<HTML>Back soon</HTML>", "error: <HTML>"},
      {"{}", "error: Exception"},
      {"", "error: Exception"},
      {R"({"auth_id":"leaked-id","expires":"20)", "error: Exception"},
  };
  for (const auto& [reply, expected] : replies) {
    deliveries.clear();
    cloud.Reply(PlexaServer::SignInPath, reply);
    EXPECT_FALSE(SignIn(TestCloud::TeacherName, TestCloud::TeacherPassword)) << reply;
    EXPECT_THAT(deliveries, ElementsAre(StartsWith(expected)));
  }
  // The broken record already held a session id, and the logged text must not repeat it.
  EXPECT_THAT(log.back(), Not(HasSubstr("leaked-id")));
}

TEST_F(SignInTest, ReportsAWrongPasswordAnErrorStatusAndAMissingServer) {
  // No reply is queued, so the cloud checks the password itself and refuses it.
  SignIn(TestCloud::TeacherName, "guess");
  cloud.Reply(PlexaServer::SignInPath, "", 1, 502);
  SignIn("a", "b");
  // Comes last because the address stays empty for the sign-ins that follow in this test.
  Settings::Set(PlexaSettings::Address, "");
  SignIn("a", "b");
  EXPECT_THAT(deliveries, ElementsAre(StartsWith("error: Exception: wrong"), "error: Http Error!",
                                      StartsWith("error: Network Error")));
}

TEST_F(SignInTest, QueriesOnAnExpiredSessionShareOneRenewal) {
  const std::string oldId = session->auth_id;
  session->expires = DateTime::UtcNow().AddDays(-1);
  // Started without waiting, so that the second query begins while the session is still expired.
  // It has to join the renewal under way, which is why one sign-in is expected ahead of two
  // GetStudents.
  host.GetScene().Routines().Start(ListStudents());
  EXPECT_TRUE(Await(ListStudents()));

  EXPECT_THAT(cloud.Functions(),
              ElementsAre(PlexaServer::SignInPath, "GetStudents", "GetStudents"));
  EXPECT_NE(session->auth_id, oldId);
  // The waiting query must read the id after the renewal; an id taken beforehand would be the
  // expired one.
  EXPECT_EQ(LastRequest().Field("AuthId"), session->auth_id);
}

TEST_F(SignInTest, ARefusedOrUselessRenewalFailsTheQuery) {
  session->expires = DateTime::Min();
  cloud.Misbehave(PlexaServer::SignInPath, ServerFault::ExceptionLine);
  EXPECT_FALSE(Await(ListStudents()));
  // This sign-in is answered with a record, but its expiry date is no real date, so the session is
  // no better than before and the query must not be sent.
  cloud.SetSessionExpiry("0000-00-00 00:00:00");
  EXPECT_FALSE(Await(ListStudents()));

  // The second query asks for a renewal again, so the first failure is not remembered. No
  // GetStudents follows either sign-in.
  EXPECT_THAT(cloud.Functions(), ElementsAre(PlexaServer::SignInPath, PlexaServer::SignInPath));
  // The query's callback is not called at all; the failure shows in the routine's result and in
  // the log.
  EXPECT_THAT(deliveries, IsEmpty());
  EXPECT_THAT(log, ElementsAre("Auth expired!", "Auth expired!"));
}

TEST_F(SignInTest, AStoppedRenewalDoesNotBlockTheNextQuery) {
  session->expires = DateTime::Min();
  // Stops the routine in the middle of the renewal it began. If the renewal still counted as
  // running afterwards, the next query would wait for an end that never comes.
  host.GetScene().Routines().Start(ListStudents()).Stop();
  EXPECT_TRUE(Await(ListStudents()));
}

TEST(WindowSessionTest, TheWindowNamesTheProductAndHoldsTheSession) {
  Testing::TestApp app;
  TestCloud cloud;
  cloud.AddStudent(cloud.TeacherId(), "Ann");
  // Here the session reaches the code through the window's system preferences, and
  // Window::PlexaAuth must hand it out with the window's own product id.
  app.GetWindow().GetSystemPreferences()->SetAuth(cloud.SignIn());

  const Ref<Auth> session = Window::PlexaAuth();
  EXPECT_EQ(session->software_id, app.GetWindow().PlexaId());
  const auto students = app.Run(
      FetchRows<TextDictionary>(session->Teacher(), {"GetStudents", "s", {session->user_id}}));
  EXPECT_EQ(students.Last().value().at("username"), "Ann");
}

}  // namespace

}  // namespace Quendry

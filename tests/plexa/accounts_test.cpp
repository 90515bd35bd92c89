/*
 * Drives the account calls of SqlUsers against the test server and compares three things: what the
 * callbacks deliver, what the server's rows hold, and what the local record holds. Calls that
 * return a routine go through Await; those that start their work themselves are followed by
 * Settle, without which the checks would run too early. Faults are set with Misbehave before the
 * call they are to hit. The Noting callback turns each delivery into a text in `deliveries`, so
 * order and number are checked together.
 */
#include "base/settings.h"
#include "plexa/plexa_fixture.h"
#include "plexa/protocol/plexa_post.h"
#include "plexa/records/sql_users.h"

namespace Quendry {
namespace {

class AccountsTest : public PlexaFixture {
 protected:
  /// The signed-in teacher's account as the server has it now.
  Ref<SqlUsers> Stored() {
    Ref<SqlUsers> account;
    // Await returns only when the routine has ended, so the callback's reference to the local
    // `account` stays valid for as long as it is needed.
    Await(SqlUsers::QueryByUserId(session, cloud.TeacherId(),
                                  [&](const auto& found, const auto&) { account = found; }));
    return account;
  }
};

TEST(SqlUsersTest, ChecksAddressesAndNames) {
  for (const char* email : {"a@b.c", "first.last+tag@school.example"})
    EXPECT_TRUE(SqlUsers::IsValidEmail(email)) << email;
  // Each address breaks one rule, among them no dot after the @, a dot at the end, nothing before
  // the @, a space, and two @ signs.
  for (const char* email : {"", "a@b", "a.b", "a@b.c.", "@b.c", "a b@c.d", "a@b@c.d"})
    EXPECT_FALSE(SqlUsers::IsValidEmail(email)) << email;
  EXPECT_TRUE(SqlUsers::IsValidUsername("Ms Rivera-2"));
  for (const char* name : {"", "a_b", "a.b", "Zoë"})
    EXPECT_FALSE(SqlUsers::IsValidUsername(name)) << name;
}

TEST_F(AccountsTest, EveryLookUpFindsTheAccount) {
  const std::string email = "lee@school.example";
  EXPECT_TRUE(Await(SqlUsers::InsertDistrictUser(session, {email, "lee"}, "north", {})));
  const std::string id = cloud.Rows("users").back().at("user_id");
  const auto record = [&](const Ref<SqlUsers>& user, const auto& error) {
    Note(user->user_id, error);
  };
  // A call with neither row nor error is the end mark and adds nothing. An error without a row
  // throws at value(), so a failed look-up cannot pass unnoticed.
  const auto raw = [&](const OptionalText& row, const auto& error) {
    if (row || error) record(Auth::DeserializeObject<SqlUsers>(row.value()), error);
  };

  // The account was stored in lower case, so this look-up and the next also show that the case of
  // an address does not matter.
  Await(SqlUsers::QueryByEmail(session, "Lee@School.example", record));
  Await(SqlUsers::SsoQueryByEmail("LEE@school.example", record));
  Await(SqlUsers::SsoQueryByUserId(id, record));
  Await(SqlUsers::QueryByUsernameOrEmail(session, "lee", record));
  Await(SqlUsers::SsoQueryByUsernameOrEmail(email, record));
  Await(SqlUsers::GetUsersByDistrict(session, "north", raw));
  Await(SqlUsers::QueryForAccount(session, email, SqlUsers::LoginType::Email, raw));
  Await(SqlUsers::QueryForAccount(session, "lee", SqlUsers::LoginType::Username, raw));
  Await(SqlUsers::QueryForAccount(session, email, TestCloud::TeacherName, cloud.TeacherId(), raw));
  Await(SqlUsers::QueryForAccountHazy(session, "nobody@school.example", "lee", raw));
  // Ten look-ups must give ten deliveries of the same id; a missing or a doubled one changes the
  // length.
  EXPECT_EQ(deliveries, std::vector(10, id));

  cloud.AddStudent(id, "Ann");
  // The student is handed to the teacher before the account goes, so that no student is left
  // pointing at a deleted user. Afterwards the teacher's own row is the one that remains.
  EXPECT_TRUE(Await(SqlUsers::MergeUserReferences(session, "students", id, cloud.TeacherId(), {})));
  EXPECT_TRUE(Await(SqlUsers::DeleteUser(session, id, {})));
  EXPECT_EQ(cloud.Rows("students")[0]["plexa_id"], cloud.TeacherId());
  EXPECT_EQ(cloud.Rows("users").size(), 1u);
}

TEST_F(AccountsTest, OnlyUnverifiedAddressesOfUntrustedDomainsGetACode) {
  const auto getsCode = [&](const char* email, bool verified) {
    EXPECT_TRUE(Await(SqlUsers::SsoInsertUser({email, "lee"}, verified, {})));
    // The new account is the last row, and its code is a string only if one was made for it.
    return cloud.Rows("users").back().at("verification_code").is_string();
  };
  EXPECT_TRUE(getsCode("lee@district.example", false));
  EXPECT_FALSE(getsCode("lee@district.example", true));
  Settings::Set(PlexaSettings::TrustedMailDomains, "@district.example");
  EXPECT_FALSE(getsCode("Lee@District.example", false));
  // The trusted entry begins with the @, so "notdistrict.example" does not match although it ends
  // in "district.example".
  EXPECT_TRUE(getsCode("lee@notdistrict.example", false));
  // The setting is not part of the fixture and would otherwise stay in force for later tests in
  // the same process.
  Settings::Set(PlexaSettings::TrustedMailDomains, "");
}

TEST_F(AccountsTest, ABatchGoesOnAfterAFailureAndReportsItOnce) {
  const std::vector users(3, Make<SqlUsers>());
  // With skip=1 the first user gets in, the second is refused and the third must still be sent.
  // With the teacher's row that makes 1 + 2 = 3 rows at the end.
  cloud.Misbehave("AddUsersToDistrict", ServerFault::ExceptionLine, 1, /*skip=*/1);
  EXPECT_FALSE(Await(SqlUsers::AddUsersToDistrict(session, users, "north", Noting())));
  EXPECT_TRUE(Await(SqlUsers::AddUsersToDistrict(session, {}, "north", Noting())));
  // The first text is the whole report of the failed batch, the second that of the empty one,
  // which counts as a success.
  EXPECT_THAT(deliveries, ElementsAre("error: Exception: refused", "Success"));
  EXPECT_EQ(cloud.Rows("users").size(), 3u);
}

TEST_F(AccountsTest, ANameIsFreeOnlyAfterASuccessfulLookUp) {
  // Both "lee" and "lee01" are taken, so the search has to go on to "lee02".
  for (const char* name : {"lee", "lee01"}) cloud.AddTeacher(name, "x");
  EXPECT_TRUE(Await(SqlUsers::CreateUniqueUsername("lee", Noting())));
  // A failed look-up says nothing about whether the name is taken, so no name may be delivered,
  // only the error.
  cloud.Misbehave("SSO_QueryByUsername", ServerFault::Status500);
  EXPECT_FALSE(Await(SqlUsers::CreateUniqueUsername("lee", Noting())));
  EXPECT_THAT(deliveries, ElementsAre("lee02", StartsWith("error: Http Error")));
}

TEST_F(AccountsTest, ChangesReachTheServerAndTheRecordAlike) {
  const Ref<SqlUsers> account = Stored();
  const DateTime date(2024, 3, 1, 8, 30, 5);
  const SqlUsers::Profile profile = {"new@school.example",     "new", "N", "R", true, 2, 3,
                                     SqlUsers::UserType::Admin};
  EXPECT_TRUE(Await(account->UpdateProfile(session, profile, /*verified=*/false, {})));
  EXPECT_TRUE(Await(account->SsoUpdateName("Nina", "Rivera", {})));
  EXPECT_TRUE(Await(account->UpdateDistrictId(session, "north")));
  EXPECT_TRUE(Await(account->UpdateDataRetention(session, 18, {})));
  EXPECT_TRUE(Await(account->UpdateChangeLog(session, date)));
  EXPECT_TRUE(Await(account->UpdatePrivacyAgreement(session, date.AddDays(1))));
  EXPECT_TRUE(Await(account->UpdateTermsOfUse(session, date.AddDays(2))));
  // This call gives no routine to wait for; Settle lets its request finish before the comparison.
  account->SetTemporaryPassword(session, "for-today", {});
  Settle();

  // The same checks run on the record that was changed locally and on a fresh one from the server,
  // so a change that reached only one side shows up.
  for (const Ref<SqlUsers>& copy : {account, Stored()}) {
    EXPECT_EQ(std::tie(copy->email, copy->username, copy->first_name, copy->last_name,
                       copy->district_id, copy->temp_password),
              std::tuple("new@school.example", "new", "Nina", "Rivera", "north", "for-today"));
    EXPECT_EQ(std::tie(copy->sound_effects, copy->icon_style, copy->icon_color, copy->is_admin,
                       copy->data_retention_months),
              std::tuple(1, 2, 3, 2, 18));
    EXPECT_EQ(std::tie(copy->change_log, copy->privacy_agreement, copy->terms_of_use),
              std::tuple(date, date.AddDays(1), date.AddDays(2)));
    EXPECT_EQ(copy->verification_code.value().size(), 10u);
    // The margin below a full day allows for the time the test itself takes.
    EXPECT_GT(copy->temp_pass_expiration, DateTime::UtcNow().AddDays(0.9));
  }

  // The code is cleared through a second copy, so `account` still holds the old one until
  // CheckForVerification asks the server.
  EXPECT_TRUE(Await(Stored()->VerifyUser(session, {})));
  account->CheckForVerification(session, {});
  Settle();
  EXPECT_EQ(account->verification_code, std::nullopt);
}

TEST_F(AccountsTest, ThePasswordChangesOnlyWithoutAnError) {
  const Ref<SqlUsers> account = Stored();
  cloud.Misbehave("UpdatePassword", ServerFault::ExceptionLine);
  account->UpdatePassword(session, "new", Noting());
  Settle();
  EXPECT_EQ(account->password, TestCloud::TeacherPassword);

  // This reply brings the end mark and no error, and only then does the record take the new
  // password.
  cloud.Reply("UpdatePassword", "");
  account->UpdatePassword(session, "new", Noting());
  Settle();
  EXPECT_EQ(account->password, "new");
  EXPECT_THAT(deliveries, ElementsAre("error: Exception: refused", "end"));
}

}  // namespace

}  // namespace Quendry

/*
 * Takes each kind of record through its life on the test server: inserted, found, changed, and for
 * some deleted. Most tests look at both sides, the local object and the server's rows, since an
 * update has to change the two together. Faults are placed so that a failed look-up comes before a
 * good one, which shows that nothing is inserted on the strength of an error. Time stamps come
 * from the record itself or from a fixed server clock, so that whole rows can be compared. The
 * texts built by PlexaUtils are tested last, without a server.
 */
#include "plexa/plexa_fixture.h"
#include "plexa/plexa_utils.h"
#include "plexa/records/plexa_avatar_preferences.h"
#include "plexa/records/plexa_result_software.h"
#include "plexa/records/plexa_result_student.h"
#include "plexa/records/plexa_software_preferences.h"
#include "plexa/records/plexa_usage_data.h"
#include "plexa/records/plexa_user_preferences.h"
#include "plexa/records/user_message.h"

namespace Quendry {
namespace {

using RecordsTest = PlexaFixture;

TEST_F(RecordsTest, AStudentIsInsertedChangedAndFoundAgain) {
  Ref<PlexaResultStudent> student;
  const auto keep = [&](const Ref<PlexaResultStudent>& found, const OptionalText&) {
    student = found;
  };
  // Finding nothing is a success without any delivery, so the callback fails the test if it is
  // called at all.
  EXPECT_TRUE(Await(PlexaResultStudent::Find(session, "7", [](auto&, auto&) { FAIL(); })));
  EXPECT_TRUE(Await(PlexaResultStudent::Insert(session, "7", "Ann", "1", "north", std::nullopt)));
  EXPECT_TRUE(Await(PlexaResultStudent::SsoFind("7", keep)));

  const DateTime agreed(2024, 3, 1, 8, 30, 5);
  EXPECT_TRUE(Await(student->UpdateSync(session, 0, "south")));
  EXPECT_TRUE(Await(student->UpdateInternalId(session, "A-1")));
  EXPECT_TRUE(Await(student->UpdatePrivacyAgreement(session, agreed)));
  EXPECT_TRUE(Await(student->UpdateUsernameHomeEmail(session, "Anna", "a@home.example", {})));
  // The refused update must leave home_terms_of_use unset in both copies, and since this call has
  // no callback, its error shows only in the log.
  cloud.Misbehave("UpdateTermsOfUse", ServerFault::Status500);
  EXPECT_FALSE(Await(student->UpdateTermsOfUse(session, agreed)));
  EXPECT_THAT(log,
              ElementsAre(StartsWith("PlexaResultStudent.UpdateTermsOfUse error = Http Error")));

  // `keep` is about to point `student` at a new object, so the locally changed one is held here
  // for the comparison.
  const Ref<PlexaResultStudent> changed = student;
  EXPECT_TRUE(Await(PlexaResultStudent::Find(session, "7", keep)));
  for (const auto& copy : {changed, student}) {
    EXPECT_EQ(copy->username, "Anna");
    EXPECT_EQ(copy->active, 0);
    EXPECT_EQ(copy->school_id, "south");
    EXPECT_EQ(copy->internal_id, "A-1");
    EXPECT_EQ(copy->home_privacy_agreement, agreed);
    EXPECT_EQ(copy->home_terms_of_use, std::nullopt);
  }

  student->home_password = "";
  EXPECT_TRUE(Await(PlexaResultStudent::InsertMultiple(session, {student, student}, Noting())));
  EXPECT_EQ(LastRequest().Field("ParamList"), R"(["Anna","1",null,"a@home.example"])");
  // Each of the two students is a request of its own, and so "Success" and the end mark come
  // twice.
  EXPECT_THAT(deliveries, ElementsAre("Success", "end", "Success", "end"));
}

TEST_F(RecordsTest, AProductIsFoundByItsId) {
  cloud.AddRow("software", {{"software_id", "VESK-W"}, {"title", "Veskora"}});
  EXPECT_TRUE(Await(PlexaResultSoftware::Find(
      session, "VESK-W",
      [&](const auto& product, const auto& error) { Note(product->title, error); })));
  EXPECT_THAT(deliveries, ElementsAre("Veskora"));
}

TEST_F(RecordsTest, UserSettingsAreInsertedOnlyWhenKnownToBeMissing) {
  Ref<PlexaUserPreferences> settings;
  const auto findOrInsert = [&] {
    return Await(PlexaUserPreferences::FindOrInsert(
        session, "7",
        [&](const auto& found, const OptionalText& error) {
          // Keeps the record for the update below; after a failure it is null, which is why the
          // third call is checked with ASSERT_TRUE before `settings` is used.
          settings = found;
          Note(found ? OptionalText(found->avatar_voice) : std::nullopt, error);
        },
        /*boy=*/false));
  };
  // Three rounds: the find fails and no insert is tried; the find works but the insert is refused;
  // then both work, and the voice "girl" follows from boy=false.
  cloud.Misbehave("FindUserPreference", ServerFault::CutConnection);
  EXPECT_FALSE(findOrInsert());
  EXPECT_THAT(cloud.Functions(), ElementsAre("FindUserPreference"));
  cloud.Misbehave("InsertUserPreference", ServerFault::ExceptionLine);
  EXPECT_FALSE(findOrInsert());
  ASSERT_TRUE(findOrInsert());
  EXPECT_THAT(deliveries,
              ElementsAre(StartsWith("error: Network"), "error: Exception: refused", "girl"));

  // The stored row is copied first and changed in two places only, so any other column touched by
  // Update breaks the comparison.
  json expected = cloud.Rows("user_preferences");
  expected[0]["debounce"] = settings->debounce = 250;
  expected[0]["date"] = "2030-01-01 00:00:00";
  // The server stamps the row with its own clock, which is fixed here to make the date known.
  cloud.SetNow("2030-01-01 00:00:00");
  EXPECT_TRUE(Await(settings->Update(session, {})));
  EXPECT_EQ(cloud.Rows("user_preferences"), expected);
}

TEST_F(RecordsTest, TheCloudFlagIsStoredOnceAndThenUpdated) {
  const auto settings = Make<PlexaSoftwarePreferences>();
  settings->student_id = "7";
  settings->software_id = "VESK-W";
  // The first attempt cannot tell whether a row exists and so must fail without storing one; the
  // second finds none and inserts it.
  cloud.Misbehave("GetCloudEnabled", ServerFault::HtmlPage);
  EXPECT_FALSE(Await(settings->SaveNewCloudEnabled(session, {})));
  EXPECT_TRUE(Await(settings->SaveNewCloudEnabled(session, {})));
  // A date that was never set goes out as the smallest one, 0001-01-01.
  EXPECT_EQ(LastRequest().Field("ParamList"), R"(["7","VESK-W",0,"0001-01-01 00:00:00"])");

  settings->cloud_enabled = 1;
  settings->pref_data = "{}";
  // The row exists by now, so the same call updates it and notes that in the log. One row in the
  // table proves that no second was inserted.
  EXPECT_TRUE(Await(settings->SaveNewCloudEnabled(session, {})));
  EXPECT_TRUE(Await(settings->UpdatePrefData(session, {})));
  const json expected = {{"student_id", "7"},
                         {"software_id", "VESK-W"},
                         {"cloud_enabled", 1},
                         {"pref_data", "{}"},
                         {"date", PlexaUtils::ToSql(settings->date)}};
  EXPECT_THAT(cloud.Rows("software_preferences"), ElementsAre(expected));
  EXPECT_THAT(log, ElementsAre("SaveNewCloudEnabled - Already existed!!!"));
}

TEST_F(RecordsTest, AnAvatarGoesBackIntoTheColumnsItCameFrom) {
  json row = {{"student_id", "7"}, {"is_boy", 1}, {"hat_id", nullptr}};
  for (const char* column :
       {"color", "head_id", "skin_color", "hair_id", "hair_color", "eyebrow_id", "eye_id",
        "eye_color", "nose_id", "glasses_id", "mouth_id", "beard_id", "transportation_id"})
    row[column] = column;
  const auto avatar = Auth::DeserializeObject<PlexaAvatarPreferences>(row.dump());
  // The stored row starts with the student's id alone; everything else in it afterwards was
  // written by the update.
  cloud.AddRow("avatars", {{"student_id", "7"}});

  EXPECT_TRUE(Await(avatar->UpdateToPlexa(session, {})));
  // The row read at the start had no date, so this one was set by UpdateToPlexa and must be the
  // same in the record and on the server.
  row["date"] = PlexaUtils::ToSql(avatar->date.value());
  EXPECT_THAT(cloud.Rows("avatars"), ElementsAre(row));
}

TEST_F(RecordsTest, UsageIsListedWithOrWithoutAMailAddressAndDeletedByMonth) {
  for (const auto& [year, month] : {std::pair(2024, 3), {2024, 5}, {2023, 12}}) {
    cloud.AddRow(
        "usage",
        {{"plexa_id", cloud.TeacherId()}, {"year", year}, {"month", month}, {"stop", 580}});
  }
  for (const char* email : {"", "rivera@school.example"}) {
    StartAfresh();
    // The address decides which server function is asked. Both ways must give the same lists, and
    // the last request shows that the second round used the one for addresses.
    session->email = email;
    const auto note = [&](const json& value) { deliveries.push_back(value.dump()); };
    Await(PlexaUsageData::GetUsageYears(session, note));
    Await(PlexaUsageData::GetUsageMonths(session, 2024,
                                         [&](int, const auto& months) { note(months); }));
    Await(PlexaUsageData::GetUsageData(session, 2024, 5, [&](int, int, const auto& rows) {
      // Gives a pair of row count and stop value, so [1,580] means that one row was found for May
      // 2024.
      note({rows.size(), rows.at(0).stop});
    }));
    // Years come newest first and each once, although 2024 has two rows; months come in ascending
    // order.
    EXPECT_THAT(deliveries, ElementsAre("[2024,2023]", "[3,5]", "[1,580]"));
  }
  EXPECT_EQ(LastRequest().Function(), "GetUsageDataEmail");

  EXPECT_TRUE(Await(PlexaUsageData::DeleteMonth(session, 2024, 5, {})));
  EXPECT_EQ(cloud.Rows("usage").size(), 2u);
}

TEST_F(RecordsTest, AMessageIsSentListedReadAndDeleted) {
  const DateTime expiry(2999, 1, 2, 3, 4, 5, DateTimeKind::Utc);
  // The subject has 45 characters but 46 bytes, as "é" takes two in UTF-8. One "s" is dropped,
  // which leaves 45 bytes. The expiry is given in local time and must come back as the same moment
  // in UTC.
  EXPECT_TRUE(Await(UserMessage::CreateMessage(
      session, cloud.TeacherId(), "é" + std::string(44, 's'), "Hello", expiry.ToLocalTime(), {})));

  std::vector<Ref<UserMessage>> listed;
  EXPECT_TRUE(Await(UserMessage::GetMessages(
      session, [&](const auto& message, const auto&) { listed.push_back(message); })));
  // The second entry is the end mark, a call with no message; the assertion also guards the uses
  // of listed[0] below.
  ASSERT_THAT(listed, ElementsAre(testing::IsTrue(), testing::IsFalse()));
  EXPECT_EQ(listed[0]->subject, "é" + std::string(43, 's'));
  EXPECT_EQ(listed[0]->expires, expiry);

  EXPECT_TRUE(Await(listed[0]->MarkAsRead(session)));
  EXPECT_EQ(cloud.Rows("user_messages")[0]["read"], 1);
  EXPECT_TRUE(Await(listed[0]->Delete(session)));
  EXPECT_THAT(cloud.Rows("user_messages"), IsEmpty());
}

TEST_F(RecordsTest, AFailedMessageReportsItsErrorAlone) {
  // A message takes two requests, CreateMessage and then SendMessage. Whichever fails is the last
  // one posted, so after a refused first step the second is not tried.
  for (const char* function : {"CreateMessage", "SendMessage"}) {
    StartAfresh();
    cloud.Misbehave(function, ServerFault::ExceptionLine);
    EXPECT_FALSE(
        Await(UserMessage::CreateMessage(session, "2", "Hi", "Hello", std::nullopt,
                                         [&](const auto& error) { Note(std::nullopt, error); })));
    // The error stands alone, with no end mark or success after it.
    EXPECT_THAT(deliveries, ElementsAre("error: Exception: refused"));
    EXPECT_EQ(LastRequest().Function(), function);
  }
}

TEST(PlexaUtilsTest, BuildsServerTexts) {
  EXPECT_EQ(PlexaUtils::ToSql(DateTime(2024, 3, 1, 15, 4, 5)), "2024-03-01 15:04:05");
  EXPECT_EQ(PlexaUtils::SqlDate(DateTime(2024, 3, 1)), "2024-03-01");
  // A quote inside a text is doubled, as SQL requires, so it does not end the literal early.
  EXPECT_EQ(PlexaUtils::ToSql(std::vector<std::string>{"a", "o'b"}), "'a','o''b'");
  EXPECT_EQ(PlexaUtils::ToSql(std::vector<std::string>{}), "''");
  // Letters become lower case; digits, spaces and hyphens stay. The apostrophe, the exclamation
  // mark and the whole "ë" are dropped.
  EXPECT_EQ(PlexaUtils::Sanitize("Mary-Zoë O'Neil 2!"), "mary-zo oneil 2");
  // Cuts from the last separator onward, not just one character; without a separator the text
  // stays whole.
  EXPECT_EQ(PlexaUtils::RemoveLastCharacter("a/b/c", '/'), "a/b");
  EXPECT_EQ(PlexaUtils::RemoveLastCharacter("abc", '/'), "abc");
  // The letters i, l and o and the digits 0 and 1, which are easily confused, must not occur. A
  // long code makes it likely that a stray one would show.
  EXPECT_THAT(PlexaUtils::GenerateCode(200), testing::MatchesRegex("[a-hjkmnp-z2-9]{200}"));
}

}  // namespace

}  // namespace Quendry

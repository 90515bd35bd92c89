/*
 * Tests how a query is posted, how its reply is cut into rows, errors and an end mark, and how
 * rows become records. ListStudents and FindOrInsertAnn supply the calls; the server is told
 * beforehand to answer normally, with a fixed text or with a fault. Results come back twice over,
 * as the routine's success and as the deliveries noted on the way, and the tests check both
 * because a failed query may still have delivered rows. The last test needs no server and covers
 * the masking of secrets in texts.
 */
#include "frame/window/window.h"
#include "plexa/plexa_fixture.h"
#include "plexa/protocol/secrets.h"
#include "plexa/records/plexa_result.h"
#include "plexa/records/plexa_result_student.h"

namespace Quendry {
namespace {

class QueryTest : public PlexaFixture {
 protected:
  // The letters give one type for each value in the list. A call whose counts differ is refused
  // before it is posted.
  ServerCall ListStudents() const { return {"GetStudents", "s", {cloud.TeacherId()}}; }

  bool FindOrInsertAnn() {
    const QueryParameters ann = {"Ann", cloud.TeacherId()};
    return Await(session->QueryTeacherIfNotExist({"GetStudentByUsername", "ss", ann},
                                                 {"InsertStudent", "ss", ann}, Noting()));
  }
};

TEST_F(QueryTest, PostsItsFieldsInOrderAndKeepsNullApartFromEmpty) {
  // An empty text and a missing one must stay distinct, hence "" and null side by side in the
  // list; the numbers go out without quotes.
  Await(session->QueryStudent("17", "Any", "ssid", {"", OptionalText(), 3, 0.5}, {}));
  EXPECT_EQ(LastRequest().Path, "/utils/authQueryS.php");
  EXPECT_THAT(LastRequest().FieldNames(),
              ElementsAre("AuthId", "DeviceKey", "Function", "ParamTypes", "ParamList", "StudentId",
                          "Security", "SecurityKey"));
  EXPECT_EQ(LastRequest().Field("ParamList"), R"(["",null,3,0.5])");

  cloud.AddStudent(cloud.TeacherId(), "Ann", "kite");
  // With a student signed in and no parameters, StudentId, ParamTypes and ParamList all drop out
  // of the post.
  Await(cloud.SignIn("Ann", "kite")->QueryStudent("17", "Any", "", {}, {}));
  EXPECT_THAT(LastRequest().FieldNames(),
              ElementsAre("AuthId", "DeviceKey", "Function", "Security", "SecurityKey"));
}

TEST_F(QueryTest, RowsSentByteByByteArriveWholeAndInOrder) {
  for (const char* name : {"Zoë", "李雷", "Ann 🦊"}) cloud.AddStudent(cloud.TeacherId(), name);
  // Most of these characters take several bytes in UTF-8, so they arrive in pieces. Decoding each
  // piece by itself would spoil them.
  cloud.Misbehave("GetStudents", ServerFault::ByteByByte);

  const auto fetched = Await(FetchRows<PlexaResultStudent>(session->Teacher(), ListStudents()));
  for (const auto& student : fetched.Rows) deliveries.push_back(student->username);
  EXPECT_THAT(deliveries, ElementsAre("Zoë", "李雷", "Ann 🦊"));
}

TEST_F(QueryTest, DeliversLinesErrorsAndTheEndMark) {
  // The blank line is skipped, and "Exception: " with its colon makes an error while the bare word
  // is an ordinary row. Rows after the error are still delivered, but the query as a whole fails.
  cloud.Reply("GetStudents", "one\n\nException: bad\nException\ntwo");
  EXPECT_FALSE(Await(RunQuery(session->Teacher(), ListStudents(), Noting())));
  EXPECT_THAT(deliveries, ElementsAre("one", "error: Exception: bad", "Exception", "two", "end"));
}

TEST_F(QueryTest, EveryKindOfFailureFailsAndDeliversNoRow) {
  for (const ServerFault fault : FailingFaults) {
    cloud.Misbehave("GetStudents", fault);
    EXPECT_FALSE(Await(RunQuery(session->Teacher(), ListStudents(), Noting())));
  }
  // Two types for one value: this call delivers nothing and leaves only a log line, so the number
  // of requests below stays that of the faults.
  EXPECT_FALSE(Await(session->QueryTeacher("GetStudents", "ss", {"one"}, Noting())));

  // The refused call and the HTML page are replies that arrived whole, so an end mark follows
  // their error. The bad status and the cut connection give the error alone.
  EXPECT_THAT(deliveries,
              ElementsAre(StartsWith("error: Http Error{"), "error: Exception: refused", "end",
                          testing::AllOf(StartsWith("error: <!doctype"), HasSubstr("</html>")),
                          "end", StartsWith("error: Network Error [](")));
  EXPECT_THAT(log, ElementsAre("Auth.Query unmatched params!"));
  EXPECT_EQ(cloud.Requests().size(), std::size(FailingFaults));
}

TEST_F(QueryTest, AnUnreadableRowFailsTheListingAndIsLoggedWithoutItsSecrets) {
  // The first row is sound and the second is cut off. The listing drops both, so that a caller
  // cannot take a partial list for a full one.
  cloud.Reply("GetStudents",
              "{\"username\":\"Ann\"}\n{\"home_password\":\"kite\",\"username\":\"Be\n");
  const auto fetched = Await(FetchRows<PlexaResultStudent>(session->Teacher(), ListStudents()));

  EXPECT_FALSE(fetched.Succeeded());
  EXPECT_THAT(fetched.Rows, IsEmpty());
  EXPECT_THAT(log, ElementsAre("Auth.DeserializeObject json reader exception : "
                               R"({"home_password":"***","username":"Be)"));
}

TEST_F(QueryTest, DictionariesTakeNumbersAsTextsAndSuccessAsNoRow) {
  // The number 2 becomes the text "2" and the null entry is left out. "Success" comes through as
  // neither row nor error, which Note writes as "end", and the real end mark adds the second.
  cloud.Reply("Any", "{\"count\":2,\"gone\":null}\nSuccess\n");
  EXPECT_TRUE(
      Await(session->QueryTeacherDict("Any", "", {}, [&](const auto& row, const auto& error) {
        Note(row ? OptionalText(json(*row).dump()) : std::nullopt, error);
      })));
  EXPECT_THAT(deliveries, ElementsAre(R"({"count":"2"})", "end", "end"));
}

TEST_F(QueryTest, FindOrInsertPostsThriceWhenMissingAndOnceWhenFound) {
  EXPECT_TRUE(FindOrInsertAnn());
  // The insert does not supply the row, so a second find fetches it for the caller.
  EXPECT_THAT(cloud.Functions(),
              ElementsAre("GetStudentByUsername", "InsertStudent", "GetStudentByUsername"));
  EXPECT_THAT(deliveries, ElementsAre(HasSubstr("Ann"), "end"));

  StartAfresh();
  EXPECT_TRUE(FindOrInsertAnn());
  EXPECT_THAT(cloud.Functions(), ElementsAre("GetStudentByUsername"));
  EXPECT_THAT(deliveries, ElementsAre(HasSubstr("Ann")));
}

TEST_F(QueryTest, FindOrInsertInsertsNothingAfterAFailedFind) {
  // The faults queue up and each call uses one: four faults and then the warning text, hence the
  // five rounds of the loop below with its <=.
  for (const ServerFault fault : FailingFaults) cloud.Misbehave("GetStudentByUsername", fault);
  // A line that is no row must not be read as "not found", or an insert would follow and could
  // double the student.
  cloud.Reply("GetStudentByUsername", "Warning: disk full\n");
  for (size_t i = 0; i <= std::size(FailingFaults); ++i) {
    StartAfresh();
    EXPECT_FALSE(FindOrInsertAnn());
    EXPECT_THAT(cloud.Functions(), ElementsAre("GetStudentByUsername"));
    EXPECT_THAT(deliveries, ElementsAre(StartsWith("error: ")));
  }
}

TEST_F(QueryTest, FindOrInsertFailsWhenTheInsertIsRefused) {
  cloud.Misbehave("InsertStudent", ServerFault::ExceptionLine);
  EXPECT_FALSE(FindOrInsertAnn());
  EXPECT_THAT(
      log,
      ElementsAre(
          "Auth.QueryIfNotExists failed ifNotExistFunction InsertStudent -- Exception: refused"));
}

TEST_F(QueryTest, ABareSuccessLineDoesNotMakeUpForARefusedInsert) {
  // Two such replies are enough for a find before the insert and one after it; neither may hide
  // that the insert failed.
  cloud.Reply("GetStudentByUsername", "Success", /*times=*/2);
  cloud.Misbehave("InsertStudent", ServerFault::ExceptionLine);
  EXPECT_FALSE(FindOrInsertAnn());
}

TEST_F(QueryTest, NothingIsDeliveredAfterARoutineWasStoppedInMidReply) {
  for (int i = 0; i < 9; ++i) cloud.AddStudent(cloud.TeacherId(), "Student");
  cloud.Misbehave("GetStudents", ServerFault::Stall);
  // Declared apart from the start, because the callback captures the handle and stops the very
  // routine that is calling it.
  RoutineHandle query;
  query = host.GetScene().Routines().Start(
      RunQuery(session->Teacher(), ListStudents(), [&](const auto& row, const auto& error) {
        Note(row, error);
        query.Stop();
      }));

  ASSERT_TRUE(host.RunUntil([&] {
    // Emptying the main thread's queue lets work already posted there run, so a late row would be
    // noticed.
    Window::DequeueMainThread();
    return !query.IsRunning();
  }));
  EXPECT_THAT(deliveries, ElementsAre(HasSubstr("Student")));
}

TEST_F(QueryTest, RecordsReadLooselyButRefuseValuesThatDoNotFit) {
  // Numbers and texts are converted to the type of the field, null leaves it without a value, the
  // all-zero date becomes DateTime::Min(), and an unknown key is ignored.
  const auto result = Auth::DeserializeObject<PlexaResult>(
      R"({"RESULTS_ID":7,"problems":"12","score":"87.5","date":"0000-00-00 00:00:00",)"
      R"("score_alt":"","complete":null,"unknown":[]})");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->results_id, "7");
  EXPECT_EQ(result->problems, 12);
  EXPECT_EQ(result->score, 87.5);
  EXPECT_EQ(result->date, DateTime::Min());
  EXPECT_EQ(result->score_alt, "");
  EXPECT_EQ(result->complete, std::nullopt);

  // In turn: no object, no number, 256 as one more than eight bits can hold, a negative duration,
  // a day February does not have, and an object where a plain value belongs.
  for (const char* row :
       {"[]", R"({"problems":"many"})", R"({"complete":256})", R"({"time_taken":-1})",
        R"({"date":"2024-02-30 00:00:00"})", R"({"activity":{}})"}) {
    EXPECT_FALSE(Auth::DeserializeObject<PlexaResult>(row)) << row;
  }
}

TEST(MaskSecretsTest, HidesValuesHoweverBrokenTheText) {
  // A quote ends the value only where the text around it fits: in a"b:c the inner one is passed
  // over. A value that is cut off is masked to its end, and a bare number gets quotes. The last
  // text has no quoted key and must stay as it is.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"Password" : "a\",b", "n":1})", R"({"Password" :"***", "n":1})"},
      {R"({"password":"a"b:c","n":1})", R"({"password":"***","n":1})"},
      {R"({"auth_id":12345,"n":1})", R"({"auth_id":"***","n":1})"},
      {R"({"SSECustomerKey":"cut of)", R"({"SSECustomerKey":"***")"},
      {R"({"data":"{\"password\":\"inner\"}"})", R"({"data":"{\"password\":"***"})"},
      {"Exception: wrong password: try again", "Exception: wrong password: try again"},
  };
  for (const auto& [text, masked] : cases) EXPECT_EQ(MaskSecrets(text), masked);
}

}  // namespace

}  // namespace Quendry

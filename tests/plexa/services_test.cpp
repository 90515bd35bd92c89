/*
 * Runs the lookup, table, item and speech calls against the fixture's `cloud` and checks both what
 * they post and what they hand to their callbacks. A test queues replies or faults, starts an
 * operation and lets it finish through Await, Settle or Posted before it looks at LastRequest or
 * `deliveries`. Callbacks end in Note, which records a result as its text, a failure as "error:
 * ..." and a call with neither as "end". Queued replies are used up in order, so the order of
 * calls inside a test matters.
 */
#include "plexa/plexa_fixture.h"
#include "plexa/services/address_lookup.h"
#include "plexa/services/dynamo_db.h"
#include "plexa/services/polly.h"
#include "plexa/services/simple_db.h"
#include "plexa/services/simple_db_item.h"

namespace Quendry {
namespace {

class ServicesTest : public PlexaFixture {
 protected:
  // Drops the leading request argument. Its type is left generic, so one lambda fits the callbacks
  // of several services. A streamed answer calls it once a line and then with neither value, which
  // adds "end".
  auto NotingResult() {
    return [this](const auto&, const OptionalText& result, const OptionalText& error) {
      Note(result, error);
    };
  }

  // For operations that report nothing but an error. Success arrives as an empty error and is
  // recorded as "end".
  auto NotingSuccess() {
    return [this](const auto&, const OptionalText& error) { Note(std::nullopt, error); };
  }

  /// The request of the operation that was just started.
  json Posted() {
    // Operations given an empty callback are merely started, so the request has to be let through
    // first. Without this, LastRequest could still be the one before.
    Settle();
    return LastRequest().Json("Request");
  }
};

TEST_F(ServicesTest, TheAddressIsPassedOnAsItComes) {
  cloud.Reply("/utils/getip.php", " 10.0.0.1\n");
  // One further reply with status 500. The awaited enumerator uses up the reply above, so GetIp
  // meets this one.
  cloud.Reply("/utils/getip.php", "", 1, 500);
  EXPECT_TRUE(Await(Utils::GetIpEnumerator(Noting())));
  Utils::GetIp(Noting());
  Settle();
  // The blank and the line feed around the address survive, because the text is not trimmed on its
  // way to the callback.
  EXPECT_THAT(deliveries, ElementsAre(" 10.0.0.1\n", "error: Http Error"));
  EXPECT_THAT(LastRequest().FieldNames(), ElementsAre("Security"));
}

TEST_F(ServicesTest, TableRequestsLeaveOutWhatHasNoValue) {
  // The second argument has no value and leaves no trace in the request. The compared value is not
  // written into the condition but bound to the placeholder `:exp`, typed as a string even though
  // it is "7".
  DynamoDb::Query("t", std::nullopt, "id", ">=", "7", 5, {});
  EXPECT_EQ(Posted(), R"({"TableName":"t","Limit":5,"KeyConditionExpression":"id >= :exp",
                          "ExpressionAttributeValues":{":exp":{"S":"7"}}})"_json);
  EXPECT_THAT(LastRequest().FieldNames(), ElementsAre("Function", "Request"));

  DynamoDb::UpdateItem("t", "id", "7", "name", "Ann", {});
  EXPECT_EQ(Posted(), R"({"TableName":"t","Key":{"id":{"S":"7"}},
                          "AttributeUpdates":{"name":{"Action":"PUT","Value":{"S":"Ann"}}}})"_json);

  DynamoDb::DeleteItem("t", "id", "7", {});
  EXPECT_EQ(Posted(), R"({"TableName":"t","Key":{"id":{"S":"7"}}})"_json);

  // A flag has no unset state, so BOOL and NULL are written as false while the other empty members
  // are left out. The nested list element is a plain Bool attribute and therefore writes BOOL
  // alone.
  const auto nested = Make<DynamoAttributeAll>();
  nested->L = {Make<DynamoAttributeBool>()};
  const auto request = Make<DynamoBatchGetItemRequest>("t");
  request->Keys = DynamoAttributes{{"id", nested}};
  DynamoDb::BatchGetItem(request, {});
  EXPECT_EQ(Posted().at("Keys"), R"({"id":{"BOOL":false,"L":[{"BOOL":false}],"NULL":false}})"_json);
}

TEST_F(ServicesTest, SelectionsStreamTheirLines) {
  cloud.Reply("Select", "one\ntwo");
  // The empty condition leaves out the "where" part. The second line of the reply has no line feed
  // at its end and must still be delivered before the end mark.
  SimpleDb::SelectWithExpression("d", NotingResult(), "", "name");
  EXPECT_EQ(Posted().at("SelectExpression"), "select * from d order by name");
  EXPECT_THAT(deliveries, ElementsAre("one", "two", "end"));

  SimpleDb::SelectNamesWithExpression("d", {}, "age > '5'", "", 9);
  EXPECT_EQ(Posted().at("SelectExpression"), "select itemName() from d where age > '5' limit 9");
}

TEST_F(ServicesTest, EveryKindOfFailureIsOneErrorForEveryService) {
  for (const ServerFault fault : FailingFaults) {
    StartAfresh();
    // The empty name lets the fault hit calls to different functions. The 6 must match the number
    // of operations below, or the last of them would be answered normally.
    cloud.Misbehave("", fault, 6);
    DynamoDb::Scan("t", NotingResult());
    DynamoDb::DeleteItem("t", "id", "7", NotingSuccess());
    SimpleDb::Select("select * from d", NotingResult());
    SimpleDb::GetAttributes(Make<GetAttributesRequest>(), NotingResult());
    SimpleDb::DeleteAttributes(Make<DeleteAttributesRequest>(), NotingSuccess());
    EXPECT_FALSE(Await(Polly::SynthesizeSpeech({.Text = "Hello"}, NotingResult())));
    // Six entries that are all errors show that no operation reports twice or adds an "end" after
    // its error.
    EXPECT_THAT(deliveries,
                testing::AllOf(testing::SizeIs(6), testing::Each(StartsWith("error: "))));
  }
}

TEST_F(ServicesTest, AnItemWritesOnlyWhatChanged) {
  const auto item = Make<SimpleDbItem>("d", "ann");
  // The item keeps the message without the "Exception:" prefix and the white space around it.
  cloud.Reply("GetAttributes", "Exception:  no such domain\n");
  EXPECT_FALSE(Await(item->LoadEnumerator()));
  EXPECT_EQ(item->ErrorMessage(), "no such domain");

  cloud.Reply("GetAttributes", R"({"pets":["cat","dog"],"name":"Ann","age":7})");
  EXPECT_TRUE(Await(item->LoadEnumerator()));
  EXPECT_THAT(item->AttributesKeys(), ElementsAre("pets", "name", "age"));
  // Several values of one attribute are joined with a bar. The number 7 is not text, so "age" is
  // listed among the keys but reads as UnknownAttribute.
  EXPECT_EQ(item->GetAttributeValueAsText("pets"), "cat|dog");
  EXPECT_EQ(item->GetAttributeValueAsText("age"), SimpleDbItem::UnknownAttribute);

  // "name" was loaded from the service, so its new value must replace the stored one. "toys" is
  // new there and goes without `replace`; the appended value turns it into a list of two. "pets"
  // and "age" were not touched and are not sent.
  item->SetAttributeValue("name", "Anna", /*append=*/false);
  item->SetAttributeValue("toys", "kite", /*append=*/false);
  item->SetAttributeValue("toys", "ball", /*append=*/true);
  item->UpdateValues({});
  EXPECT_EQ(Posted().at("Attributes"),
            R"({"name":{"replace":true,"value":"Anna"},"toys":{"value":["kite","ball"]}})"_json);

  StartAfresh();
  // With nothing changed the callback still reports success. Nothing is awaited before the check,
  // so it has to run before UpdateValues returns.
  item->UpdateValues([&](const OptionalText& error) { Note(std::nullopt, error); });
  EXPECT_THAT(deliveries, ElementsAre("end"));
}

TEST_F(ServicesTest, AnItemKeepsChangesThatFailedOrCameDuringAWrite) {
  const auto item = Make<SimpleDbItem>("d", "ann");
  item->SetAttributeValue("name", "Ann", /*append=*/false);
  // The failed write must leave "name" marked as changed, since the next UpdateValues sends it
  // again without a new SetAttributeValue.
  cloud.Misbehave("PutAttributes", ServerFault::ExceptionLine);
  EXPECT_FALSE(Await(item->UpdateValuesEnumerator()));

  item->UpdateValues({});
  // Set before Posted lets the write finish, so the change arrives while "Ann" is on its way. The
  // running request keeps "Ann", and "Anna" has to wait for the next write instead of being marked
  // as saved along with it.
  item->SetAttributeValue("name", "Anna", /*append=*/false);
  EXPECT_EQ(Posted().at("Attributes"), R"({"name":{"value":"Ann"}})"_json);
  item->UpdateValues({});
  // `replace` appears now because the write before stored a "name"; the first attempts had nothing
  // to replace.
  EXPECT_EQ(Posted().at("Attributes"), R"({"name":{"replace":true,"value":"Anna"}})"_json);
}

TEST_F(ServicesTest, SpeechIsSignedByItsTextAlone) {
  EXPECT_TRUE(Await(Polly::SynthesizeSpeech({.Text = "Hello"}, NotingResult())));
  // The two fields are the whole post: neither a session id nor a device key goes along.
  EXPECT_THAT(LastRequest().FieldNames(), ElementsAre("SynthesizeSpeechRequest", "Security"));
  EXPECT_TRUE(Await(Polly::StartSpeechSynthesisTask(
      {{.Text = "Hello"}}, [&](const auto&, const auto& task, const auto& error) {
        Note(task.value().TaskStatus, error);
      })));
  EXPECT_TRUE(Await(
      Polly::ListSpeechSynthesisTasks({}, [&](const auto&, const auto& tasks, const auto& error) {
        Note(tasks.value().at(0).TaskId, error);
      })));
  // Listing has no text to sign, so Security is missing. The unset limit is still written, as 0.
  EXPECT_THAT(LastRequest().Fields,
              ElementsAre(testing::Pair("ListSpeechSynthesisTasksRequest", R"({"MaxResults":0})")));
  EXPECT_THAT(deliveries, ElementsAre("audio of Hello", "scheduled", "task-1"));
}

}  // namespace

}  // namespace Quendry

/*
 * Sends requests through Http to a server that the fixture runs, and checks both the response and
 * what the server saw. Replies and faults are set up on the server before the request goes out. A
 * Recorder notes what is streamed to a receiver, as distinct from the body that comes with the
 * response. The last test checks which addresses count as this machine.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/url.h"
#include "support/plexa/plexa_server.h"
#include "support/run_routine.h"
#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// The inherited constructor takes the chunk size: Recorder(3) gets its data in pieces of three
// bytes. The length is noted as a decimal string.
struct Recorder : HttpReceiver {
  using HttpReceiver::HttpReceiver;
  void ReceiveContentLength(int64_t length) override { Events.push_back(std::to_string(length)); }
  void ReceiveData(std::string_view bytes) override { Events.emplace_back(bytes); }
  void CompleteContent() override { Events.push_back("complete"); }

  std::vector<std::string> Events;
};

class HttpTest : public testing::Test {
 protected:
  // The patience belongs to Http as a whole and would outlast the test, so the destructor replaces
  // it.
  HttpTest() { Http::SetPatience(std::chrono::milliseconds(10)); }
  ~HttpTest() override { Http::SetPatience({}); }

  HttpResponse Get(const std::string& path, HttpReceiver* receiver = nullptr) {
    return ResultOf(Http::Send({server.Address() + path}, receiver));
  }

  PlexaServer server;
};

TEST_F(HttpTest, PostsFieldsInOrderWithHeadersAndWithoutExpect) {
  // These characters have a meaning in encoded forms and must come back unchanged.
  const std::string awkward = "a&b=c+d é%\n";
  // The file holds zero bytes and ends in what looks like the start of a multipart boundary, so
  // neither may cut it short.
  const std::string bytes = std::string(2'000'000, '\0') + "\r\n--end";
  HttpRequest request{
      server.Address() + "/form", HttpForm{{{"z", awkward}, {"a", ""}}}, {{"X-Key", "k"}}};
  server.Reply("/form", "thanks", 2);

  EXPECT_EQ(ResultOf(Http::Send(request)).Body, "thanks");
  request.Form->File = {"datafile", bytes};
  EXPECT_TRUE(ResultOf(Http::Send(request)).Succeeded());

  const std::vector<ServerRequest> seen = server.Requests();
  EXPECT_THAT(seen.at(0).Fields, ElementsAre(Pair("z", awkward), Pair("a", "")));
  EXPECT_EQ(seen.at(0).Header("X-Key"), "k");
  EXPECT_THAT(seen.at(1).FieldNames(), ElementsAre("z", "a", "datafile"));
  // Compared inside EXPECT_TRUE, so that a mismatch does not print two million bytes.
  EXPECT_TRUE(seen.at(1).Field("datafile") == bytes);
  EXPECT_EQ(seen.at(1).Header("Expect"), std::nullopt);
}

TEST_F(HttpTest, StreamsTheFinalReplyOfARedirectInChunks) {
  server.Reply("/old", server.Address() + "/new", 1, 302);
  server.Reply("/new", "abcdefg");
  Recorder recorder(3);

  EXPECT_TRUE(Get("/old", &recorder).Succeeded());
  // The 7 is the length of the final reply. Nothing of the redirect's own body reaches the
  // receiver.
  EXPECT_THAT(recorder.Events, ElementsAre("7", "abc", "def", "g", "complete"));
}

TEST_F(HttpTest, TellsAnErrorStatusFromACutConnection) {
  server.Reply("/busy", "try later", 1, 503);
  server.Misbehave("/cut", ServerFault::CutConnection);
  Recorder recorder;

  const HttpResponse busy = Get("/busy", &recorder);
  EXPECT_EQ(busy.Outcome, HttpOutcome::HttpError);
  EXPECT_EQ(busy.Status, 503);
  EXPECT_EQ(busy.Body, "try later");
  // The text of an error reply is found in the response and is kept from the receiver, which
  // expects real content.
  EXPECT_THAT(recorder.Events, IsEmpty());

  EXPECT_EQ(Get("/cut", &recorder).Outcome, HttpOutcome::NetworkError);
  // Some data may have arrived before the cut, but the content must not be reported as complete.
  EXPECT_THAT(recorder.Events, testing::Not(testing::Contains("complete")));
}

TEST_F(HttpTest, RefusesOtherSchemesAndFormsInTheClear) {
  server.Reply("/to-file", "file:///etc/passwd", 1, 302);
  // Status 307 asks for the same method and body again, so following it would send the form on to
  // an unencrypted address.
  server.Reply("/to-plain", server.Address() + "/elsewhere", 1, 307);
  const std::vector<HttpRequest> refused = {
      {"file:///etc/passwd"},
      {""},
      {server.Address() + "/to-file"},
      {server.Address() + "/to-plain", HttpForm{}},
      {server.Address() + "/split", std::nullopt, {{"X-Key", "a\r\nHost: b"}}},
  };
  for (const HttpRequest& request : refused) {
    EXPECT_EQ(ResultOf(Http::Send(request)).Outcome, HttpOutcome::NetworkError) << request.Url;
  }
  // Neither redirect target was requested, and the request whose header value holds a line break
  // was not sent at all.
  EXPECT_THAT(server.Functions(), ElementsAre("/to-file", "/to-plain"));
  // A form may go unencrypted to this machine, as the tests above do, but not to another host.
  EXPECT_THAT(ResultOf(Http::Send({"http://example.org/", HttpForm{}})).Error,
              HasSubstr("https only"));
}

TEST_F(HttpTest, RefusesAnUntrustedCertificate) {
  const TempFolder folder;
  const std::string certificate = folder / "certificate.pem";
  const std::string key = folder / "key.pem";
  ASSERT_EQ(
      RunTool({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
               "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate})
          .exitCode,
      0);
  // The certificate names the right address, so the lack of trust in its signer is what is left to
  // refuse it for.
  PlexaServer impostor({.CertificateFile = certificate, .KeyFile = key});

  const HttpResponse response = ResultOf(Http::Send({impostor.Address(), HttpForm{}}));
  EXPECT_EQ(response.Outcome, HttpOutcome::NetworkError);
  EXPECT_THAT(response.Error, HasSubstr("certificate"));
  // The refusal comes before the form is sent.
  EXPECT_THAT(impostor.Requests(), IsEmpty());
}

TEST_F(HttpTest, StoppingTheRoutineCancelsOnlyItsOwnRequest) {
  server.PutObject("bucket", "key", "half and half!");
  server.Misbehave("", ServerFault::Stall);
  Recorder recorder;
  RoutineScheduler scheduler;
  const RoutineHandle stalled =
      scheduler.Start(Http::Send({server.Address() + "/objects/bucket/key"}, &recorder));
  // Turns the scheduler by hand until the first event shows that the reply is under way.
  while (recorder.Events.empty()) {
    scheduler.BeginFrame();
    scheduler.Resume();
  }

  stalled.Stop();
  // The same object now arrives whole: stopping one routine did not disturb the other request.
  EXPECT_EQ(Get("/objects/bucket/key").Body, "half and half!");
  // The stalled reply announced 14 bytes and delivered 7. Nothing more was noted after the stop.
  EXPECT_THAT(recorder.Events, ElementsAre("14", "half an"));
}

TEST(UrlTest, KnowsThisMachineFromItsImitations) {
  for (const char* url : {"http://127.0.0.1:80/x", "http://localhost", "https://[::1]:8443/"}) {
    EXPECT_TRUE(IsLoopbackUrl(url)) << url;
  }
  // The address may be just the start of a longer host name, or a user name before the @, where
  // the real host comes after it. Another scheme or a missing one is refused too.
  for (const char* url : {"http://127.0.0.1.example.org/", "http://127.0.0.1@example.org/",
                          "http://localhost.example.org", "ftp://127.0.0.1", "127.0.0.1", ""}) {
    EXPECT_FALSE(IsLoopbackUrl(url)) << url;
  }
}

}  // namespace
}  // namespace Engine


/*
 * Exercises the S3 calls: single objects, listings, chunked downloads, multipart uploads and the
 * metadata queue. Downloads collect bytes in `received` and progress in `percentages`, uploads use
 * `percentages` alone, and the other calls note their outcome in `deliveries`. Download and Upload
 * empty their records first, so a test that calls S3 directly after them must clear what it wants
 * to check. Refused and failed calls are also judged by the log and by the requests that reached
 * `cloud`.
 */
#include "base/crypto.h"
#include "base/files.h"
#include "plexa/plexa_fixture.h"
#include "plexa/storage/s3.h"

namespace Quendry {
namespace {

constexpr char Bucket[] = "shelf";
// Has 32 characters and so 32 bytes, the length S3 requires of a key supplied by the customer.
constexpr char CustomerKey[] = "0123456789abcdef0123456789ABCDEF";

class StorageTest : public PlexaFixture {
 protected:
  // A call may carry progress without data. It adds nothing to `received`, but its percentage is
  // still recorded.
  GetObjectDelegate Downloading() {
    return [this](const S3ObjectRequest&, std::optional<std::string_view> data, int percentage) {
      received += data.value_or("");
      percentages.push_back(percentage);
    };
  }

  S3::SuccessDelegate NotingSuccess() {
    return [this](const S3ObjectRequest&, const OptionalText& error) { Note(std::nullopt, error); };
  }

  bool Download(const std::string& key, int chunkSize = 0) {
    received.clear();
    percentages.clear();
    return Await(S3::GetObject(Bucket, key, Downloading(), chunkSize));
  }

  // The listing calls back once an object and then with none, which becomes "end". A listing that
  // fails must therefore leave no "end" behind.
  bool List(const std::string& bucket, const OptionalText& prefix) {
    return Await(S3::ListObjects(bucket, prefix, [this](const std::optional<S3Object>& object) {
      deliveries.push_back(
          object ? fmt::format("{}/{} {}", object->Bucket, object->Key, object->Size) : "end");
    }));
  }

  // Writes the bytes to disk first because S3::Upload reads its parts from a file. A small
  // `partSize` splits even a short text into several parts.
  bool Upload(const std::string& bytes, size_t partSize = S3::UploadPartSize) {
    percentages.clear();
    Files::Write(file, bytes);
    return Await(S3::Upload({Bucket, "report.pdf", CustomerKey}, file, Uploading(), partSize));
  }

  S3::UploadDelegate Uploading() {
    return [this](const S3PutObjectPartRequest&, int percentage) {
      percentages.push_back(percentage);
    };
  }

  // Just a path: the file does not exist until Upload or a test writes it, which one test uses for
  // an unreadable source.
  const std::filesystem::path file = host.DataFolder() / "report.pdf";
  std::string received;
  std::vector<int> percentages;
};

TEST_F(StorageTest, ObjectsAreWrittenTaggedCopiedListedAndDeleted) {
  EXPECT_TRUE(Await(S3::PutObjectString(Bucket, "a", "Zoë", {})));
  EXPECT_THAT(LastRequest().FieldNames(), ElementsAre("AuthId", "DeviceKey", "Function", "Request",
                                                      "Region", "Security", "SecurityKey"));
  // Compares the raw text, not parsed JSON, so the order of the members and the unescaped "ë"
  // count too.
  EXPECT_EQ(LastRequest().Field("Request"),
            R"({"Region":"us-west-1","Bucket":"shelf","Key":"a","Body":"Zoë"})");
  EXPECT_TRUE(Await(S3::PutObjectTagging(Bucket, "a", S3TagSet{{{"notes", "New stories"}}}, {})));
  EXPECT_TRUE(Await(S3::CopyObject(Bucket, "b", "a", {}, CustomerKey)));
  EXPECT_EQ(LastRequest().Json("Request").at("CopySourceSSECustomerKey"), CustomerKey);

  // The source is deleted before the listing, so the copy "b" has to stand on its own, with its
  // tag. Its size is 4 because "ë" takes two bytes.
  EXPECT_TRUE(Await(S3::DeleteObject(Bucket, "a", NotingSuccess())));
  EXPECT_TRUE(List(Bucket, std::nullopt));
  EXPECT_TRUE(Await(S3::GetObjectTagging(Bucket, "b", [&](const auto&, const auto& tags) {
    Note(tags.value().at(0).Value, std::nullopt);
  })));
  EXPECT_TRUE(Await(S3::GetObjectUrl(
      Bucket, "b", [&](const auto&, const auto& url, const auto& error) { Note(url, error); })));
  // An ASSERT, because the last entry is used below as the address to fetch.
  ASSERT_THAT(deliveries,
              ElementsAre("end", "shelf/b 4", "end", "New stories", StartsWith("http")));

  EXPECT_TRUE(Await(S3::UriGet({}, deliveries.back(), Downloading())));
  EXPECT_EQ(received, "Zoë");
}

TEST_F(StorageTest, WithoutASessionOnlyThePublicFolderIsRead) {
  // From here on no session is available, and the four calls that follow must fail before anything
  // is sent.
  Tessor::SetPlexaAuth(nullptr);
  cloud.PutObject(S3::PublicBucket, "Software/update", "1");
  EXPECT_FALSE(List(S3::PublicBucket, std::nullopt));
  // The prefix is compared with its case: "software/" is refused, while "Software/" is let through
  // below.
  EXPECT_FALSE(List(S3::PublicBucket, "software/"));
  EXPECT_FALSE(Download("Software/update"));
  EXPECT_FALSE(Upload("pdf"));
  EXPECT_THAT(cloud.Requests(), IsEmpty());
  EXPECT_THAT(log,
              ElementsAre("Exception: auth missing!", "Exception: auth missing!",
                          "S3.FunctionGet2 GetObject2 auth missing!", "S3.Upload auth missing!"));

  EXPECT_TRUE(List(S3::PublicBucket, "Software/"));
  EXPECT_EQ(LastRequest().Field("AuthId"), std::nullopt);
  // Holds the entries of the last listing alone, so the two refused listings did not even deliver
  // an end mark.
  EXPECT_THAT(deliveries, ElementsAre("quendryplexa/Software/update 1", "end"));
}

TEST_F(StorageTest, EveryKindOfFailureIsAnErrorWithoutDataOrEndMark) {
  for (const ServerFault fault : FailingFaults) {
    StartAfresh();
    // The fault lasts for five requests, one for each of the calls below. The request count at the
    // end also shows that none of them was tried again.
    cloud.Misbehave("", fault, 5);
    EXPECT_FALSE(List(Bucket, std::nullopt));
    EXPECT_FALSE(Await(S3::DeleteObject(Bucket, "a", NotingSuccess())));
    EXPECT_FALSE(Await(S3::GetObjectUrl(
        Bucket, "a", [&](const auto&, const auto& url, const auto& error) { Note(url, error); })));
    EXPECT_FALSE(Await(S3::GetObjectTagging(
        Bucket, "a", [](const auto&, const auto& tags) { EXPECT_FALSE(tags); })));
    // The two errors come from DeleteObject and GetObjectUrl. The failed listing calls nothing,
    // and the tag callback gets no tags.
    EXPECT_THAT(deliveries, ElementsAre(StartsWith("error: "), StartsWith("error: ")));

    // Chunks of three bytes are shorter than the word "Exception", so an error reply has to be
    // recognised before its first chunk is handed over as data.
    EXPECT_FALSE(Download("a", /*chunkSize=*/3));
    EXPECT_EQ(received, "");
    EXPECT_THAT(percentages, ElementsAre(S3::Failed));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(cloud.Requests().size(), 5u);
  }
}

TEST_F(StorageTest, AnUnreadableLineFailsTheListing) {
  cloud.Reply("ListObjects", "{\"Key\":\"a\"}\nNotice: undefined index\n");
  EXPECT_FALSE(List(Bucket, std::nullopt));
  // The object ahead of the bad line has already been delivered and stays; its missing size reads
  // as 0. No "end" follows, so a caller can tell that the list is incomplete.
  EXPECT_THAT(deliveries, ElementsAre("shelf/a 0"));
}

TEST_F(StorageTest, DownloadsReportProgressAndEndOnce) {
  cloud.PutObject(Bucket, "long", std::string(1000, 'x'));
  EXPECT_TRUE(Download("long", 256));
  // Percentages are cut down to whole numbers: 256 of 1000 bytes give 25, 512 give 51, 768 give
  // 76, and the short last chunk brings 100.
  EXPECT_THAT(percentages, ElementsAre(25, 51, 76, 100));

  // The content is the beginning of "Exception" and comes in single bytes. It has to be held back
  // while it could still become an error, and then be delivered whole.
  cloud.PutObject(Bucket, "short", "Except");
  cloud.Misbehave("GetObject2", ServerFault::ByteByByte);
  EXPECT_TRUE(Download("short", 4));
  EXPECT_EQ(received, "Except");
  // Progress stays at 0 until the end here, instead of showing 66 for four of six bytes, and 100
  // is reported once.
  EXPECT_THAT(percentages, ElementsAre(0, 0, 100));

  // A stored page begins like an HTML error page but must be delivered as the data it is.
  cloud.PutObject(Bucket, "page.html", "<html>0123456789</html>");
  EXPECT_TRUE(Download("page.html"));
  received.clear();
  // Three bytes from offset 8: "<html>" takes 0 to 5, the digit "0" is at 6, so offset 8 is the
  // digit "2".
  EXPECT_TRUE(Await(S3::GetObjectPartial(Bucket, "page.html", 8, 3, Downloading())));
  EXPECT_EQ(received, "234");
}

TEST_F(StorageTest, QueuedMetadataRequestsRunInOrderUndisturbedByADirectOne) {
  const auto note = [&](const S3ObjectRequest& request, const std::optional<S3Object>& object,
                        const auto&) {
    // A request without an object is skipped here, and would show as a gap in the expected
    // deliveries.
    if (!object) return;
    deliveries.push_back(fmt::format("{} {}", request.Key, object->Size));
    EXPECT_EQ(object->LastModified, DateTime(2024, 3, 1, 8, 30));
  };
  // Each key is also its content, so the sizes 1, 2 and 3 would reveal an answer given to the
  // wrong request.
  for (const std::string key : {"a", "bb", "ccc"}) {
    cloud.PutObject(Bucket, key, key);
    S3::EnqueueMetadataRequest({Bucket, key}, note);
  }
  // Runs while the queue is busy and has no callback of its own. It must neither change the
  // queue's order nor use up one of its answers, hence four requests for three deliveries.
  EXPECT_TRUE(Await(S3::GetObjectMetadata(Bucket, "a", {})));
  EXPECT_THAT(deliveries, ElementsAre("a 1", "bb 2", "ccc 3"));
  EXPECT_EQ(cloud.Requests().size(), 4u);
}

TEST_F(StorageTest, AFileOfJustOverOnePartComesBackWithTheSameHash) {
  // One byte more than a part makes a second part of a single byte.
  const std::string bytes = Crypto::RandomBytes(S3::UploadPartSize + 1);
  EXPECT_TRUE(Upload(bytes));
  // The first 99 is the full part, rounded down. The second part would make it 100 but is held at
  // 99, because the object does not exist until the upload is completed; only that step reports
  // 100.
  EXPECT_THAT(percentages, ElementsAre(0, 99, 99, 100));
  EXPECT_THAT(cloud.Functions(), ElementsAre("CreateMultipartUpload", "UploadPart", "UploadPart",
                                             "CompleteMultipartUpload"));
  const ServerRequest lastPart = cloud.Requests().at(2);
  EXPECT_THAT(lastPart.FieldNames(), ElementsAre("AuthId", "DeviceKey", "Function", "Request",
                                                 "Security", "SecurityKey", "datafile"));
  EXPECT_EQ(lastPart.Json("Request").at("ContentType"), "application/pdf");

  EXPECT_TRUE(Download("report.pdf"));
  // Comparing hashes keeps a failing check from printing the whole file.
  EXPECT_EQ(Crypto::Sha256(received), Crypto::Sha256(bytes));
}

TEST_F(StorageTest, ARefusedPartOrCompletionAbortsOnce) {
  for (const char* function : {"UploadPart", "CompleteMultipartUpload"}) {
    for (const ServerFault fault : FailingFaults) {
      StartAfresh();
      cloud.Misbehave(function, fault);
      // Five bytes in parts of three give "123" and "45", so a part fails in one round of the
      // outer loop and the completion in the other. Both have to end in one abort and one Failed.
      EXPECT_FALSE(Upload("12345", /*partSize=*/3));
      EXPECT_EQ(std::ranges::count(cloud.Functions(), "AbortMultipartUpload"), 1);
      EXPECT_EQ(std::ranges::count(percentages, S3::Failed), 1);
      EXPECT_THAT(percentages, Not(testing::Contains(S3::Finished)));
      // The upload request carries the customer key, and what is logged about the failure must not
      // contain it.
      EXPECT_THAT(Join(log, "\n"), Not(HasSubstr(CustomerKey)));
    }
  }
  EXPECT_EQ(cloud.GetObject(Bucket, "report.pdf"), std::nullopt);
}

TEST_F(StorageTest, AFileThatCannotBeReadIsNeverCompleted) {
  // The file has not been written yet. The upload fails before it sends anything, as the function
  // list at the end holds the calls of the second upload alone.
  EXPECT_FALSE(Await(S3::Upload(Bucket, "k", file, Uploading())));
  EXPECT_THAT(percentages, ElementsAre(S3::Failed));

  Files::Write(file, "pdf");
  // The progress callback empties the file once the upload has begun, so the three bytes that were
  // expected can no longer be read. The multipart upload is already open by then and has to be
  // aborted, not completed with less data.
  EXPECT_FALSE(Await(S3::Upload(Bucket, "k", file,
                                [&](const auto&, int) { std::filesystem::resize_file(file, 0); })));
  EXPECT_THAT(cloud.Functions(), ElementsAre("CreateMultipartUpload", "AbortMultipartUpload"));
}

}  // namespace

}  // namespace Quendry

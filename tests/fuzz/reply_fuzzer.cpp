#include "data/tree/results.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/scratch_data.h"
#include "plexa/auth.h"
#include "plexa/protocol/chunk_handler.h"
#include "plexa/records/plexa_result.h"
#include "plexa/records/plexa_usage_data.h"
#include "plexa/records/plexa_user_preferences.h"
#include "plexa/records/sql_users.h"
#include "plexa/records/user_message.h"
#include "plexa/services/polly_records.h"
#include "plexa/storage/s3_records.h"

// A server's reply, arriving in two pieces, with every line read as several kinds of record and
// as a list of records.
void Fuzz(std::string_view bytes) {
  using namespace Quendry;
  Testing::EmptyDataFolder();
  std::deque<PlexaResultItem> nodes;
  ChunkHandler handler([&nodes](const OptionalText& row, const OptionalText&) {
    if (!row) return;
    ReadRecord<Auth>(*row);
    ReadRecord<PlexaResult>(*row);
    ReadRecord<PlexaUserPreferences>(*row);
    ReadRecord<S3Object>(*row);
    ReadRecord<TextDictionary>(*row);
    ReadRecord<PlexaUsageData>(*row);
    ReadRecord<SqlUsers>(*row);
    ReadRecord<UserMessage>(*row);
    ReadRecords<PollySynthesisTask>(*row);
    ReadRecords<S3Tag>(*row);
    if (const auto node = ReadRecord<PlexaResultItem>(*row)) nodes.push_back(*node);
  });
  handler.ReceiveData(bytes.substr(0, bytes.size() / 3));
  handler.ReceiveData(bytes.substr(bytes.size() / 3));
  handler.CompleteContent();
  Results::AddPlexaItems(*Make<Results>(), -1, nodes);
}

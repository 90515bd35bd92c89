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

using namespace Quendry;

namespace {

template <class T>
void Read(std::string_view row) {
  ReadRecord<T>(row);
}

template <class T>
void ReadList(std::string_view row) {
  ReadRecords<T>(row);
}

/// Every kind reads its fields through the same row, so each line is read as one of them, chosen by
/// its length, which keeps a long reply quick.
constexpr void (*Readers[])(std::string_view) = {
    Read<Auth>,      Read<PlexaResult>,    Read<PlexaUserPreferences>,
    Read<S3Object>,  Read<TextDictionary>, Read<PlexaUsageData>,
    Read<SqlUsers>,  Read<UserMessage>,    ReadList<PollySynthesisTask>,
    ReadList<S3Tag>,
};

}  // namespace

// A server's reply, arriving in two pieces. Every line is also read as a node of a results tree.
void Fuzz(std::string_view bytes) {
  Testing::EmptyDataFolder();
  std::deque<PlexaResultItem> nodes;
  ChunkHandler handler([&nodes](const OptionalText& row, const OptionalText&) {
    if (!row) return;
    Readers[row->size() % std::size(Readers)](*row);
    if (const auto node = ReadRecord<PlexaResultItem>(*row)) nodes.push_back(*node);
  });
  handler.ReceiveData(bytes.substr(0, bytes.size() / 3));
  handler.ReceiveData(bytes.substr(bytes.size() / 3));
  handler.CompleteContent();
  Results::AddPlexaItems(*Make<Results>(), -1, nodes);
}

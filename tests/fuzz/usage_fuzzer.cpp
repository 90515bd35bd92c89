/*
 * Stores the input as one month's usage file and reads it back, and also parses it as a filename.
 */
#include "frame/logs/usage.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/scratch_data.h"

void Fuzz(std::string_view bytes) {
  using namespace Quendry;
  Testing::EmptyDataFolder();
  Testing::PutDataFile(std::filesystem::path(Usage::UsageFolder) / Usage::GetFilename(2024, 2),
                       bytes);
  Usage::TryParseFilename(std::string(bytes));
  Make<Usage>(2024, 2)->GetData();
}

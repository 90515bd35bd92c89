/*
 * Parses arbitrary bytes as WebVTT captions, with no exception tolerated.
 */
#include "fuzz/fuzz_target.h"
#include "fuzz/scratch_data.h"
#include "resources/media/web_vtt.h"

void Fuzz(std::string_view bytes) {
  Testing::EmptyDataFolder();
  Quendry::ParseWebVtt(bytes);
}

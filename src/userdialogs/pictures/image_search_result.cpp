/*
 * Reads the answer of an image search from JSON into plain records. `Parse` needs an object at the
 * top but is lenient below it: a field for which the JSON helpers find no value becomes an empty
 * text or 0, and the rest is still read.
 */
#include "userdialogs/pictures/image_search_result.h"

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/numbers.h"

namespace Quendry {
namespace {

std::string TextOf(const JsonValue& record, std::string_view key) {
  return Json::GetString(record, key).value_or("");
}

int NumberOf(const JsonValue& record, std::string_view key) {
  return ToInt(Json::GetDouble(record, key).value_or(0));
}

BingImageResult ReadHit(const JsonValue& hit) {
  return {.name = TextOf(hit, "name"),
          .thumbnailUrl = TextOf(hit, "thumbnailUrl"),
          .webSearchUrl = TextOf(hit, "webSearchUrl"),
          .contentUrl = TextOf(hit, "contentUrl"),
          .hostPageDisplayUrl = TextOf(hit, "hostPageDisplayUrl"),
          .width = NumberOf(hit, "width"),
          .height = NumberOf(hit, "height")};
}

}  // namespace

std::optional<BingImageSearchResult> BingImageSearchResult::Parse(std::string_view json) {
  const JsonValue answer = Json::Parse(json);
  if (!answer.is_object()) return std::nullopt;
  BingImageSearchResult result;
  result._type = TextOf(answer, "_type");
  result.totalEstimatedMatches = NumberOf(answer, "totalEstimatedMatches");
  // Without an array under this key the result is still returned, just with no hits, unlike the
  // empty return above.
  if (const JsonValue* hits = Json::Find(answer, "value"); hits && hits->is_array()) {
    // The hits keep the order of the array.
    for (const JsonValue& hit : *hits) result.value.push_back(ReadHit(hit));
  }
  return result;
}

}  // namespace Quendry

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The answer of the image search service, under its own field names. What it leaves out is empty.
namespace Quendry {

struct BingImageResult {
  std::string name;
  std::string thumbnailUrl;
  std::string webSearchUrl;
  /// The full picture.
  std::string contentUrl;
  std::string hostPageDisplayUrl;
  int width = 0;
  int height = 0;
};

struct BingImageSearchResult {
  /// None for a text that is no JSON object.
  static std::optional<BingImageSearchResult> Parse(std::string_view json);

  std::string _type;
  int totalEstimatedMatches = 0;
  /// The hits of this request.
  std::vector<BingImageResult> value;
};

}  // namespace Quendry

/*
 * Turns answers into scores and back: from rows, from XML text and from sums over a tree. FixScore
 * works from the leaves up and overwrites the score of each group it visits, so an older group
 * score has no influence on the result. The score travels through XML as one "partial:total"
 * attribute, which Serialize writes and Deserialize splits again.
 */
#include "data/tree/result_response.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/strings.h"
#include "base/xml.h"
#include "data/tree/result_group.h"
#include "plexa/records/plexa_result.h"

namespace Quendry {
namespace {

/// Scores also come from files and from the server, so their sum must not overflow.
int Sum(int a, int b) {
  // 2,000,000,000 plus 2,000,000,000 does not fit an int, but a double holds the sum exactly until
  // ToInt narrows it.
  return ToInt(static_cast<double>(a) + b);
}

}  // namespace

// The results are added to the caller's totals, which therefore must start at a known value. An
// answer of 1 of 2 beside an inner group of 3 of 4 gives the group 4 of 6.
void ResultResponse::FixScore(ResultGroup& group, int& groupPartial, int& groupTotal) {
  int partial = 0;
  int total = 0;
  for (const Ref<ResultItem>& member : group.Items()) {
    // A group is a response too, so this test has to come first. Otherwise its old score would be
    // added and its members never visited.
    if (const auto inner = member.As<ResultGroup>()) {
      FixScore(*inner, partial, total);
    } else if (const auto response = member.As<ResultResponse>()) {
      partial = Sum(partial, response->Partial());
      total = Sum(total, response->Total());
    }
  }
  group.SetPartial(partial);
  group.SetTotal(total);
  groupPartial = Sum(groupPartial, partial);
  groupTotal = Sum(groupTotal, total);
}

void ResultResponse::Init(std::string text, int partial, int total) {
  ResultItem::Init(std::move(text));
  _partial = partial;
  _total = total;
}

void ResultResponse::Init(const PlexaResultItem& row) {
  ResultItem::Init(row);
  _partial = row.score_partial.value_or(0);
  _total = row.score_total.value_or(0);
}

void ResultResponse::AddScoreOf(const ResultResponse& other) {
  _partial = Sum(_partial, other._partial);
  _total = Sum(_total, other._total);
}

pugi::xml_node ResultResponse::Serialize(pugi::xml_node parent) const {
  const pugi::xml_node element = ResultItem::Serialize(parent);
  Xml::SetAttribute(element, XmlScore, fmt::format("{}:{}", _partial, _total));
  return element;
}

// "3:5" gives 3 of 5. A missing attribute, or text without exactly two pieces, gives 0 of 0; a
// piece that is no number counts as 0.
void ResultResponse::Deserialize(pugi::xml_node element) {
  ResultItem::Deserialize(element);
  const std::vector<std::string> pieces = Split(element.attribute(XmlScore).value(), ':');
  _partial = pieces.size() == 2 ? ParseInt(pieces[0]).value_or(0) : 0;
  _total = pieces.size() == 2 ? ParseInt(pieces[1]).value_or(0) : 0;
}

}  // namespace Quendry

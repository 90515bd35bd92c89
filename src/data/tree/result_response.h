#pragma once

#include "data/tree/result_item.h"

namespace Quendry {

class ResultGroup;

/// One scored answer: `Partial` points of `Total`.
class ResultResponse : public ResultItem {
 public:
  static constexpr const char* TagName = "responses";
  static constexpr const char* XmlScore = "score";

  /// Makes the score of `group`, and of every group in it, the sum of its answers, and adds that
  /// sum to the two totals.
  static void FixScore(ResultGroup& group, int& groupPartial, int& groupTotal);

  void Init(std::string text = "", int partial = 0, int total = 0);
  /// An answer worth one point.
  void Init(std::string text, bool correct) { Init(std::move(text), correct ? 1 : 0, 1); }
  void Init(const PlexaResultItem& row);

  int Partial() const { return _partial; }
  void SetPartial(int partial) { _partial = partial; }
  int Total() const { return _total; }
  void SetTotal(int total) { _total = total; }
  /// 0 of 0 counts as correct.
  bool IsCorrect() const { return _partial == _total; }

  std::string Tag() const override { return TagName; }
  pugi::xml_node Serialize(pugi::xml_node parent) const override;
  void Deserialize(pugi::xml_node element) override;

 protected:
  /// The share of the points that were earned; 0 when none were possible.
  double Percent() const { return _total > 0 ? _partial * 100.0 / _total : 0; }
  void AddScoreOf(const ResultResponse& other);

 private:
  int _partial = 0;
  int _total = 0;
};

}  // namespace Quendry

#pragma once

#include <cstdint>

#include "base/date_time.h"
#include "data/tree/result_response.h"

namespace Quendry {

class ResultSound;
class Sound;

/// An ordered group of nodes. Its score is the sum of its members', and its times are local.
class ResultGroup : public ResultResponse {
 public:
  static constexpr const char* TagName = "data";
  static constexpr const char* XmlTimeTaken = "timeTaken";

  /// In the form of the device's language.
  static std::string ShortDateString(DateTime date);
  /// Such as "1:07 PM".
  static std::string ShortTimeString(DateTime time);

  /// An empty group that starts now.
  void Init();
  void Init(const PlexaResultItem& row);

  const std::vector<Ref<ResultItem>>& Items() const { return _items; }

  DateTime StartTime() const { return _startTime; }
  void SetStartTime(DateTime time) { _startTime = time; }
  DateTime CompletionTime() const { return _completionTime; }
  void SetCompletionTime(DateTime time) { _completionTime = time; }
  /// In milliseconds.
  int64_t TimeTaken() const;
  void SetTimeTaken(int64_t milliseconds);

  /// Appends a member, adds its score as it is now, and moves the completion time on. An empty
  /// `item` only does the last.
  virtual void Add(const Ref<ResultItem>& item);
  Ref<ResultItem> AddItem(std::string text);
  Ref<ResultResponse> AddResponse(std::string text, bool correct);
  Ref<ResultResponse> AddResponse(std::string text, int partial, int total);
  Ref<ResultSound> AddSound(std::string text, const Ref<Sound>& sound);

  /// Appends a member without changing scores or times.
  void Append(Ref<ResultItem> item) { _items.push_back(std::move(item)); }

  /// The members' lines, indented.
  std::string DisplayItems() const;

  std::string Tag() const override { return TagName; }
  std::string ToString() const override;
  pugi::xml_node Serialize(pugi::xml_node parent) const override;
  void Deserialize(pugi::xml_node element) override;

 private:
  std::vector<Ref<ResultItem>> _items;
  DateTime _startTime;
  DateTime _completionTime;
};

}  // namespace Quendry

#pragma once

#include "reports/results/summary_texts.h"
#include "ui/text/text_justify.h"
#include "ui/widgets/stack_panel.h"

namespace Quendry {

class FontDef;

/// The three columns that sum a record up above its items: who and how long, what, and the score
/// with its date.
class HeaderPanel : public StackPanel {
 public:
  static constexpr int TitleFontSize = 20;
  static constexpr int ActivityFontSize = 20;

  /// An empty line. It wraps when `maxWidth` is positive.
  static Ref<Text> CreateText(View& view, const Ref<FontDef>& font, double maxWidth,
                              TextJustify alignment = TextJustify::Left,
                              std::optional<int> fontSize = {});
  /// An empty value hides the line for good.
  static void SetText(Text& line, const std::string& value);
  static std::optional<std::string> GetTimeString(int64_t milliseconds) {
    return SummaryTexts::Duration(milliseconds);
  }

 protected:
  void Init(View& view, double width, const Ref<FontDef>& font, bool withProblems);

  /// Makes room for lines that have grown by wrapping.
  void FitLines();

  Ref<Text> _title;
  Ref<Text> _activity;
  Ref<Text> _user;
  /// Only `withProblems`.
  Ref<Text> _problems;
  Ref<Text> _timeTaken;
  Ref<Text> _score;
  Ref<Text> _date;
  Ref<Text> _time;

 private:
  void AddColumn(View& view, double width, const std::vector<Ref<Text>>& lines);
};

}  // namespace Quendry

#pragma once

#include "reports/results/table_layout.h"
#include "ui/widgets/stack_panel.h"

namespace Quendry {

class CanvasSprite;
class FontDef;
class Results;
class ResultSound;
class ScrollBox;
class Sprite;

/// How the visual of an item is set.
struct VisualStyle {
  Ref<FontDef> Font;
  bool Center = false;
  /// Shrink a text to one line before wrapping it.
  bool Fit = false;
  Color Foreground = Colors::Black;
  Color Background = Colors::White;
};

/// Turns the items of a record into elements of one view.
class VisualFactory : public Object {
 public:
  /// A row of a table, whose cells keep their own colours.
  class TableRowPanel : public StackPanel {
   public:
    void Init(View& view, double padding) {
      StackPanel::Init(view, StackDirection::Horizontal, padding);
    }
    void SetColor(Color /*color*/) override {}
  };

  /// Throws `std::invalid_argument` without a view.
  void Init(const Ref<View>& view, Ref<FontDef> font = nullptr);

  const Ref<FontDef>& Font() const { return _font; }

  /// Both give none for a kind of item that has no visual.
  Ref<NativeSprite> GetVisual(const Ref<ResultItem>& item, double maxWidth);
  Ref<NativeSprite> GetVisual(const Ref<ResultItem>& item, double maxWidth,
                              const VisualStyle& style);

  virtual Ref<NativeSprite> GetItemVisual(const ResultItem& item, double maxWidth,
                                          const VisualStyle& style);
  virtual Ref<NativeSprite> GetResponseVisual(const ResultResponse& answer, double maxWidth,
                                              const VisualStyle& style);
  /// The mark of a wrong answer, or with `blank` that of a right one.
  virtual Ref<Sprite> GetIncorrectImage(bool blank);
  /// Its button queues `Results::PlayResults` with the recording.
  virtual Ref<NativeSprite> GetSoundVisual(const Ref<ResultSound>& recording,
                                           const VisualStyle& style);
  Ref<NativeSprite> GetGroupVisual(const ResultGroup& group, double maxWidth,
                                   const VisualStyle& style);

  Ref<Text> CreateText(const std::string& text, double maxWidth, const VisualStyle& style);
  Ref<StackPanel> DrawTable(const ResultGroup& group, double maxWidth);
  Ref<CanvasSprite> DrawGraph(const ResultGroup& group, double width);

  /// Appends the record's items to the list, loading them first when it is only a summary.
  virtual void Set(const Ref<Results>& record, ScrollBox& list);
  void SetData(const Ref<ResultItem>& item, ScrollBox& list);

 private:
  View& GetView() const { return *_view.Lock(); }
  /// An item without a visual is shown as a text that says so.
  Ref<NativeSprite> GetMemberVisual(const Ref<ResultItem>& item, double maxWidth,
                                    const VisualStyle& style);
  Ref<StackPanel> DrawRow(const TableLayout::Row& row, const Ref<FontDef>& font);

  Weak<View> _view;
  Ref<FontDef> _font;
};

}  // namespace Quendry

#pragma once

#include "app/reading/questions/question_view.h"

namespace Vesk {

/// The page that asks what the story will be about, and, after the reading, what it was about.
class Prediction : public QuestionView {
 public:
  /// Outside a `test` it forgets the earlier predictions. After the `firstTime`, a right prediction
  /// is the only choice left, and a wrong one is taken away.
  void Init(StoryView& owner, bool firstTime, bool test);

  /// The last prediction that was recorded, if any.
  static Ref<Paragraph> RetrieveAnswered(const StoryView& owner);

 protected:
  void AddContent() override;

 private:
  bool _firstTime = true;
};

}  // namespace Vesk

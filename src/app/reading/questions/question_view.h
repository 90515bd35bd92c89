#pragma once

#include <vector>

#include "app/reading/pages/page_view.h"
#include "app/shell/content/question.h"
#include "talkingbook/controls/talking_radio_button.h"

namespace Vesk {

/// The page that asks one question: the narrator's prompt, the question, and choices that read
/// themselves. It tells its screen of each pick through `StoryView::OnSelectAnswer`.
///
/// The question is the story's, unless the screen has one of its own (`BaseView::GetOwnQuestion`),
/// which `StoryView::QuestionTalker` then reads. Prompt and choices are made when the page loads:
/// whatever needs them waits for `PostLoadHandler`.
class QuestionView : public PageView, public ITalkingRadioButtonHandler {
 public:
  using Paragraphs = std::vector<Ref<Paragraph>>;

  /// `selection` is shown as picked, and may be empty. `test` tells the check of a prediction from
  /// its first asking.
  void Init(StoryView& owner, QuestionType type, Ref<Paragraph> selection, int pageNum, bool test);

  /// The paragraphs that ask the question; none when there is no such question.
  static Paragraphs ProcessQuestion(const StoryView& owner, QuestionType type, bool test);
  /// The narrator's prompt, if any. `replace` tells whether it takes the place of the question.
  static Ref<Paragraph> GetAltParagraph(const StoryView& owner, QuestionType type, bool test,
                                        bool hasTextAlready, bool& replace);
  /// Copies without pictures. A choice that is nothing but a picture stays as it is.
  static Paragraphs RemoveIcons(const Paragraphs& choices);
  static bool RemovedContainsChoice(const Paragraphs& removed, const Ref<Paragraph>& choice);
  /// From its top to the bottom of its lowest word or picture.
  static double ActualHeightOfRadio(const TalkingRadioButton& radio);

  QuestionType GetQuestionType() const { return _questionType; }
  /// Both are empty until the page has loaded.
  const Ref<Question>& GetQuestion() const { return _question; }
  const std::vector<Ref<TalkingRadioButton>>& Radios() const { return _radios; }

  /// Lays the choices out from `NextY`, to be scanned after `scanPrevious`. Those in `removed` were
  /// tried before, and cannot be picked again.
  void DisplayRadios(TalkingView& talker, const Paragraphs& choices, Ref<IScannable> scanPrevious,
                     const Paragraphs& removed, const Ref<Paragraph>& selection);

  Ref<TalkingRadioButton> SelectedRadio() const;
  bool HasAnswer() const { return static_cast<bool>(SelectedRadio()); }
  /// How many can still be picked.
  int ChoicesLeft() const;
  /// Takes the picked choice away. False when no other is left.
  bool RemoveChoice();

  /// The choice that is read by itself after `caption`, which may be empty. None once the student
  /// has picked, has that switched off, or scans with a single switch.
  Ref<TalkingRadioButton> GetNextSound(const Ref<TalkingText>& caption) const;

  /// Shows the story's paragraph that holds the answer in place of the choices, if there is one.
  bool ShowHint();
  void HideHint();

  Routine Load() override;
  void Purge() override;
  void OnSelectTalkingRadioButton(const Ref<TalkingRadioButton>& select) override;

 protected:
  /// Makes the prompt and the choices.
  virtual void AddContent();

 private:
  void AddPrompt(StoryView& screen);
  Ref<TalkingText> AddWideText(TalkingView& talker, const Ref<Paragraph>& paragraph, double y);
  void RestoreChoice(TalkingRadioButton& radio, const Paragraphs& removed,
                     const Ref<Paragraph>& selection) const;

  QuestionType _questionType = QuestionType::Prediction;
  Ref<Question> _question;
  Ref<Paragraph> _selection;
  std::vector<Ref<TalkingRadioButton>> _radios;
  Ref<TalkingText> _hintText;
  bool _test = false;
};

}  // namespace Vesk

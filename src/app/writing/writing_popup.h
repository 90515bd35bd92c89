#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "app/shell/screens/sound_chain.h"
#include "app/writing/try_record.h"
#include "talkingbook/controls/talking_radio_button.h"
#include "talkingbook/talking_view.h"

namespace Vesk {

class StoryView;
class Writing;
class WritingAlt;
struct PopupLine;
struct PopupScript;

enum class WritingPopupDisplay {
  /// On the reading screen: what to think about for the first or the second topic.
  Instruction1,
  Instruction2,

  Topic,
  Opinion,
  Reason1,
  ChangeOpinion,
  Reason2,
  Conclusion,

  GameIntroduction,
  GameOpinion,
  GameReason,
  GameConclusion,
};

enum class WritingAnswer { Valid, CloseDistractor, FarDistractor };

/// A narrated panel over a screen's page: a prompt and, for a question, a column of choices, which
/// it judges and records. The story's sentences are read by the pop-up, the narrator's by `Alt`.
class WritingPopup : public TalkingView, public ITalkingRadioButtonHandler {
 public:
  /// Where a question lies on the page.
  static constexpr Rect PopupBounds{25, 200, 800, 330};

  /// On the owner's current page. It is scanned with the owner, not with that page.
  void Init(StoryView& owner, Ref<Writing> writer, WritingPopupDisplay display);
  void Purge() override;

  const Ref<Writing>& Writer() const { return _writer; }
  const Ref<WritingAlt>& Alt() const { return _alt; }
  /// The pieces of the prompt, which are read as one from the first.
  const std::vector<Ref<TalkingText>>& GetText() const { return _text; }

  /// Builds a display with new distractors in a new order. The row of `selection` is selected, or
  /// else the first; in the game none is. With a type, the tries are recorded.
  void Display(WritingPopupDisplay display, Ref<Paragraph> selection,
               std::optional<QuestionType> type);
  /// Removes the prompt and the rows.
  void Cleanup();

  /// The rows from top to bottom.
  const std::vector<Ref<TalkingRadioButton>>& Radios() const { return _radios; }
  /// Empty and -1 while no row is selected.
  Ref<TalkingRadioButton> SelectedRadio() const;
  int SelectedRadioPos() const;
  /// How many rows have not been tried in vain.
  int RadiosActive() const;
  /// The paragraph of the content that a row shows, perhaps as a copy.
  Ref<Paragraph> ChoiceOf(const TalkingRadioButton& row) const;
  /// Whether they are the same, or one is shown in place of the other.
  bool AreEqual(const Ref<Paragraph>& one, const Ref<Paragraph>& two) const;
  WritingAnswer Judge(const TalkingRadioButton& row) const;

  /// True when a valid choice is selected. A distractor is switched off and answered aloud.
  bool ValidateAnswer();
  /// `finish` may be null. It is also queued when the display has no response.
  void PlayIncorrectResponse(const CommandInfo& finish);

  /// Reads the prompt, unless the pop-up is saying something.
  void ReadPrompt();
  /// A locked pop-up takes neither presses nor switches.
  void SetLocked(bool locked);

  void OnSelectTalkingRadioButton(const Ref<TalkingRadioButton>& select) override;
  void OnMouseDown(Point mouse, int clicks) override;
  void StartNextSound(const Ref<TalkingText>& caption) override;
  void StopAudio() override;

  // Paragraphs. All but `FixIcons` leave theirs alone, and give it back when nothing is to change.

  static bool HasIcon(const Ref<Paragraph>& paragraph);
  static Ref<Paragraph> RemoveIcons(const Ref<Paragraph>& paragraph);
  /// Keeps only the first picture, in its large form and before the words.
  static Ref<Paragraph> MoveIconToFront(const Ref<Paragraph>& paragraph);
  /// Puts the pictures above their words.
  static void FixIcons(const Ref<Paragraph>& paragraph);
  /// Replaces the period at the end of each phrase.
  static Ref<Paragraph> ChangePunctuation(const Ref<Paragraph>& paragraph, char replacement);

 private:
  static Ref<Paragraph> CapitalizeFirstWord(const Ref<Paragraph>& paragraph);
  static Ref<Paragraph> LowerFirstWord(const Ref<Paragraph>& paragraph, const WritingAlt& names);

  bool IsInstruction() const { return _display <= WritingPopupDisplay::Instruction2; }
  bool IsGame() const { return _display >= WritingPopupDisplay::GameIntroduction; }

  void CreateText(const PopupScript& script);
  void CreatePrompt(const PopupScript& script);
  void CreateChoiceRows(const PopupScript& script);
  void CreateStillThinkRows(const PopupScript& script);
  void PlaceRows(double x);
  Ref<TalkingText> MakeText(const PopupLine& line);
  Ref<TalkingRadioButton> MakeRow(const PopupLine& line);
  TalkingView& TalkerOf(const PopupLine& line);

  void SelectRowOf(const Ref<Paragraph>& selection);
  Ref<TalkingRadioButton> RowAfter(const Ref<TalkingText>& finished) const;
  bool IsSpeaking();

  Weak<StoryView> _owner;
  Ref<Writing> _writer;
  Ref<WritingAlt> _alt;
  WritingPopupDisplay _display = WritingPopupDisplay::Instruction1;
  TryRecord _results;
  std::vector<Ref<TalkingText>> _text;
  std::vector<Ref<TalkingRadioButton>> _radios;
  Ref<Paragraph> _closeDistractor;
  Ref<Paragraph> _farDistractor;
  /// Each copy that a row shows, with the paragraph that it stands for.
  std::vector<std::pair<Ref<Paragraph>, Ref<Paragraph>>> _swaps;
  Ref<Paragraph> _wrongResponse;
  SoundChain _response;
  bool _locked = false;
};

}  // namespace Vesk

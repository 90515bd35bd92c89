// The members of WritingPopup that make and place its prompt and its rows.

#include <algorithm>

#include "app/shell/assets/vesk_resources.h"
#include "app/writing/popup/popup_script.h"
#include "app/writing/writing_alt.h"
#include "app/writing/writing_popup.h"
#include "frame/scanning/scan_group.h"
#include "ui/elements/placement_utils.h"

namespace Vesk {
namespace {

// Both the width at which texts wrap and the width of the block in which the rows of answers are
// centred.
constexpr double TextWidth = 0.8 * WritingPopup::PopupBounds.Width;
constexpr double PromptTop = 20;
constexpr int RowZ = 1000;

const Ref<FontDef>& BookFont() {
  return VeskResources::Fonts::Book();
}

}  // namespace

// The prompt goes first because PlaceRows measures from its bottom edge. A script fills `Choices`
// or `Answers`, and the function for the other returns at once.
void WritingPopup::CreateText(const PopupScript& script) {
  _closeDistractor = script.CloseDistractor;
  _farDistractor = script.FarDistractor;
  _wrongResponse = script.WrongResponse;
  CreatePrompt(script);
  CreateChoiceRows(script);
  CreateStillThinkRows(script);
}

// A line must be spoken by the view that has its recording: the narrator's, or the pop-up for the
// story part's.
TalkingView& WritingPopup::TalkerOf(const PopupLine& line) {
  return line.Narrated ? static_cast<TalkingView&>(*_alt) : *this;
}

Ref<TalkingText> WritingPopup::MakeText(const PopupLine& line) {
  const Ref<Paragraph> shown = line.RunsOn ? LowerFirstWord(line.Content, *_alt) : line.Content;
  return Make<TalkingText>(*this, TalkerOf(line), BookFont(), shown, TextWidth, Colors::Black);
}

Ref<TalkingRadioButton> WritingPopup::MakeRow(const PopupLine& line) {
  const auto row = Make<TalkingRadioButton>(*this, TalkerOf(line), BookFont(), line.Content,
                                            TextWidth, Colors::Black);
  row->SetHandler(this);
  return row;
}

void WritingPopup::CreatePrompt(const PopupScript& script) {
  for (const PopupLine& line : script.Prompt) _text.push_back(MakeText(line));
  if (_text.empty()) return;

  // The other lines are aligned to the first, so that the prompt reads as one text. Only the first
  // is placed and added to scanning.
  const Ref<TalkingText> first = _text.front();
  first->AlignOtherTalkingText({_text.begin() + 1, _text.end()}, TextWidth);
  first->SetScanSpeakSound(VeskResources::Scanning::Play());
  Scanning()->Add(first);

  const bool isQuestion = !script.Choices.empty() || !script.Answers.empty();
  // A prompt with rows starts near the top to leave them room; one that stands alone is centred.
  first->Place(RectUtils::Centered(first->Width(), Width()),
               isQuestion ? PromptTop : RectUtils::Centered(first->Height(), Height()));
}

void WritingPopup::CreateChoiceRows(const PopupScript& script) {
  if (script.Choices.empty()) return;

  // The first choice is a valid one, and must not stand out by having a picture or by lacking one.
  const bool withPictures = HasIcon(script.Choices.front().Content);
  double widest = 0;
  for (const PopupLine& choice : script.Choices) {
    PopupLine shown = choice;
    shown.Content = withPictures ? MoveIconToFront(choice.Content) : RemoveIcons(choice.Content);
    if (script.Capitalized) shown.Content = CapitalizeFirstWord(shown.Content);
    // An edited copy is noted beside its original, so that a row can be traced back to the content
    // it came from. The edits return the same object when they change nothing, and then no pair is
    // needed.
    if (shown.Content != choice.Content) _swaps.emplace_back(shown.Content, choice.Content);

    const Ref<TalkingRadioButton> row = MakeRow(shown);
    widest = std::max(widest, row->Width());
    // With two rows made, the place is 0, 1 or 2, where 2 is the end.
    const int place = VeskResources::Random().Next(static_cast<int>(_radios.size()) + 1);
    _radios.insert(_radios.begin() + place, row);
  }
  // All rows share one left edge, chosen so that the widest is centred.
  PlaceRows(RectUtils::Centered(widest, Width()));
}

void WritingPopup::CreateStillThinkRows(const PopupScript& script) {
  if (script.Answers.empty()) return;

  for (const std::vector<PopupLine>& pieces : script.Answers) {
    const Ref<TalkingRadioButton> row = MakeRow(pieces.front());
    std::vector<Ref<TalkingText>> followers;
    // The first piece is the button, and the rest are plain texts that follow it.
    for (size_t i = 1; i < pieces.size(); ++i) followers.push_back(MakeText(pieces[i]));
    row->AlignOtherTalkingText(followers, TextWidth);
    _radios.push_back(row);
  }
  PlaceRows(RectUtils::Centered(TextWidth, Width()));
}

// Leaves one line's height above each row. With a height of 30 and a prompt ending at 80, the
// first row stands at 110; if it is 40 high, the next stands at 180. Rows join scanning here,
// after the shuffle, so they are added from top to bottom.
void WritingPopup::PlaceRows(double x) {
  const double gap = BookFont()->Height();
  double y = (_text.empty() ? PromptTop : _text.front()->Bounds().Bottom()) + gap;
  for (const Ref<TalkingRadioButton>& row : _radios) {
    row->Place(x, y, RowZ);
    Scanning()->Add(row);
    y += row->Height() + gap;
  }
}

}  // namespace Vesk

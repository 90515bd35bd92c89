/*
 * Shows a model text of five parts with a label for each, and leads through it question by
 * question. `Init` lays out the parts first and then the labels, whose places depend on where the
 * words have landed. `ShowPage` changes the instruction and lights the question's parts, and
 * `PlaySelected` circles the key phrase in them and reads them aloud. Paragraphs, labels and
 * captions share one index, into which `PartsOfQuestion` gives ranges. An incomplete model leaves
 * paragraphs and labels empty, and then nothing is lit or read.
 */
#include "app/writing/game/game_view.h"

#include <algorithm>
#include <array>

#include "app/shell/assets/english.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/question.h"
#include "app/writing/game/key_phrase.h"
#include "app/writing/game/writing_game.h"
#include "app/writing/writing_alt.h"
#include "app/writing/writing_target.h"
#include "base/numbers.h"
#include "frame/logs/error.h"

namespace Vesk {
namespace {

constexpr double Margin = 0.05 * StoryView::PageBounds.Width;
constexpr double LabelWidth = 175;
constexpr double InstructionTop = 20;
constexpr double ModelTop = 220;
constexpr int TextZ = 100;

/// The parts that a question is about.
struct PartRange {
  size_t First;
  size_t Count;
};
// Question 2 covers both reasons, parts 2 and 3. The ranges must follow each other without gaps:
// `LightParts` counts all parts before a range as done, and `AddLabels` makes the labels in this
// order.
constexpr std::array<PartRange, 4> PartsOfQuestion{{{0, 1}, {1, 1}, {2, 2}, {4, 1}}};

}  // namespace

std::vector<Ref<TextResource>> GameView::Captions() {
  return {English::Introduction(), English::Opinion(), English::Reason1(), English::Reason2(),
          English::Conclusion()};
}

double GameView::GetCenterY(std::span<const Ref<TalkingText>> texts) {
  Rect extent = Rect::Empty;
  for (const auto& text : texts) {
    for (const auto& word : text->Segments()) {
      extent.Union(Rect(word->AbsoluteInView(), word->GetSize()));
    }
  }
  // Without words the centre is 0, which `AddLabels` overrules with its lowest free place.
  return extent.IsEmpty() ? 0 : extent.Center().Y;
}

void GameView::Init(WritingGame& owner, const WritingAssembly& model) {
  _owner = &owner;
  PageView::Init(owner, std::vector<Ref<Paragraph>>(), /*wantsClicks=*/false, /*center=*/false,
                 /*pageNum=*/0);
  AddParts(model);
  // The labels are measured against the paragraphs, so without these there is nothing to place.
  if (!_paragraphs.empty()) AddLabels();
}

void GameView::AddParts(const WritingAssembly& model) {
  const std::array parts{model.Introduction, model.Opinion, model.Reason1, model.Reason2,
                         model.Conclusion};
  // Checked before anything is made, so there are either five paragraphs or none.
  if (std::ranges::any_of(parts, [](const auto& part) { return !part; })) {
    Error::WriteLine("GameView: the model paragraph is not complete");
    return;
  }

  // The three margins lie left of the labels, between labels and text, and right of the text. With
  // a view of 1000 and margins of 50, the text is 675 wide and runs from 275 to 950.
  const double width = Width() - LabelWidth - 3 * Margin;
  for (const Ref<Paragraph>& part : parts) {
    const auto text =
        Make<TalkingText>(*this, *_owner->GetWritingAlt(), VeskResources::Fonts::Book(), part,
                          width, Colors::DarkGray);
    for (const auto& word : text->Segments()) word->SetIgnoreMouse(true);
    _paragraphs.push_back(text);
  }
  TalkingText& first = *_paragraphs.front();
  first.SetShowPlayButton(false);
  // The other parts are aligned on the first one, so placing that places them all.
  first.AlignOtherTalkingText({_paragraphs.begin() + 1, _paragraphs.end()}, width);
  first.Place(2 * Margin + LabelWidth, ModelTop, TextZ);
}

void GameView::AddLabels() {
  const std::vector<Ref<TextResource>> captions = Captions();
  const double height = VeskResources::Fonts::Book()->Height();
  double y = ModelTop;
  for (const auto [first, count] : PartsOfQuestion) {
    const double center = GetCenterY(std::span(_paragraphs).subspan(first, count));
    // Centres the labels on their text but never above the end of the labels before them. With a
    // height of 30 and two parts centred at 300, they stand at 270 and 300, and the next label can
    // start at 330 at the earliest.
    y = std::max(y, center - height * static_cast<double>(count) / 2);
    for (size_t part = first; part < first + count; ++part, y += height) {
      _targets.push_back(Make<WritingTarget>(*this, Rect(Margin, y, LabelWidth, height), TextZ,
                                             captions[part], /*current=*/false));
    }
  }
}

// Takes a question from 0 to 3, after `Init`. Circles, instruction and gap filler belong to the
// question shown before, so they go first.
void GameView::ShowPage(int question) {
  RemoveCircles();
  if (const auto old = std::exchange(_instruction, nullptr)) old->Purge();
  if (const auto old = std::exchange(_backFix, nullptr)) old->Purge();

  _question = _owner->GetQuestion(WritingGame::GameQuestionTypes.at(question));
  if (const Ref<Paragraph>& instruction = _owner->ActivityOf(question).Instruction) {
    _instruction = Make<TalkingText>(*this, *_owner->GetWritingAlt(), VeskResources::Fonts::Book(),
                                     instruction, Width() - 2 * Margin, Colors::Black);
    _instruction->Place(Margin, InstructionTop, TextZ);
  }
  LightParts(question);
}

void GameView::LightParts(int question) {
  const auto [first, count] = PartsOfQuestion.at(question);
  _selected.clear();
  for (size_t part = 0; part < _paragraphs.size(); ++part) {
    // For question 2, parts 0 and 1 are black on white, parts 2 and 3 are black on cyan, and part
    // 4 stays grey. The first four have checkmarks.
    const bool reached = part < first + count;
    const bool lit = reached && part >= first;
    for (const auto& word : _paragraphs[part]->Segments()) {
      word->SetColor(reached ? Colors::Black : Colors::DarkGray);
      word->SetTextBackground(lit ? Colors::Cyan : Colors::White);
    }
    _targets[part]->SetCurrent(lit);
    _targets[part]->SetShowCheckmark(reached);
    if (lit) _selected.push_back(_paragraphs[part]);
  }
  // Two parts are lit only for the reasons, which may meet in the middle of a line.
  if (_selected.size() == 2) CloseGap(*_selected.front(), *_selected.back());
}

void GameView::CloseGap(const TalkingText& first, const TalkingText& second) {
  if (first.Segments().empty() || second.Segments().empty()) return;
  const Ref<TalkingSegment> left = first.Segments().back();
  const Ref<TalkingSegment> right = second.Segments().front();
  // There is a gap to fill only when the second part goes on in the line where the first ends. The
  // heights are compared as whole numbers, so tiny differences in layout do not count.
  if (ToInt(left->Y()) != ToInt(right->Y()) || left->X() >= right->X()) return;

  _backFix = Make<NativeSprite>(*this, Size(right->X() - left->X(), right->Height()));
  _backFix->SetBackColor(Colors::Cyan);
  // The filler reaches from the start of the left word to the start of the right one. It lies one
  // layer below the right word, so as not to cover it, and moves with the same parent.
  _backFix->MoveWith(right->MovingWith(), left->X(), right->Y(), right->Z() - 1);
}

void GameView::PlaySelected() {
  if (_selected.empty()) return;
  // Playing again would otherwise put a second set of circles over the first.
  RemoveCircles();
  if (_question) {
    for (const auto& part : _selected) HighlightString(_question->HighlightString(), *part);
  }

  // Cuts the link after the last lit part, so that the reading ends there. The link between the
  // two reasons is left alone, since they are lit together. The cut is not undone here.
  if (const auto next = _selected.back()->LinkToPlayback()) {
    _selected.back()->SetLinkToPlayback(nullptr);
    next->SetShowPlayButton(false);
  }
  _selected.front()->PlaySpeech();
}

void GameView::HighlightString(const std::string& phrase, const TalkingText& paragraph) {
  // The words of all parts lie on the first.
  for (const Rect& line : KeyPhrase::LinesOf(KeyPhrase::Find(phrase, paragraph))) {
    _circles.push_back(KeyPhrase::Circle(_paragraphs.at(0), line));
  }
}

void GameView::RemoveCircles() {
  for (const auto& circle : std::exchange(_circles, {})) circle->Purge();
}

}  // namespace Vesk

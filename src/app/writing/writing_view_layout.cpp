// The members of WritingView that lay out the directions, the sentence and the cards.

#include <algorithm>

#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/writing_part.h"
#include "app/writing/cards/drag_box.h"
#include "app/writing/cards/drag_card.h"
#include "app/writing/cards/drag_handler.h"
#include "app/writing/story_write.h"
#include "app/writing/writing_alt.h"
#include "app/writing/writing_popup.h"
#include "app/writing/writing_view.h"
#include "frame/scanning/scan_group.h"
#include "talkingbook/controls/play_sprite.h"

namespace Vesk {
namespace {

/// The id of the words that go onto cards.
constexpr std::string_view KeyWord = "key";

constexpr double DirectionsTop = 200;
constexpr double GapUnderDirections = 50;
constexpr double LineStep = 60;
constexpr double BoxMargin = 5;
/// From the top of the cards at home to the bottom of the page.
constexpr double HomeRowHeight = 100;
constexpr int TextZ = 20;
constexpr int CardZ = 1000;
constexpr TimeSpan DirectionsDelay = TimeSpan::FromSeconds(1);

Ref<Paragraph> DirectionsFor(WritingPages page, const Ref<WritingTopic>& topic,
                             const WritingAssembly& says) {
  switch (page) {
    case WritingPages::Topic:
      if (!topic) return nullptr;
      if (topic->Id == WritingTopic::Character) return says.TopicCharacter;
      if (topic->Id == WritingTopic::Idea) return says.TopicIdea;
      return topic->Id == WritingTopic::Setting ? says.TopicSetting : nullptr;
    case WritingPages::Opinion:
      return says.Opinion;
    case WritingPages::Reason1:
      return says.Reason1;
    case WritingPages::Reason2:
      return says.Reason2;
    case WritingPages::Conclusion:
      return says.Conclusion;
    default:
      return nullptr;
  }
}

bool IsKeyWord(const Ref<TalkingSegment>& word) {
  return word->Id() == KeyWord;
}

/// Gives the place of something `width` wide, and moves the pen past it and its margins.
Point Advance(Point& pen, double width, double margin) {
  Point place(pen.X + margin, pen.Y);
  if (place.X + width > WritingView::TextWidth) place = {WritingView::TextLeft, pen.Y + LineStep};
  pen = {place.X + width + margin, place.Y};
  return place;
}

}  // namespace

void WritingView::AssembleSentence(WritingPages page, WritingPopup& popup,
                                   std::optional<QuestionType> type, bool tryAgain) {
  Clear();
  _results.Begin(type);
  _alt = popup.Alt();

  const WritingAssembly& says = _alt->Assembly();
  const double y = AddDirections(DirectionsFor(page, _owner->Topic(), says),
                                 page == WritingPages::Topic ? says.Topic : nullptr);
  if (const Ref<Paragraph> sentence = _owner->SentenceOf(page)) AddSentence(sentence, popup, y);
  PlaceCardsAtHome();

  if (tryAgain) {
    _alt->Say(_praise, _alt->Instruction().TryAgain);
  } else if (_directions) {
    QueueCommand(_cmdAutoRead, DirectionsDelay);
  }
}

double WritingView::AddDirections(const Ref<Paragraph>& first, const Ref<Paragraph>& second) {
  if (!first) return DirectionsTop;
  const auto makeText = [this](const Ref<Paragraph>& line) {
    return Make<TalkingText>(*this, *_alt.Lock(), VeskResources::Fonts::Book(), line, TextWidth,
                             Colors::Black);
  };

  _directions = makeText(first);
  _directions->Place(TextLeft, DirectionsTop, TextZ);
  // Reading a text moves the highlight to it, or to the exit button when it is not scanned.
  _directions->SetScanSpeakSound(VeskResources::Scanning::Play());
  Scanning()->Add(_directions);

  double height = _directions->Height();
  if (second) {
    const Ref<TalkingText> secondLine = makeText(second);
    secondLine->MoveWith(_directions, 0, height, 1);
    _directions->SetLinkToPlayback(secondLine);
    height += secondLine->Height();
  }
  return DirectionsTop + height + GapUnderDirections;
}

void WritingView::AddSentence(const Ref<Paragraph>& sentence, WritingPopup& popup, double y) {
  _sentence = Make<TalkingText>(*this, popup, VeskResources::Fonts::Book(),
                                WritingPopup::RemoveIcons(sentence), TextWidth, Colors::Black);
  _sentence->Place(TextLeft, y, TextZ);
  if (const Ref<PlaySprite>& play = _sentence->PlayButton()) {
    play->SetAlternativeCommand(_cmdPlaySentence);
    play->Place(-play->Width(), play->Y(), TextZ);
  }
  for (const auto& word : _sentence->Segments()) word->SetIgnoreMouse(true);
  PlaceWords(y);
}

void WritingView::PlaceWords(double y) {
  const auto& words = _sentence->Segments();
  Point pen(TextLeft, y);
  for (auto word = words.begin(); word != words.end();) {
    if (IsKeyWord(*word)) {
      const auto groupEnd = std::find_if_not(word, words.end(), IsKeyWord);
      PlaceCard({word, groupEnd}, Advance(pen, DragCard::CardWidth, BoxMargin));
      word = groupEnd;
    } else {
      const Point place = Advance(pen, (*word)->Width(), 0);
      (*word++)->MoveWith(nullptr, place.X, place.Y, TextZ);
    }
  }
}

void WritingView::PlaceCard(const std::vector<Ref<TalkingSegment>>& words, Point place) {
  const int id = static_cast<int>(_drag->Cards().size()) + 1;
  const auto card = Make<DragCard>(*_drag, words, id);
  const auto box = Make<DragBox>(*_drag, id, card->Width());
  box->Place(place.X, place.Y + (words.front()->Height() - box->Height()) / 2, TextZ);
}

void WritingView::PlaceCardsAtHome() {
  const auto count = static_cast<double>(_drag->Cards().size());
  const double gap = (Width() - count * DragCard::CardWidth) / (count + 1);
  double x = gap;
  for (const auto& card : _drag->Cards()) {
    card->SetHomeLocation(x, Height() - HomeRowHeight, CardZ);
    x += card->Width() + gap;
  }
}

}  // namespace Vesk

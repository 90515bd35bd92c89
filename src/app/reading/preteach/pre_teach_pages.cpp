// The members of PreTeach that lay out its pages.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

#include "app/reading/preteach/pre_teach.h"
#include "app/shell/assets/english.h"
#include "app/shell/assets/vesk_resources.h"
#include "frame/logs/error.h"
#include "frame/scanning/scan_group.h"
#include "talkingbook/talking_text.h"
#include "ui/elements/placement_utils.h"
#include "ui/elements/sprite.h"

namespace Vesk {
namespace {

using Fonts = VeskResources::Fonts;
using Symbols = VeskResources::Symbols;

constexpr Rect Paper = StoryView::PageBounds;
constexpr double Top = Paper.Y + 25;
constexpr double Narrow = Paper.Width * 0.85;
// The usual space between texts; a practice page uses the wider gap around its sample.
constexpr double TextGap = 25;
constexpr double PracticeGap = 50;
constexpr double StatusMargin = 4;
constexpr double SymbolScale = 0.75;
constexpr double ChoiceTextWidth = Flashcard::CardSize.Width * 0.8;
constexpr int TextZ = 100;
constexpr int ChoiceZ = 1000;

/// An opening, a heading, a lead-in, three bullets and a closing.
constexpr size_t TopicParagraphs = 7;
constexpr size_t TopicBullets = 3;

/// Each has an instruction page and then a practice page.
struct SentenceKind {
  const char* Id;
  const char* KeyWords;
  // Functions rather than the resources themselves, so the table can be constant and the resources
  // are fetched when a page is built.
  const Ref<TextResource>& (*Title)();
  const Ref<SpriteResource>& (*Symbol)();
};

// The order is that of the lesson: the kind at index i has its instruction on page 2i + 1 and its
// practice on page 2i + 2. Each id must also be an item and a sample category in PreTeachContent.
constexpr std::array<SentenceKind, 4> SentenceKinds{{
    {"introduction", "about", English::Introduction, Symbols::Intro},
    {"opinion", "I think", English::Opinion, Symbols::Opinion},
    {"reason", "because", English::Reason, Symbols::Reason},
    {"conclusion", "in conclusion", English::Conclusion, Symbols::Conclusion},
}};

double Below(const Ref<TalkingText>& text, double gap) {
  return text->Bounds().Bottom() + gap;
}

/// Gives them the left edge that centres the widest.
void AlignLeft(std::span<const Ref<TalkingText>> texts) {
  double widest = 0;
  for (const Ref<TalkingText>& text : texts) widest = std::max(widest, text->Width());
  for (const Ref<TalkingText>& text : texts) {
    text->Place(RectUtils::Centered(widest, Paper.X, Paper.Width), text->Y());
  }
}

/// Reading runs on from `first` into `next`, and can also be started there.
void LinkWithOwnArrow(const Ref<TalkingText>& first, const Ref<TalkingText>& next) {
  first->SetLinkToPlayback(next);
  next->SetShowPlayButton(true);
}

}  // namespace

void PreTeach::BuildPage() {
  if (_page == 0) {
    SetSubtitle(English::Topic());
    BuildTopicPage();
  } else if (_page >= VocabIdPage) {
    const auto& title = IsVocabIdPage() ? English::VocabularyId() : English::VocabularyMeaning();
    SetSubtitle(title);
    // The page must be open in the record before the script runs, since its steps open questions
    // there.
    _record.OpenPage(title->Text());
    CreateVocabScript();
  } else {
    // Pages 1 and 2 give index 0, and pages 7 and 8 give index 3. Odd pages instruct and even ones
    // practise.
    const SentenceKind& kind = SentenceKinds.at((_page - 1) / 2);
    SetSubtitle(kind.Title());
    _id = kind.Id;
    _contains = kind.KeyWords;
    _item = _content.Item(_id);
    if (_page % 2 == 1) {
      BuildInstructionPage(_item, kind.Symbol());
    } else {
      BuildPracticePage(kind.Title()->NativeText());
    }
  }
}

void PreTeach::BuildTopicPage() {
  const std::vector<Ref<Paragraph>> paragraphs = _content.Item("topic").Instruction;
  // Checked before anything is laid out, because `addNext` moves through the paragraphs without
  // looking for the end.
  if (paragraphs.size() < TopicParagraphs) {
    Error::WriteLine("PreTeach: the topic has too few paragraphs");
    return;
  }
  auto next = paragraphs.begin();
  const auto addNext = [&](double y) { return AddText(*next++, Fonts::Book(), Narrow, y); };

  const Ref<TalkingText> opening = addNext(Top);
  // Shares its place with the opening, which is hidden below and so only heard.
  const Ref<TalkingText> heading = addNext(Top);
  const Ref<TalkingText> leadIn = addNext(AddSymbol(Symbols::Topic(), Below(heading, 0)));
  std::vector<Ref<TalkingText>> bullets;
  while (bullets.size() < TopicBullets) {
    // The last text added is the lead-in for the first bullet and the bullet before for the
    // others.
    bullets.push_back(addNext(Below(_text.back(), TextGap)));
    bullets.back()->SetShowPlayButton(false);
  }
  AlignLeft(bullets);
  const Ref<TalkingText> closing = addNext(Below(bullets.back(), TextGap));

  opening->SetVisible(false);
  closing->SetVisible(false);
  LinkWithOwnArrow(opening, heading);
  LinkWithOwnArrow(heading, leadIn);
  // Reading runs on into the bullets without giving the first one an arrow. The bullets get no
  // links among themselves; StartNextSound takes the reading from one to the next.
  leadIn->SetLinkToPlayback(bullets.front());
  AddScanningAfterExit(heading);
  Scanning()->AddAfter(heading, leadIn);
}

void PreTeach::BuildInstructionPage(const PreTeachItem& item, const Ref<SpriteResource>& symbol) {
  if (item.Instruction.empty()) return;
  const Ref<TalkingText> heading = AddText(item.Instruction.front(), Fonts::Book(), Narrow, Top);
  AddScanningAfterExit(heading);

  double y = AddSymbol(symbol, Below(heading, 0));
  for (const Ref<Paragraph>& paragraph : std::span(item.Instruction).subspan(1)) {
    // Taken before AddText, which makes the new text the last one.
    const Ref<TalkingText> previous = _text.back();
    const Ref<TalkingText> text = AddText(paragraph, Fonts::Book(), Paper.Width, y);
    y = Below(text, TextGap);
    // For a heading, a lead-in and bullets A and B, the heading links to the lead-in, which has
    // its own arrow, the lead-in links to A, and B gets neither link nor arrow because it follows
    // a bullet.
    if (IsBullet(previous)) {
      text->SetShowPlayButton(false);
    } else if (previous == heading) {
      LinkWithOwnArrow(heading, text);
      Scanning()->AddAfter(heading, text);
    } else {
      previous->SetLinkToPlayback(text);
    }
  }

  std::vector<Ref<TalkingText>> bullets;
  std::ranges::copy_if(_text, std::back_inserter(bullets), IsBullet);
  AlignLeft(bullets);
}

void PreTeach::BuildPracticePage(const std::string& title) {
  _list = _content.Samples(_id);
  // Both answers are later reached by index, so a page with fewer than two choices is left empty.
  // Nothing has been put on the screen or into the record by then.
  if (!_item.Question || _item.Choices.size() <= NoChoice || _list.empty()) {
    Error::WriteLine("PreTeach: nothing to practise for " + _id);
    return;
  }
  _question = AddText(_item.Question, Fonts::Book(), Narrow, Top);
  AddScanningAfterExit(_question);
  _record.OpenPage(title);
  // Comes after OpenPage, since it opens a question on that page, and before AddChoices, which
  // places and scans the cards after the sentence.
  ShowSentence();
  AddChoices();
}

void PreTeach::ShowSentence() {
  // The old sample leaves `_text` before it is purged, so the reading order never holds a dead
  // text.
  if (_sentence) {
    std::erase(_text, _sentence);
    _sentence->Purge();
  }
  const Ref<Paragraph>& sample = _list.at(_listPos);
  // Placed from the question and not from the last sample, which may have sunk during its
  // feedback.
  _sentence = AddText(sample, Fonts::BookToc(), Narrow, Below(_question, PracticeGap));
  _isSentenceType = PreTeachContent::IsOfKind(*sample, _id);
  LinkWithOwnArrow(_question, _sentence);
  Scanning()->AddAfter(_question, _sentence);

  ShowStatus(_listPos, _list.size());
  _record.OpenQuestion(fmt::format("{}. {}", _listPos + 1, sample->ToString()));
}

void PreTeach::AddChoices() {
  const double count = static_cast<double>(_item.Choices.size());
  // Equal gaps before, between and after the cards. On paper 900 wide, two cards of 300 would
  // leave gaps of 100 and stand 100 and 500 from its left edge.
  const double gap = (Paper.Width - Flashcard::CardSize.Width * count) / (count + 1);
  double x = Paper.X + gap;
  Ref<IScannable> previous = _sentence;
  for (const Ref<Paragraph>& paragraph : _item.Choices) {
    const auto card = Make<Button>(*this, Flashcard::CardSize, VeskResources::Graphics::Card());
    card->Place(x, Below(_sentence, PracticeGap), ChoiceZ);
    x += card->Width() + gap;
    // `previous` becomes this card while its old value is used, so scanning goes from the sentence
    // to yes and then to no.
    Scanning()->AddAfter(std::exchange(previous, card), card);

    const auto text =
        Make<TalkingText>(*this, Fonts::BookToc(), paragraph, ChoiceTextWidth, Colors::Black);
    // A touch on the words is meant for the card under them, so the text must not take it.
    text->SetIgnoreMouse(true);
    text->SetShowPlayButton(false);
    const Rect middle = RectUtils::Centered(text->GetSize(), Rect(card->GetSize()));
    text->MoveWith(card, middle.X, middle.Y, TextZ);
    _choices.push_back({card, text});
  }
  _choices[YesChoice].Card->SetScanSpeakSound(VeskResources::Scanning::Yes());
  _choices[NoChoice].Card->SetScanSpeakSound(VeskResources::Scanning::No());
}

void PreTeach::ShowStatus(size_t index, size_t count) {
  // Made once and then given new text. It is centred again each time, as its width changes with
  // the numbers.
  if (!_listStatus) _listStatus = Make<Text>(*this, TextResource::Empty(), nullptr, Colors::Gray);
  _listStatus->SetValue(Make<TextResource>(fmt::format("{} of {}", index + 1, count)));
  PlacementUtils::PlaceXCentered(*_listStatus, Paper,
                                 Paper.Bottom() - _listStatus->Height() - StatusMargin, TextZ);
}

Ref<TalkingText> PreTeach::AddText(const Ref<Paragraph>& paragraph, const Ref<FontDef>& font,
                                   double width, double y) {
  const auto text = Make<TalkingText>(*this, font, paragraph, width, Colors::Black);
  text->SetScanSpeakSound(VeskResources::Scanning::Play());
  PlacementUtils::PlaceXCentered(*text, Paper, y, TextZ);
  _text.push_back(text);
  return text;
}

double PreTeach::AddSymbol(const Ref<SpriteResource>& symbol, double y) {
  _icon = Make<Sprite>(*this, symbol);
  _icon->SetScale(SymbolScale);
  _icon->Place(RectUtils::Centered(SymbolScale * _icon->Width(), Paper.X, Paper.Width), y, TextZ);
  // The sprite's own size is unscaled, so it is scaled here by hand: a symbol 200 high puts the
  // next text 150 + 25 below `y`.
  return y + SymbolScale * _icon->Height() + TextGap;
}

}  // namespace Vesk

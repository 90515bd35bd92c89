// A question page's layout, and the picking of its choices.

#include "app/reading/questions/question_view.h"

#include <algorithm>

#include "app/reading/questions/alt_text.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story.h"
#include "app/shell/screens/story_view.h"
#include "app/shell/window/vesk_window.h"
#include "frame/scanning/scan_group.h"
#include "frame/scanning/scan_type.h"
#include "ui/elements/placement_utils.h"

namespace Vesk {
namespace {

constexpr int ChoiceZ = 100;
/// Of the page's width.
constexpr double ChoiceWidth = 0.75;

// In heights of the book's font
constexpr double PromptGap = 1.25;
constexpr double ChoiceGap = 2;
constexpr double PictureChoiceGap = 3;

const Ref<FontDef>& Font() {
  return VeskResources::Fonts::Book();
}

// A segment with no picture, no text and no valid time code only fills room, so it must not add to
// the height of a choice.
bool IsSpacer(const TalkingSegment& segment) {
  const std::optional<TimeCode>& range = segment.GetTimeCode();
  return !segment.Icon() && segment.ToString().empty() && !(range && range->Valid());
}

}  // namespace

void QuestionView::Init(StoryView& owner, QuestionType type, Ref<Paragraph> selection, int pageNum,
                        bool test) {
  _questionType = type;
  _selection = std::move(selection);
  _test = test;
  PageView::Init(owner, *owner.QuestionTalker(), ProcessQuestion(owner, type, test),
                 /*wantsClicks=*/true, /*center=*/true, pageNum);
}

Routine QuestionView::Load() {
  // Comes first so that the base loads a page that already holds its prompt and choices.
  AddContent();
  co_await PageView::Load();
}

void QuestionView::Purge() {
  // The radios leave the scan order before the base takes the page down. The list is emptied at
  // once, so a second purge finds none to remove.
  for (const Ref<TalkingRadioButton>& radio : std::exchange(_radios, {})) Scanning()->Remove(radio);
  PageView::Purge();
}

void QuestionView::AddContent() {
  const Ref<StoryView> screen = GetStory();
  const auto own = screen->GetOwnQuestion(_questionType);
  _question = own ? own->Asked : screen->GetStory()->GetQuestion(_questionType);
  if (!_question) return;
  // A question of the screen's own gets no narrator prompt, so its text stays the first on the
  // page.
  if (!own) AddPrompt(*screen);

  // Pictures are part of the layout of `Application` choices, which `DisplayRadios` spaces more
  // widely for them, so they stay even where symbols are left out.
  const bool omitsPictures = _questionType != QuestionType::Application && OmitsSymbols(*screen);
  const Paragraphs& choices = _question->GetChoices();
  DisplayRadios(*screen->QuestionTalker(), omitsPictures ? RemoveIcons(choices) : choices, First(),
                screen->GetVeskWindow().GetAnswered(_questionType), _selection);
}

// Puts the prompt where the question stood, and then either moves the question below it or purges
// it. The prompt also becomes the page's first text, after which `DisplayRadios` lines up the
// choices for scanning.
void QuestionView::AddPrompt(StoryView& screen) {
  const Ref<TalkingText> asked = First();
  const bool hasText = asked->Count() > 0;
  bool replace = false;
  const Ref<Paragraph> words = GetAltParagraph(screen, _questionType, _test, hasText, replace);
  if (!words) return;

  const Ref<TalkingText> prompt =
      AddWideText(*screen.GetVeskWindow().GetAltText(), words, asked->Y());
  prompt->SetScanSpeakSound(VeskResources::Scanning::Play());
  // The prompt finds its place in the scan order through the question, so the question can be
  // removed only afterwards.
  Scanning()->AddAfter(asked, prompt);
  Scanning()->Remove(asked);
  SetFirst(prompt);

  const double gap = PromptGap * Font()->Height();
  Ref<TalkingText> last = prompt;
  if (hasText && !replace) {
    last = asked;
    last->Place(last->X(), prompt->Bounds().Bottom() + gap);
  } else {
    asked->Purge();
    // A solution question with content is still shown in this case, directly under the prompt and
    // without the gap.
    if (_questionType == QuestionType::Solution && _question->Count() > 0) {
      last = AddWideText(screen, _question, prompt->Bounds().Bottom());
    }
  }
  // Links the prompt only to a second text, never to itself.
  if (last != prompt) prompt->SetLinkToPlayback(last);
  // The choices start at this height, so it must be set before `DisplayRadios` runs. With a font
  // height of 20 the gap is 25.
  SetNextY(last->Bounds().Bottom() + gap);
}

Ref<TalkingText> QuestionView::AddWideText(TalkingView& talker, const Ref<Paragraph>& paragraph,
                                           double y) {
  const Rect room(Width() - 2 * PageMargin, Height());
  const auto text = Make<TalkingText>(*this, talker, Font(), paragraph, room,
                                      TalkingJustify::LeftNoIndent, TalkingVerticalJustify::Top);
  text->Place(RectUtils::Centered(text->Width(), Width()), y);
  return text;
}

// Works in two passes. The loop stacks the radios at x = 0 and finds the widest, then the last
// line gives them all one left edge that centres that width, so the choices line up with each
// other. On a page 800 wide with a widest choice of 500, the edge is at 150.
void QuestionView::DisplayRadios(TalkingView& talker, const Paragraphs& choices,
                                 Ref<IScannable> scanPrevious, const Paragraphs& removed,
                                 const Ref<Paragraph>& selection) {
  const bool hasPictures = _questionType == QuestionType::Application;
  const double line = Font()->Height();
  if (!scanPrevious) scanPrevious = First();

  _radios.clear();
  double y = NextY();
  double widest = 0;
  for (const Ref<Paragraph>& choice : choices) {
    const auto radio = Make<TalkingRadioButton>(*this, talker, Font(), choice,
                                                ChoiceWidth * Width(), Colors::Black);
    radio->Place(0, y, ChoiceZ);
    radio->SetHandler(this);
    // A choice that does not talk has no words for the scanner to say, so it gets a general sound
    // for pictures instead of its own text.
    if (hasPictures && !choice->Talks()) {
      radio->SetScanSpeakSound(VeskResources::Scanning::Picture());
      radio->SetUseTalkingTextAsAuditorySound(false);
    }
    RestoreChoice(*radio, removed, selection);

    // The text to follow may itself be out of the scan order. The first choice is then just added,
    // and the others still follow it, as each becomes the anchor of the next.
    if (scanPrevious && Scanning()->Contains(scanPrevious)) {
      Scanning()->AddAfter(scanPrevious, radio);
    } else {
      Scanning()->Add(radio);
    }
    scanPrevious = radio;

    // With a line of 20, a plain choice 50 high moves y on by 40 + 50 = 90. One lower than a line
    // still counts as 20.
    y += line * (hasPictures ? PictureChoiceGap : ChoiceGap);
    y += std::max(line, ActualHeightOfRadio(*radio));
    widest = std::max(widest, radio->Width());
    _radios.push_back(radio);
  }
  for (const auto& radio : _radios) radio->Place(RectUtils::Centered(widest, Width()), radio->Y());
}

// Being selected comes before having been tried. A single recorded prediction, with no selection
// given, is taken as the current pick and not as a failed try. With two recorded and no selection,
// both are switched off.
void QuestionView::RestoreChoice(TalkingRadioButton& radio, const Paragraphs& removed,
                                 const Ref<Paragraph>& selection) const {
  const bool wasTried = RemovedContainsChoice(removed, radio.Reference());
  const bool isOnlyPrediction =
      wasTried && _questionType == QuestionType::Prediction && !selection && removed.size() == 1;
  if (isOnlyPrediction || Question::AreSameChoices(selection, radio.Reference())) {
    radio.SetSelected(true);
  } else if (wasTried) {
    radio.SetActive(false);
  }
}

bool QuestionView::RemovedContainsChoice(const Paragraphs& removed, const Ref<Paragraph>& choice) {
  return std::ranges::any_of(removed, [&](const Ref<Paragraph>& tried) {
    return Question::AreSameChoices(tried, choice);
  });
}

double QuestionView::ActualHeightOfRadio(const TalkingRadioButton& radio) {
  double height = 0;
  for (const Ref<TalkingSegment>& segment : radio.Segments()) {
    if (!IsSpacer(*segment)) height = std::max(height, segment->Bounds().Bottom());
  }
  return height;
}

void QuestionView::OnSelectTalkingRadioButton(const Ref<TalkingRadioButton>& select) {
  for (const Ref<TalkingRadioButton>& radio : _radios) {
    // Keeps at most one radio selected before the screen hears of the pick. `SelectedRadio` counts
    // on that, as it returns the first it finds.
    if (radio != select) radio->SetSelected(false);
  }
  GetStory()->OnSelectAnswer(_questionType, select->Reference());
}

Ref<TalkingRadioButton> QuestionView::SelectedRadio() const {
  const auto found = std::ranges::find_if(_radios, &TalkingRadioButton::Selected);
  return found == _radios.end() ? nullptr : *found;
}

int QuestionView::ChoicesLeft() const {
  return static_cast<int>(std::ranges::count_if(_radios, &TalkingRadioButton::Active));
}

bool QuestionView::RemoveChoice() {
  // With nothing picked no choice is lost, and the result only tells whether any are left.
  if (const Ref<TalkingRadioButton> picked = SelectedRadio()) picked->SetActive(false);
  return ChoicesLeft() > 0;
}

Ref<TalkingRadioButton> QuestionView::GetNextSound(const Ref<TalkingText>& caption) const {
  const auto window = GetWindow().As<VeskWindow>();
  if (!window || HasAnswer()) return nullptr;
  const VeskPreferences& preferences = *window->GetPreferences();
  if (!preferences.AutoReadChoices() || preferences.GetScanType() == ScanType::SingleSwitch) {
    return nullptr;
  }

  const auto read = std::find(_radios.begin(), _radios.end(), caption);
  // A caption that is no radio, such as the prompt, starts the search at the first choice. After
  // the second of three choices only the third is looked at: the search does not wrap round, so
  // the reading ends with the last active one.
  const auto next = std::ranges::find_if(read == _radios.end() ? _radios.begin() : read + 1,
                                         _radios.end(), &TalkingRadioButton::Active);
  return next == _radios.end() ? nullptr : *next;
}

bool QuestionView::ShowHint() {
  const Ref<StoryView> screen = GetStory();
  const Ref<Paragraph> hint =
      _question ? screen->GetStory()->GetHintParagraph(_question->HintId()) : nullptr;
  if (!hint) return false;

  // Removes an earlier hint, so that two never lie on top of each other. It also shows the radios
  // again, so it has to come before the loop that hides them.
  HideHint();
  _hintText =
      Make<TalkingText>(*this, *screen, Font(), hint, Width() - 2 * PageMargin, Colors::Black);
  PlacementUtils::PlaceXCentered(*_hintText, Rect(GetSize()), NextY(), ChoiceZ);
  for (const Ref<TalkingRadioButton>& radio : _radios) radio->SetVisible(false);
  return true;
}

void QuestionView::HideHint() {
  // Does no harm when no hint is open. The radios were only hidden, so they come back with their
  // picks and their inactive choices as they were.
  if (const Ref<TalkingText> hint = std::exchange(_hintText, nullptr)) hint->Purge();
  for (const Ref<TalkingRadioButton>& radio : _radios) radio->SetVisible(true);
}

}  // namespace Vesk

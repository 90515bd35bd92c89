/*
 * Builds a card from a glossary entry, with its caption, picture and recording, and keeps its
 * state for taps and for magnifying. Arming, dimming and the command work together: a card is
 * active only while it is armed and undimmed, and each call of SetReady replaces its command. The
 * scale to return to is remembered apart from the scale being shown, so that the animation cannot
 * overwrite it.
 */
#include "app/reading/vocabulary/flashcard.h"

#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story.h"
#include "app/shell/content/story_resources.h"
#include "app/shell/screens/base_view.h"
#include "app/shell/window/vesk_window.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "frame/utils/number_utils.h"
#include "talkingbook/document/glossary.h"
#include "talkingbook/document/vocabulary.h"
#include "ui/text/text.h"

namespace Vesk {
namespace {

constexpr Rect PictureBounds{0, 15, Flashcard::CardSize.Width, 100};
constexpr Rect BandUnderPicture{0, PictureBounds.Bottom(), Flashcard::CardSize.Width, 50};
constexpr double Magnification = 1.25;
constexpr int MagnifiedLift = 100;
constexpr TimeSpan MagnifyTime = TimeSpan::FromSeconds(0.25);

/// What follows a "^" only tells recordings apart.
std::string WordOf(const std::string& key) {
  // "owl^2" is shown as "owl", and a key without "^" is kept whole. A key that starts with "^" is
  // also kept, since cutting it there would leave nothing.
  return key.starts_with('^') ? key : key.substr(0, key.find('^'));
}

bool ShowsPictures(const BaseView& screen) {
  const Ref<Story>& story = screen.GetStory();
  return !screen.GetVeskWindow().GetPreferences()->OmitSymbol() &&
         !(story && story->UseTextToSpeech());
}

Ref<SoundResource> FindRecording(const GlossaryEntry& entry) {
  const Ref<Vocabulary>& vocabulary = StoryResources::Instance()->GetVocabulary();
  if (!vocabulary) return nullptr;

  const std::string& key = entry.Key();
  const std::string lower = ToLower(key);
  // Only the first character decides. "Owl" is looked up as "owl" first and then as "Owl", while
  // "owl" is looked up just once.
  const bool capitalized = Utf16Substring(lower, 0, 1) != Utf16Substring(key, 0, 1);
  const auto recording = capitalized ? vocabulary->GetSound(entry.Actor(), lower) : nullptr;
  return recording ? recording : vocabulary->GetSound(entry.Actor(), key);
}

}  // namespace

void Flashcard::Init(View& owner) {
  Button::Init(owner, VeskResources::Graphics::Card());
  SetSize(CardSize);
  // Scaling about the middle makes a magnified card grow evenly to all sides.
  SetScaleCenter(Rect(CardSize).Center());
}

void Flashcard::Init(BaseView& owner, Ref<GlossaryEntry> entry) {
  Init(owner);
  _entry = std::move(entry);

  const auto caption =
      Make<Caption>(Make<TextResource>(WordOf(_entry->Key())), VeskResources::Fonts::Flashcard());
  if (!_entry->Icon().empty() && ShowsPictures(owner)) {
    SetIcon(Make<SpriteResource>(StoryResources::Instance(), StoryResources::Icons::Folder,
                                 _entry->Icon()),
            PictureBounds);
    caption->SetBounds(BandUnderPicture);
  }
  SetCaption(caption);

  _sound = FindRecording(*_entry);
  if (_sound) SetScanSpeakSound(_sound);
}

Flashcards Flashcard::ShuffleCards(Flashcards cards) {
  NumberUtils::Shuffle(cards);
  return cards;
}

std::string Flashcard::Word() const {
  return _entry ? WordOf(_entry->Key()) : "";
}

void Flashcard::SetReady(bool ready) {
  // The command is renewed when disarming too, so a tap that is already queued cannot count for a
  // later question.
  SetCommand(CommandInfo::New());
  SetWantsClicks(ready);
  SetDimmed(false);
}

void Flashcard::SetDimmed(bool dimmed) {
  if (!dimmed) SetRollover(false);
  SetActive(!dimmed);
}

void Flashcard::SetIsMagnified(bool magnified) {
  // Asking twice for the same state must do nothing, or the lift would be added or taken off
  // twice.
  if (std::exchange(_isMagnified, magnified) == magnified) return;
  // Set before the animation starts, so that its steps no longer change `_cardScale`. A card at
  // 0.8 grows to 1.0 and returns to 0.8.
  _stopStoringScale = true;
  SetZ(Z() + (magnified ? MagnifiedLift : -MagnifiedLift));
  ScaleTo(magnified ? _cardScale * Magnification : _cardScale, MagnifyTime);
}

void Flashcard::SetWantsClicks(bool wants) {
  Button::SetWantsClicks(wants);
  // Kept here as well because Active reads it.
  _wantsClicks = wants;
}

void Flashcard::SetScale(double scale) {
  if (!_stopStoringScale) _cardScale = scale;
  Button::SetScale(scale);
}

}  // namespace Vesk

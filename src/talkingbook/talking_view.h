#pragma once

#include <optional>
#include <string>

#include "talkingbook/talking_modes.h"
#include "ui/views/view.h"

namespace Quendry {

class Button;
class Glossary;
class GlossaryPopup;
class IFontResource;
class MusicPopup;
class ResourceFile;
class SoundResource;
class TalkingSegment;
class TalkingSound;
class TalkingText;
class TalkingTextEvent;
class VideoResource;

/// The view that talking texts are read by. It holds their narration, their glossary and their
/// pictures, and has one of them speak at a time.
///
///     SetSound(narration);  // before the texts are made: they take the player that there is
///     _title = Make<TalkingText>(*this, font, title, width, Colors::Black);
///     _title->SetLinkToPlayback(_body);
///     _title->Click();      // reads both, and then calls StartNextSound
class TalkingView : public View {
 public:
  /// How long a definition stays when speech is muted.
  static constexpr TimeSpan MinimumGlossaryShowedTime = TimeSpan::FromSeconds(5);

  /// A top-level view or a pane, centred in its owner.
  void Init(IViewContainer& owner, double width, double height, HighlightingMode mode,
            NarrationStyle style);
  void Init(IViewContainer& owner, const Ref<SpriteResource>& backdrop, HighlightingMode mode,
            NarrationStyle style);
  /// Puts it back as it was made: white, at full volume and without a narration.
  void Create(HighlightingMode mode, NarrationStyle style);

  void Purge() override;
  void OnDestroy() override;
  void OnSuspend() override { StopAudio(); }
  void PeriodicAction() override;

  // Narration. Each of the first four but `GetSound` cancels the next-page click.

  const Ref<SoundResource>& GetSound() const { return _soundResource; }
  /// Replaces the player. Without a window the view is left with none.
  void SetSound(Ref<SoundResource> sound);
  void SetTalkingVideo(const Ref<VideoResource>& video, const Rect& bounds,
                       std::optional<int> z = {});
  /// May be empty.
  const Ref<TalkingSound>& GetTalkingSound();

  int Volume() const { return _volume; }
  /// Throws `std::out_of_range` outside 0 to 100.
  void SetVolume(int volume);
  HighlightingMode GetHighlightingMode() const { return _highlightingMode; }
  void SetHighlightingMode(HighlightingMode mode) { _highlightingMode = mode; }
  /// For texts without a style of their own.
  NarrationStyle GetNarrationStyle() const { return _narrationStyle; }
  void SetNarrationStyle(NarrationStyle style) { _narrationStyle = style; }

  /// Clicks the button after the delay, unless anything is stopped, started or looked up first.
  void StartNextPageTimer(const Ref<Button>& button, TimeSpan delay);
  void StopNextPageTimer();

  // The pictures of words

  void SetIconResources(Ref<ResourceFile> file, std::string folder);
  /// Empty when a built-in picture is missing. One from a content bundle fails only as it loads.
  Ref<SpriteResource> GetIconResource(const std::string& filename) const;
  /// What is drawn behind the pictures that ask for a backing; may be empty.
  const Ref<SpriteResource>& IconBack() const { return _iconBack; }
  void SetIconBack(Ref<SpriteResource> picture) { _iconBack = std::move(picture); }
  Color IconBackColor() const { return _iconBackColor; }
  void SetIconBackColor(Color color) { _iconBackColor = color; }

  // The glossary, and the pop-ups under words. One pop-up is open at a time.

  const Ref<Glossary>& GetGlossary() const { return _glossary; }
  /// Replaces the glossary's player; there is none unless the glossary has loaded and `Exists`.
  void SetGlossary(Ref<Glossary> glossary);
  const Ref<TalkingSound>& GlossarySound() const { return _glossarySound; }
  void SetGlossarySound(Ref<TalkingSound> player) { _glossarySound = std::move(player); }
  /// Whether texts that are made from now on look their words up.
  bool GlossaryActive() const { return _glossaryActive; }
  void SetGlossaryActive(bool active) { _glossaryActive = active; }

  /// Opens the word's definition under it. False without a definition or a glossary player.
  bool ShowGlossary(const Ref<TalkingSegment>& segment);
  /// Starts to read the open definition.
  bool PlayGlossary();
  /// Also lights the word of the definition that is being read.
  bool IsGlossaryPlaying();
  /// Closes the pop-up, of either kind.
  void StopGlossary();
  /// Opens the loudness bars under a word that has them.
  bool ShowMusic(const Ref<TalkingSegment>& segment);
  /// Draws the bars for the sound's position. False when there is nothing more to draw.
  bool UpdateMusic(const Sound& sound);

  // Hooks

  /// Stops whatever its texts are saying, and cancels the next-page click.
  virtual void StopAudio();
  /// A text has been read to its end, and links to no other.
  virtual void StartNextSound(const Ref<TalkingText>& /*finished*/) {}
  /// A text is about to play the recording of one word.
  virtual void StartingVocabulary(const Ref<TalkingText>& /*text*/, const Ref<Sound>& /*sound*/) {}
  /// The face for a word's `font` attribute.
  virtual Ref<IFontResource> LoadSpecialFont(const std::string& name);
  /// Decides what a tap on a word does.
  virtual void OnSegmentClick(const Ref<TalkingSegment>& segment, int clicks);
  virtual void QueueEvent(const Ref<TalkingTextEvent>& event);

  /// A text is about to speak: the one before it stops, and `StopAudio` will reach this one even
  /// when it uses neither player.
  void SetSpeakingText(TalkingText& text);

 private:
  void DisposeNarration();
  void ReleasePlayers();

  Ref<SoundResource> _soundResource;
  Ref<TalkingSound> _sound;
  Weak<TalkingText> _speakingText;
  HighlightingMode _highlightingMode = HighlightingMode::Off;
  NarrationStyle _narrationStyle = NarrationStyle::Off;
  int _volume = 100;

  Weak<Button> _nextPageButton;
  std::optional<TimeSpan> _nextPageTimer;

  Ref<ResourceFile> _iconResources;
  std::string _iconResourcePath;
  Ref<SpriteResource> _iconBack;
  Color _iconBackColor = Colors::White;

  Ref<Glossary> _glossary;
  Ref<TalkingSound> _glossarySound;
  Weak<GlossaryPopup> _glossaryPopup;
  Weak<MusicPopup> _musicPopup;
  std::optional<TimeSpan> _glossaryTimer;
  bool _glossaryActive = true;

  /// The last tap that started a single word.
  Weak<TalkingSegment> _lastSegment;
  TimeSpan _lastClicked = TimeSpan::Min();
};

}  // namespace Quendry

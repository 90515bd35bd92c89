#pragma once

#include <optional>
#include <vector>

#include "frame/events/events.h"
#include "frame/events/handlers.h"
#include "frame/scanning/scannable.h"
#include "talkingbook/document/paragraph.h"
#include "talkingbook/talking_modes.h"
#include "talkingbook/text/talking_segment.h"

namespace Quendry {

class PlaySprite;
class TalkingSound;
class TalkingView;

/// Shows a paragraph word by word, and reads it aloud with the spoken words lit.
///
/// It is drawn in its owner and read by its talker, which are often the same view. Texts that are
/// joined by `LinkToPlayback` form a chain and are read as one passage. Whoever makes a text adds
/// it to a scan group, if switches are to reach it.
class TalkingText : public Text,
                    public IScannable,
                    public ICustomAuditoryScannable,
                    public IPeriodical {
 public:
  using Segment = TalkingSegment;
  using Justify = TalkingJustify;
  using VerticalJustify = TalkingVerticalJustify;
  using HighlightingMode = Quendry::HighlightingMode;
  using NarrationStyle = Quendry::NarrationStyle;
  using NowPlaying = Quendry::NowPlaying;

  /// Queued on the owner, with the segment, when a word's own recording has played to its end.
  static const CommandInfo& SingleWordFinished();

  /// Lays the paragraph out in `bounds`, and takes the place and size of its words. `sound` may be
  /// empty. The forms without it take the player that the talker has now.
  void Init(View& owner, TalkingView& talker, Ref<TalkingSound> sound, const Ref<FontDef>& font,
            const Ref<Paragraph>& paragraph, const Rect& bounds, Justify justify,
            VerticalJustify verticalJustify, Color color);
  void Init(View& owner, TalkingView& talker, const Ref<FontDef>& font,
            const Ref<Paragraph>& paragraph, const Rect& bounds, Justify justify,
            VerticalJustify verticalJustify, Color color = Colors::Black);
  void Init(TalkingView& view, Ref<TalkingSound> sound, const Ref<FontDef>& font,
            const Ref<Paragraph>& paragraph, const Rect& bounds, Justify justify,
            VerticalJustify verticalJustify, Color color);
  void Init(TalkingView& view, const Ref<FontDef>& font, const Ref<Paragraph>& paragraph,
            const Rect& bounds, Justify justify, VerticalJustify verticalJustify,
            Color color = Colors::Black);
  /// These start at the owner's top-left corner; without `justify` the first line is indented.
  void Init(View& owner, TalkingView& talker, Ref<TalkingSound> sound, const Ref<FontDef>& font,
            const Ref<Paragraph>& paragraph, double maxWidth, Color color, Justify justify);
  void Init(View& owner, TalkingView& talker, const Ref<FontDef>& font,
            const Ref<Paragraph>& paragraph, double maxWidth, Color color);
  void Init(TalkingView& view, const Ref<FontDef>& font, const Ref<Paragraph>& paragraph,
            double maxWidth, Color color);

  void Purge() override;
  void OnDestroy() override;

  /// Empty once that view is gone.
  Ref<TalkingView> Talker() const;
  /// The narration player; may be empty.
  virtual Ref<TalkingSound> GetSound() const { return _sound; }

  // Words and layout

  /// In reading order; empty once it has been purged.
  const std::vector<Ref<Segment>>& Segments() const { return _segments; }
  int Count() const { return static_cast<int>(_segments.size()); }
  /// The words, joined with blanks.
  const Ref<TextResource>& Value() const override;
  /// Logs and throws `std::logic_error`.
  void SetValue(Ref<TextResource> value) override;
  std::string ToString() const { return Value()->Text(); }

  /// Takes the words of the others onto itself, flowing on after its own and wrapping at `width`,
  /// and links the texts in their order. Each word brings its own blanks, so the texts join with
  /// one blank, as words do.
  void AlignOtherTalkingText(const std::vector<Ref<TalkingText>>& others, double width);
  /// Lines the words up anew by the widths that they have now, as `GetTextJustify` says. Happens
  /// by itself when the last picture beside a word has loaded.
  void ReadjustPlacements();
  void LateUpdate() override;
  /// An estimate, made without elements.
  static bool VerifyFit(const Paragraph& paragraph, const FontDef& font, const Rect& bounds);

  // Look. Each setter reaches all the words.

  using Text::SetColor;
  void SetColor(Color color) override;
  void SetTextShadow(bool shadow) override;
  void SetTextBackground(Color color);
  Color TextHighlightColor() const { return _textHighlight; }
  void SetTextHighlightColor(Color color);
  /// Transparent leaves it to the theme.
  Color BackgroundHighlightColor() const { return _backgroundHighlight; }
  void SetBackgroundHighlightColor(Color color);

  /// Empty for a text without words.
  const Ref<PlaySprite>& PlayButton() const { return _playButton; }
  bool ShowPlayButton() const;
  virtual void SetShowPlayButton(bool show);
  static Ref<PlaySprite> CreatePlayArrow(View& owner, double size);
  bool Rollover() const override { return _rollover; }
  /// Also shows on the play arrow whether the chain is being read.
  void SetRollover(bool rollover) override;

  // Reading

  /// Its own style, or else the talker's.
  NarrationStyle Style() const;
  void SetStyle(NarrationStyle style) { _style = style; }
  NowPlaying Status() const { return _status; }
  void SetStatus(NowPlaying status) { _status = status; }
  bool IsSpeechPlaying() const { return _status != NowPlaying::Stopped; }

  /// Stops it when it is speaking; otherwise silences the talker and reads it.
  virtual void Click();
  /// What its play arrow does.
  virtual void ClickPlay();
  /// Reads it in its style and then hands over: to the linked text, or else to the talker's
  /// `StartNextSound`. That never happens inside the call, and always happens unless it is stopped,
  /// even when there is nothing to hear.
  void PlaySpeech();
  /// Reads a range of the narration, and hands over afterwards only with `queueNextOnFinish`.
  bool PlaySpeech(const TimeCode& range, bool queueNextOnFinish);
  /// Reads on from a word to the end, and hands over.
  void PlayStartingAt(const Ref<Segment>& segment);
  /// Each plays the group of words at `segment`, or after it; an empty one stands before the first.
  bool PlayNextSlowedDown(const Ref<Segment>& segment, bool startAtSegment);
  bool PlayNextFaster(const Ref<Segment>& segment, bool startAtSegment);
  void StopSpeech();
  /// Follows what is playing.
  void PeriodicAction() override;
  /// Tells the talker its status.
  void QueueEvent();
  /// The progress of a speech synthesiser that reads it.
  void OnTextToSpeechUpdate(const Ref<Segment>& segment, bool single, bool finished);

  /// The text that is read next. Its play arrow is hidden for as long as it is linked.
  Ref<TalkingText> LinkToPlayback() const { return _linkToPlayback.Live(); }
  void SetLinkToPlayback(const Ref<TalkingText>& next);
  /// Its range, which runs on into a short pause before the linked text.
  TimeCode Duration() const { return _durationAlt.value_or(_duration); }
  void SetDuration(const TimeCode& duration);
  void UpdateDurationAlt();

  // Single words. Each stops what the text was saying, and is false when it has nothing to play.

  /// The first that the word has of: a definition, music, syllables, a recording.
  void PlaySingleWord(const Ref<Segment>& segment);
  bool PlayGlossary(const Ref<Segment>& segment);
  bool PlayMusic(const Ref<Segment>& segment);
  bool PlaySyllables(const Ref<Segment>& segment);
  bool PlayVocabulary(const Ref<Segment>& segment, bool withSilence);
  /// The next one with a recording of its own; after an empty one, the first.
  Ref<Segment> GetNextSegment(const Ref<Segment>& segment) const;

  // Lighting, at a position of the narration in seconds. A word without a range is never lit.

  void HighlightWords(double position);
  void HighlightPhrases(double position);
  void HighlightSentence(double position);
  /// The part of the sentence that lies on one line.
  void HighlightLine(double position);
  /// Has a frame come when the narration, at `position` now, reaches the next start or end of a
  /// word, or `until` if that is sooner, so that lighting keeps in step even on a still screen.
  void RequestFrameAtNextChange(double position, double until = TimeCode::OpenEnd) const;
  /// Lights what the talker's mode shows for a word that is read from its own recording.
  void HighlightWordByWordPlayback(const Ref<Segment>& segment);
  /// The first word that the last heartbeat lit; not kept in the mode `Phrase`.
  Ref<Segment> HighlightedWord() const { return _highlightedWord.Live(); }
  void SetHighlightedWord(const Ref<Segment>& segment) { _highlightedWord = segment; }
  static bool SameAudioPosition(double first, double second) {
    return TimeCode::SamePosition(first, second);
  }

  // Taps

  /// An inactive text is pale, and ignores taps and scanning.
  virtual bool Active() const { return _active; }
  virtual void SetActive(bool active);
  bool WantsClick() const { return _wantsClick && _active; }
  void SetWantsClick(bool wants) { _wantsClick = wants; }
  /// Whether a tap on a word reads the whole text instead of that word.
  bool PlayAllOnClick() const { return _playAllOnClick; }
  void SetPlayAllOnClick(bool playAll) { _playAllOnClick = playAll; }
  void SegmentMouseDown(const Ref<Segment>& sender, Point mouse, int clicks);
  /// Whether any talking text has had a tap or a `Click` in this frame.
  static bool HandlingMouseClick();

  // Switch scanning

  /// Includes the play arrow and the rest of the chain.
  Rect ActualBounds() const override;
  bool WantsToScan() const override { return ShowPlayButton() && Active(); }
  Ref<NativeSprite> CreateHighlight(Color color) override;
  void ScanSelect() override;
  std::vector<Ref<SoundResource>> ScanSpeakSounds() const override { return _scanSpeakSounds; }
  virtual void SetScanSpeakSounds(std::vector<Ref<SoundResource>> sounds);
  virtual void SetScanSpeakSound(const Ref<SoundResource>& sound) { SetScanSpeakSounds({sound}); }
  /// Whether spoken scanning says the text itself, unlit, in place of `ScanSpeakSounds`.
  bool UseTalkingTextAsAuditorySound() const { return _useAsAuditorySound; }
  void SetUseTalkingTextAsAuditorySound(bool use) { _useAsAuditorySound = use; }
  Ref<Sound> StartAuditorySound() override;

 protected:
  /// Whether the user scans, and has what is highlighted spoken.
  bool ScansWithSpeech() const;

 private:
  static void NoteClick();

  void AttachSegments();
  void AddPlayButton(const Paragraph& paragraph, Justify justify);
  Ref<TalkingText> ChainHead();

  bool ReadsWordByWord() const;
  bool StartReading();
  bool StartWordByWord();
  void FollowNarration();
  void HighlightNarration(double position);
  void FinishRange();
  void FinishWord();
  void HandOver();
  bool PlayGroup(const TimeCode& range, NowPlaying status, double highlightUntil);
  Ref<Segment> NextTimedSegment(const Ref<Segment>& segment) const;
  std::optional<double> ExtendGroup(double longestPause);
  void Unlight();

  Ref<Sound> MakeWordSound(const Ref<SoundResource>& recording);
  void PlayLitWord(const Ref<Segment>& segment, NowPlaying status);
  void FollowGlossaryWord();
  void FollowMusicWord();
  void FollowSyllables();
  void ReportWordFinished();
  void PurgeWordSounds();
  Ref<Sound> SpeakWordsInTurn();

  Weak<TalkingView> _talker;
  Ref<TalkingSound> _sound;
  std::vector<Ref<Segment>> _segments;
  Ref<PlaySprite> _playButton;
  mutable Ref<TextResource> _words;
  Color _textHighlight;
  Color _backgroundHighlight = Colors::Transparent;
  bool _supportsTalkingWord = false;
  /// It is a single word without a range.
  bool _vocabWord = false;
  bool _waitForRefresh = false;
  bool _rollover = false;

  TimeCode _duration;
  std::optional<TimeCode> _durationAlt;
  Weak<TalkingText> _linkToPlayback;
  Weak<TalkingText> _linkOwner;
  std::optional<NarrationStyle> _style;

  NowPlaying _status = NowPlaying::Stopped;
  /// The recording of one word that is playing.
  Ref<Sound> _singleWord;
  /// The recordings that spoken scanning says for a text without a range.
  std::vector<Ref<Sound>> _auditoryWords;
  /// The word reached, in the styles that read piece by piece.
  Weak<Segment> _current;
  Weak<Segment> _lastVocabulary;
  Weak<Segment> _highlightedWord;
  double _stopAtPosition = 0;
  double _ignoreHighlightingAfterPosition = TimeCode::OpenEnd;
  bool _listen = false;
  bool _queueNextOnFinish = false;
  /// It was to be read and has nothing to play: the next heartbeat hands over.
  bool _nothingToPlay = false;
  bool _ignoreStop = false;
  bool _highlightScan = false;

  std::vector<Ref<SoundResource>> _scanSpeakSounds;
  bool _active = true;
  bool _wantsClick = true;
  bool _playAllOnClick = false;
  bool _useAsAuditorySound = false;
};

/// A talking text has started or stopped. Heard by every `IEventHandler`.
class TalkingTextEvent : public BaseEvent {
 public:
  void Init(Ref<TalkingText> owner, Quendry::NowPlaying status);

  Ref<TalkingText> Owner;
  Quendry::NowPlaying NowPlaying = Quendry::NowPlaying::Stopped;
};

}  // namespace Quendry

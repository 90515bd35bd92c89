#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "talkingbook/document/word.h"
#include "ui/text/text.h"

namespace Quendry {

class GlossaryEntry;
class TalkingText;

/// One word of a talking text, or the punctuation behind a word's picture: what lights up and what
/// a tap hits. It may be moved to another parent, and is still purged with its text.
class TalkingSegment : public Text {
 public:
  /// The sides on which half a blank is left.
  enum class SpacePadding { None, Left, Right, Both };

  /// What is said for a segment. Every part may be missing.
  struct Speech {
    std::optional<TimeCode> Range;
    Ref<SoundResource> Recording;
    std::optional<Vocabulary::SyllableInfo> Syllables;
    Ref<GlossaryEntry> Entry;
    std::optional<std::string> MusicLevels;
  };

  void Init(TalkingText& owner, std::string_view text, const Ref<FontDef>& font, Color color,
            SpacePadding padding, bool underline, Speech speech);

  /// From the first of them that has a range to the last.
  static std::optional<TimeCode> RangeOf(std::span<const Ref<TalkingSegment>> segments);
  static bool DoesEndSentence(std::string_view text);
  /// Whether the next word follows without a blank.
  static bool EndsWithHyphen(std::string_view text);
  /// Without one final blank.
  static std::string_view TrimSpace(std::string_view text);

  Ref<TalkingText> TalkingTextOwner() const { return _text.Lock(); }
  /// The id of its word in the content.
  const std::string& Id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }
  /// Its place in its view.
  double TextX() const { return AbsoluteXInView(); }
  double TextY() const { return AbsoluteYInView(); }

  // Speech

  const std::optional<TimeCode>& GetTimeCode() const { return _speech.Range; }
  const Ref<SoundResource>& GetVocabulary() const { return _speech.Recording; }
  const std::optional<Vocabulary::SyllableInfo>& Syllables() const { return _speech.Syllables; }
  const Ref<GlossaryEntry>& GetGlossary() const { return _speech.Entry; }
  const std::optional<std::string>& MusicSyncInfo() const { return _speech.MusicLevels; }

  bool EndsPhrase() const { return _endsPhrase; }
  /// Also sets the pause after it, which is longer at the end of a phrase.
  void SetEndsPhrase(bool ends);
  bool EndsSentence() const { return _endsSentence && _endsPhrase; }
  /// The pause after its recording when the text is read word by word.
  TimeSpan SilenceAfterVocabularyPlayback() const { return _silenceAfter; }

  /// Counts a second press within half a second as a double tap, whatever `clicks` says.
  void OnMouseDown(Point mouse, int clicks) override;
  /// Acts as a tap.
  void Click(int clicks);

  // Lighting

  bool Highlight() const override { return _highlighted; }
  /// Also hides the syllables.
  void SetHighlight(bool highlight) override;
  /// The text colour while it is lit; an alpha of 0 leaves the colour alone.
  Color TextHighlightColor() const { return _textHighlightColor; }
  void SetTextHighlightColor(Color color) { _textHighlightColor = color; }
  /// The background while it is lit; an alpha of 0 leaves it to the theme.
  Color BackgroundHighlightColor() const;
  void SetBackgroundHighlightColor(Color color) { _backgroundHighlightColor = color; }
  /// The background while it is not.
  Color TextBackground() const { return _background; }
  void SetTextBackground(Color color);

  /// Shows the syllables in place of the word, with one of them lit.
  void HighlightSyllable(int index);
  void HideSyllables();

  // Its picture

  using Text::SetIcon;
  void SetIcon(const Ref<SpriteResource>& picture, double scale, IconPlacement placement,
               bool backing);
  /// Centres its picture over itself and `next`, when both have the same one on top.
  bool ShareIconsIfPossible(TalkingSegment& next, const Ref<SpriteResource>& picture,
                            IconPlacement placement);
  /// The picture, or its backing; may be empty.
  const Ref<NativeSprite>& Icon() const { return _icon; }
  const Ref<SpriteResource>& IconResource() const { return _iconResource; }
  bool IconShared() const { return _iconIsShared || !_iconShare.Expired(); }
  /// Includes a picture beside the word.
  double WidthWithIcon() const;
  /// False while that width waits for a picture from a content bundle.
  bool IsReady() const { return _isReady; }

 private:
  void AddUnderline(View& view, Size textSize);
  void LightIcon(bool lit);
  void PlaceIcon();
  void SetBackedIcon(View& view, const Ref<SpriteResource>& back, Color backColor, Size maxSize);
  void SetLoadingIcon(View& view, Size maxSize);
  void ShowSyllables();

  Weak<TalkingText> _text;
  std::string _id;
  Speech _speech;
  TimeSpan _silenceAfter;
  std::optional<TimeSpan> _lastClick;
  bool _endsPhrase = false;
  bool _endsSentence = false;

  Color _color;
  Color _textHighlightColor;
  Color _backgroundHighlightColor;
  Color _background = Colors::Transparent;
  bool _highlighted = false;
  bool _showsSyllables = false;
  std::vector<Ref<Text>> _syllableSegments;

  Ref<NativeSprite> _icon;
  Ref<SpriteResource> _iconResource;
  Ref<NativeSprite> _iconHighlight;
  /// The picture of the segment before, when it stands for both.
  Weak<NativeSprite> _iconShare;
  IconPlacement _iconPlacement = IconPlacement::Center;
  /// Between the word and a picture beside it.
  double _iconGap = 0;
  bool _iconIsShared = false;
  bool _isReady = true;
};

}  // namespace Quendry

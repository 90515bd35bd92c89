#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "talkingbook/document/time_code.h"
#include "talkingbook/document/vocabulary.h"
#include "ui/values/color.h"

namespace Quendry {

/// One word of a text, with its own recording and its style.
class Word : public Object {
 public:
  /// `text` may carry markers such as "^noun", which stay in the key and are not shown.
  void Init(std::string_view text, bool italic, bool bold);
  /// A copy without the colour.
  void Init(const Word& clone);
  virtual Ref<Word> Clone() const;

  /// A word as it is shown: without its markers.
  static std::string TrimEnd(std::string_view text);
  /// The same, and takes the key from it.
  std::string TrimEndFindKey(std::string_view text);

  /// Replaces a final ".", "!", "," or "?". False when there is none.
  bool ChangePunctuation(char replacement);

  /// What its recording, its syllables and its glossary entry are found by.
  const std::string& Key() const { return _key; }
  void SetKey(std::string key) { _key = std::move(key); }
  /// Keeps the blank or dash at which plain text was split.
  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }

  /// The word spoken alone; may be empty.
  const Ref<SoundResource>& GetVocabulary() const { return _vocabulary; }
  void SetVocabulary(Ref<SoundResource> recording) { _vocabulary = std::move(recording); }
  const std::optional<Vocabulary::SyllableInfo>& Syllables() const { return _syllables; }
  void SetSyllables(std::optional<Vocabulary::SyllableInfo> info) { _syllables = std::move(info); }

  bool Italic() const { return _italic; }
  void SetItalic(bool italic) { _italic = italic; }
  bool Bold() const { return _bold; }
  void SetBold(bool bold) { _bold = bold; }
  /// With an alpha of 0 it takes the colour of its text.
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

 private:
  std::string _key;
  std::string _text;
  Ref<SoundResource> _vocabulary;
  std::optional<Vocabulary::SyllableInfo> _syllables;
  Color _color;
  bool _italic = false;
  bool _bold = false;
};

/// `Top` is over the word; the others are to its right, and say how they line up with it.
enum class IconPlacement { Above, Center, Below, Top };

/// A word with a range of the narration, and perhaps a picture, a font or a glossary entry.
class TalkingWord : public Word {
 public:
  void Init(std::string_view text, std::optional<TimeCode> timecode, bool italic, bool bold,
            bool glossary, std::string id);
  /// Reads a `word` element. Throws `TimeCodeError`, also when it starts before `minAudioStart`.
  void Init(pugi::xml_node element, double minAudioStart);
  /// A copy without the id, the colour, the font and the backing, which is never hidden.
  void Init(const TalkingWord& clone);
  Ref<Word> Clone() const override;

  /// Only "true" in lower case counts.
  static bool HasItalicAttribute(pugi::xml_node element);
  static bool HasBoldAttribute(pugi::xml_node element);
  static IconPlacement ParseIconPlacement(pugi::xml_node element);

  const std::string& Id() const { return _id; }
  const std::optional<TimeCode>& GetTimeCode() const { return _timeCode; }
  bool IgnoreTimecode() const { return _ignoreTimecode; }
  void SetIgnoreTimecode(bool ignore) { _ignoreTimecode = ignore; }
  /// Neither shown nor read; its picture still is shown.
  bool HiddenWord() const { return _hiddenWord; }

  /// The name of its picture, or empty.
  const std::string& Icon() const { return _icon; }
  void SetIcon(std::string icon) { _icon = std::move(icon); }
  void SetIcon(std::string icon, double scale, IconPlacement placement, bool backing);
  double IconScale() const { return _iconScale; }
  void SetIconScale(double scale) { _iconScale = scale; }
  IconPlacement GetIconPlacement() const { return _iconPlacement; }
  void SetIconPlacement(IconPlacement placement) { _iconPlacement = placement; }
  bool IconBacking() const { return _iconBacking; }
  void SetIconBacking(bool backing) { _iconBacking = backing; }

  /// Whether its recording is music.
  bool Music() const { return _music; }
  const Ref<Resource>& MusicSyncFile() const { return _musicSyncFile; }
  void SetMusicSyncFile(Ref<Resource> file) { _musicSyncFile = std::move(file); }

  /// A name for `TalkingView::LoadSpecialFont`, or empty.
  const std::string& Font() const { return _font; }
  /// 0 keeps the size of its text.
  int FontSize() const { return _fontSize; }
  double FontOffset() const { return _fontOffset; }

  bool IsGlossaryWord() const { return _isGlossaryWord; }
  /// The key to look up when the word's own has no entry.
  const std::optional<std::string>& GlossaryAttribute() const { return _glossaryAttribute; }
  const std::optional<std::string>& UnderlineAttribute() const { return _underlineAttribute; }

 private:
  std::string _id;
  std::optional<TimeCode> _timeCode;
  std::string _icon;
  double _iconScale = 1;
  IconPlacement _iconPlacement = IconPlacement::Center;
  Ref<Resource> _musicSyncFile;
  std::string _font;
  int _fontSize = 0;
  double _fontOffset = 0;
  std::optional<std::string> _glossaryAttribute;
  std::optional<std::string> _underlineAttribute;
  bool _ignoreTimecode = false;
  bool _hiddenWord = false;
  bool _iconBacking = false;
  bool _music = false;
  bool _isGlossaryWord = false;
};

}  // namespace Quendry

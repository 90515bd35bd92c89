#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/routine.h"
#include "talkingbook/document/paragraph.h"

namespace Quendry {

class FontDef;
class Glossary;

/// A word's definition, timed against the recording of its glossary.
class GlossaryEntry : public Object {
 public:
  /// `minAudioStart` is where the entries before it end, and is moved past this one. Phrases that
  /// start earlier are logged and kept. Throws `TimeCodeError` for a word's bad range.
  void Init(const Glossary& glossary, pugi::xml_node entry, double& minAudioStart,
            const Ref<Vocabulary>& vocabulary, bool ignoreTimeCode);

  const std::string& Key() const { return _key; }
  void SetKey(std::string key) { _key = std::move(key); }
  /// The other keys that find it.
  const std::vector<std::string>& KeyAlt() const { return _alternatives; }
  const std::string& Actor() const { return _actor; }
  void SetActor(std::string actor) { _actor = std::move(actor); }
  /// The name of its picture, or empty.
  const std::string& Icon() const { return _icon; }
  void SetIcon(std::string icon) { _icon = std::move(icon); }

  const Ref<Paragraph>& Definition() const { return _definition; }
  /// May be empty.
  const Ref<Paragraph>& Term() const { return _term; }
  /// The glossary's recording; may be empty.
  const Ref<SoundResource>& GetSound() const { return _sound; }

 private:
  friend class Glossary;

  std::string _key;
  std::vector<std::string> _alternatives;
  std::string _actor;
  std::string _icon;
  Ref<Paragraph> _definition;
  Ref<Paragraph> _term;
  Ref<SoundResource> _sound;
};

/// The definitions of a story's hard words, all read from one recording.
class Glossary : public Object {
 public:
  /// Starts to load the file. From built-in resources it is complete at once; from a content
  /// bundle, or without `resources` from the device, it stays empty until `Load` has ended. A file
  /// that cannot be read leaves it empty. With `ignoreTimeCode` it has no recording.
  void Init(Ref<ResourceFile> resources, std::string folder, std::string filename,
            Ref<Vocabulary> vocabulary, Ref<FontDef> font, bool ignoreTimeCode);
  /// From "glossary.xml".
  void Init(Ref<ResourceFile> resources, std::string folder, Ref<Vocabulary> vocabulary,
            Ref<FontDef> font, bool ignoreTimeCode);

  /// Waits until the file has been read or given up.
  Routine Load();

  /// By its key, or else the first that has it as an alternative; empty when there is none.
  Ref<GlossaryEntry> GetEntry(std::string_view key) const;
  /// In the order of the file.
  std::vector<std::string> Keys() const;

  /// Whether it has a recording.
  bool Exists() const { return static_cast<bool>(_sound); }
  const Ref<SoundResource>& GetSound() const { return _sound; }
  void SetSound(Ref<SoundResource> sound);

  /// May be empty.
  const Ref<Paragraph>& TermQuestion() const { return _termQuestion; }
  void SetTermQuestion(Ref<Paragraph> question) { _termQuestion = std::move(question); }
  const std::string& Actor() const { return _actor; }
  void SetActor(std::string actor) { _actor = std::move(actor); }
  bool DisableLookups() const { return _disableLookups; }
  void SetDisableLookups(bool disable) { _disableLookups = disable; }

  // The look of the pop-up. A highlight colour with an alpha of 0 leaves the choice to the theme.

  const Ref<FontDef>& TextFont() const { return _textFont; }
  Color TextColor() const { return _textColor; }
  void SetTextColor(Color color) { _textColor = color; }
  Color TextBackground() const { return _textBackground; }
  void SetTextBackground(Color color) { _textBackground = color; }
  Color HighlightColor() const { return _highlightColor; }
  void SetHighlightColor(Color color) { _highlightColor = color; }
  Color HighlightBackground() const { return _highlightBackground; }
  void SetHighlightBackground(Color color) { _highlightBackground = color; }

 private:
  struct Source;

  Routine LoadFile(Source source);
  void Read(pugi::xml_node root, const Source& source);
  void Add(Ref<GlossaryEntry> entry);

  std::vector<Ref<GlossaryEntry>> _entries;
  RoutineHandle _load;
  Ref<SoundResource> _sound;
  Ref<Paragraph> _termQuestion;
  std::string _actor;
  Ref<FontDef> _textFont;
  Color _textColor = Colors::White;
  Color _textBackground = Colors::Black;
  Color _highlightColor;
  Color _highlightBackground;
  bool _disableLookups = false;
};

}  // namespace Quendry

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "talkingbook/document/word.h"

namespace Quendry {

/// A run of words that the narrator speaks in one go. Wherever a vocabulary is taken it may be
/// empty; the words then have no recordings of their own.
class Phrase : public Object {
 public:
  static constexpr const char* Xml = "phrase";
  static constexpr const char* Bullet = "•";

  /// Reads a `phrase` element, from its `word` children or else from its text. Throws
  /// `TimeCodeError` for a word's bad range. `ignoreTimeCode` has the phrase start at 0.
  void Init(pugi::xml_node phrase, const Ref<Vocabulary>& vocabulary, std::string_view actor = {},
            bool ignoreTimeCode = false);
  void Init(std::string id, std::optional<TimeCode> timecode, std::vector<Ref<Word>> words,
            std::optional<bool> line, double spacing, bool indent);
  /// Splits plain text into words.
  void Init(std::string id, std::optional<TimeCode> timecode, std::string_view text,
            const Ref<Vocabulary>& vocabulary = nullptr, std::string_view actor = {});
  /// Clones every word.
  void Init(const Phrase& clone);
  Ref<Phrase> Clone() const;

  /// Splits after every blank and dash. "<i>", "<b>" and their closing forms switch the style.
  /// Clears `SupportsTalkingWord`.
  std::vector<Ref<Word>> ParseWords(std::string_view caption, const Ref<Vocabulary>& vocabulary,
                                    std::string_view actor, bool bold, bool italic, Color color,
                                    bool bullet);
  /// The words of an element. Also sets the phrase's range and `SupportsTalkingWord`.
  std::vector<Ref<Word>> ParseWords(pugi::xml_node element, const Ref<Vocabulary>& vocabulary,
                                    std::string_view actor, bool bullet, bool ignoreTimeCode);

  const std::vector<Ref<Word>>& GetWords() const { return _words; }
  const Ref<Word>& GetWord(int index) const { return _words.at(index); }
  int Count() const { return static_cast<int>(_words.size()); }
  /// The words that are not hidden.
  std::string ToString() const;

  const std::string& Id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }
  const std::optional<TimeCode>& GetTimeCode() const { return _timeCode; }
  void SetTimeCode(std::optional<TimeCode> timecode) { _timeCode = timecode; }
  bool Talks() const { return _timeCode && _timeCode->Valid(); }
  /// Whether every word has a range of its own.
  bool SupportsTalkingWord() const { return _supportsTalkingWord; }
  void SetSupportsTalkingWord(bool supports) { _supportsTalkingWord = supports; }

  /// Whether it starts a line; without a value, the justification decides.
  std::optional<bool> NewLine() const { return _newLine; }
  void SetNewLine(std::optional<bool> newLine) { _newLine = newLine; }
  /// The distance from the line before, in lines.
  double Spacing() const { return _spacing; }
  void SetSpacing(double spacing) { _spacing = spacing; }
  bool Indent() const { return _indent; }
  void SetIndent(bool indent) { _indent = indent; }

 private:
  void TakeRange(pugi::xml_node element, TimeCode range);

  std::vector<Ref<Word>> _words;
  std::string _id;
  std::optional<TimeCode> _timeCode;
  std::optional<bool> _newLine;
  double _spacing = 0;
  bool _indent = false;
  bool _supportsTalkingWord = false;
};

}  // namespace Quendry

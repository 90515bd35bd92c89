#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "app/shell/content/question_type.h"
#include "talkingbook/document/paragraph.h"

namespace Vesk {

/// A question that is read aloud, with its choices and what is said about an answer. The paragraph
/// itself is the question's text, in bold. The choices are shuffled once, when it is made.
class Question : public Paragraph {
 public:
  /// An empty question, for `Create` to fill.
  void Init();
  /// From an `item` of a story part. Throws when it lacks a text that its type needs.
  void Init(QuestionType type, pugi::xml_node item, const Ref<Vocabulary>& vocabulary,
            const std::string& actor, bool ignoreTimeCode);
  /// For the writing game: a copy of an activity's question, with two phrases to choose from.
  void Init(const Ref<Paragraph>& question, Ref<Paragraph> positiveFeedback,
            const Ref<Phrase>& answer, const Ref<Phrase>& distractor, std::string highlightString);

  /// `answer` may be empty, and an empty `actor` means that of `question`.
  void Create(const Ref<Paragraph>& question, Ref<Paragraph> answer,
              std::vector<Ref<Paragraph>> wrong, const std::string& actor);

  /// Whether they are one object, or have the same id. An empty id or handle matches nothing.
  static bool AreSameChoices(const Ref<Paragraph>& a, const Ref<Paragraph>& b);

  QuestionType Type() const { return _type; }
  /// In the order in which they are shown.
  const std::vector<Ref<Paragraph>>& GetChoices() const { return _choices; }
  const Ref<Paragraph>& GetChoice(int index) const { return _choices.at(index); }
  /// The right choice; empty for an opinion and for a question to talk about.
  const Ref<Paragraph>& Answer() const { return _answer; }
  void SetAnswer(Ref<Paragraph> answer) { _answer = std::move(answer); }
  /// True only for the very `Answer`, not for a copy.
  bool IsCorrect(const Ref<Paragraph>& choice) const { return choice == _answer; }
  bool MustAnswer() const { return static_cast<bool>(_answer); }
  bool MustAnswerCorrect() const { return _mustAnswerCorrect; }
  virtual bool IsTalkAbout() const { return _maxRecord >= 1 && _choices.empty(); }
  virtual bool MultipleSelect() const { return false; }
  /// How many recordings a question to talk about allows.
  int MaxRecord() const { return _maxRecord; }

  /// The id of the story's phrase that holds the answer; may be empty.
  const std::string& HintId() const { return _hintId; }
  void SetHintId(std::string id) { _hintId = std::move(id); }

  /// Each may be empty.
  const Ref<Paragraph>& PositiveFeedback() const { return _positiveFeedback; }
  const Ref<Paragraph>& CorrectiveFeedback1() const { return _correctiveFeedback1; }
  const Ref<Paragraph>& CorrectiveFeedback2() const { return _correctiveFeedback2; }
  /// Without praise of its own, the question is read again with the right answer.
  bool PlayInFeedback() const { return _playInFeedback; }

  /// The writing game's lead words, such as "I think".
  const std::string& HighlightString() const { return _highlightString; }
  /// Above 1 when an answer's picture is enlarged.
  double AnswerTextScale() const { return _answerTextScale; }
  /// Whether an answer is a glossary word with a picture.
  bool GlossaryActive() const { return _glossaryActive; }

 private:
  Ref<Paragraph> ReadTermChoice(pugi::xml_node answer, const Ref<Vocabulary>& vocabulary,
                                const std::string& actor);
  void AddChoice(pugi::xml_node answer, Ref<Paragraph> choice);
  void ReadWithoutAnswer(pugi::xml_node item);
  void SetChoices(Ref<Paragraph> answer, std::vector<Ref<Paragraph>> wrong);
  void MakeBold();
  void Shuffle();

  QuestionType _type = QuestionType::Prediction;
  std::vector<Ref<Paragraph>> _choices;
  Ref<Paragraph> _answer;
  Ref<Paragraph> _positiveFeedback;
  Ref<Paragraph> _correctiveFeedback1;
  Ref<Paragraph> _correctiveFeedback2;
  std::string _hintId;
  std::string _highlightString;
  double _answerTextScale = 1;
  int _maxRecord = 0;
  bool _glossaryActive = false;
  bool _playInFeedback = false;
  bool _mustAnswerCorrect = false;
};

}  // namespace Vesk

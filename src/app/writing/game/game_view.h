#pragma once

#include <span>
#include <vector>

#include "app/reading/pages/page_view.h"

namespace Quendry {
class TextResource;
}

namespace Vesk {

class Question;
class WritingGame;
class WritingTarget;
struct WritingAssembly;

/// The page of the writing game: a model paragraph with a label beside each of its five parts, of
/// which those that the current question is about are lit.
class GameView : public PageView {
 public:
  /// The labels of the parts.
  static std::vector<Ref<TextResource>> Captions();
  /// Halfway between the highest and the lowest word, on their page; 0 without words.
  static double GetCenterY(std::span<const Ref<TalkingText>> texts);

  /// A model that lacks a part is logged, and leaves the page without any.
  void Init(WritingGame& owner, const WritingAssembly& model);

  /// Shows a question's instruction, and lights its parts.
  void ShowPage(int question);
  /// Empty before the first question.
  const Ref<TalkingText>& Instruction() const { return _instruction; }

  /// Circles the key phrase in the lit parts, and reads them.
  void PlaySelected();
  void HighlightString(const std::string& phrase, const TalkingText& paragraph);

 private:
  void AddParts(const WritingAssembly& model);
  void AddLabels();
  void LightParts(int question);
  void CloseGap(const TalkingText& first, const TalkingText& second);
  void RemoveCircles();

  Weak<WritingGame> _owner;
  Ref<Question> _question;
  Ref<TalkingText> _instruction;
  std::vector<Ref<TalkingText>> _paragraphs;
  std::vector<Ref<TalkingText>> _selected;
  std::vector<Ref<WritingTarget>> _targets;
  std::vector<Ref<NativeSprite>> _circles;
  /// Lights the blank between two lit parts on one line.
  Ref<NativeSprite> _backFix;
};

}  // namespace Vesk

#pragma once

#include <vector>

#include "app/writing/writing_popup.h"

namespace Vesk {

class WritingPart;

struct PopupLine {
  Ref<Paragraph> Content;
  /// It is in the narrator's recording, and not in the story part's.
  bool Narrated = false;
  /// It goes on with the sentence of the line before, and so loses its capital.
  bool RunsOn = false;
};

/// What one display of the pop-up says and offers. No line is empty: what the content lacks is left
/// out.
struct PopupScript {
  /// Takes the topic and the opinion, or the game's question, from `owner`. Throws
  /// `std::logic_error` for a value outside the enumeration.
  static PopupScript For(WritingPopupDisplay display, StoryView& owner, const WritingPart& part,
                         const WritingAlt& alt);

  std::vector<PopupLine> Prompt;
  /// They are shown in a random order.
  std::vector<PopupLine> Choices;
  /// The choices are ends of sentences, and are shown with a capital.
  bool Capitalized = false;
  /// In place of `Choices`: rows in a fixed order, each of several pieces.
  std::vector<std::vector<PopupLine>> Answers;

  /// Each may be empty.
  Ref<Paragraph> CloseDistractor;
  Ref<Paragraph> FarDistractor;
  Ref<Paragraph> WrongResponse;
};

}  // namespace Vesk

#pragma once

#include "ui/elements/native_sprite.h"

namespace Quendry {

class FontDef;
class Sprite;

/// `SpeechAlert` is the speech balloon in yellow.
enum class SpeechBalloonType { SpeechBalloon, SpeechAlert, ThoughtBalloon };

/// A comic balloon that stands on a character's top edge, leans toward the middle of the screen and
/// keeps its size when the character is scaled.
class SpeechBalloon : public NativeSprite {
 public:
  void Init(NativeSprite& character, SpeechBalloonType type, const Ref<FontDef>& font,
            const Ref<TextResource>& caption);
  /// These two are empty; the second is attached to nobody.
  void Init(NativeSprite& character, SpeechBalloonType type, double width, double height);
  void Init(View& owner, SpeechBalloonType type, double width, double height);

  static Size CalcSize(const FontDef& font, const Ref<TextResource>& caption);

  /// Attaches and places it. Call it again whenever the character's scale has changed.
  void MoveWithCharacter(NativeSprite& character);

 private:
  Ref<Sprite> _balloon;
};

}  // namespace Quendry

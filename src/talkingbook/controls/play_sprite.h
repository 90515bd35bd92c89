#pragma once

#include "ui/elements/sprite.h"

namespace Quendry {

class TalkingText;

/// The arrow in front of a talking text, which reads the text when it is pressed.
class PlaySprite : public Sprite {
 public:
  enum class PlayColorType { Up, Down, Rollover };

  /// An arrow that belongs to no text. The theme's picture is never enlarged.
  void Init(View& owner, double height);
  void Init(TalkingText& owner, double height);

  PlayColorType PlayColor() const { return _playColor; }
  void SetPlayColor(PlayColorType color);
  void SetIsPlaying(bool playing);
  void SetActive(bool active);

  /// When set, a press queues it on the text's view instead of reading.
  const CommandInfo& AlternativeCommand() const { return _alternativeCommand; }
  void SetAlternativeCommand(CommandInfo command) { _alternativeCommand = std::move(command); }
  /// The margin around it that also takes presses.
  Padding ExtraClickableBorder() const { return {}; }

  void OnMouseDown(Point mouse, int clicks) override;
  void OnMouseEnter(Point mouse) override;
  void OnMouseExit(Point mouse) override;

 private:
  Weak<TalkingText> _text;
  CommandInfo _alternativeCommand;
  PlayColorType _playColor = PlayColorType::Up;
  bool _playing = false;
  bool _pointedAt = false;
};

}  // namespace Quendry

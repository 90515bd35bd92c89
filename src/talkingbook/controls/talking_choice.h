#pragma once

#include "talkingbook/talking_text.h"

namespace Quendry {

/// What talking check boxes and radio buttons share: a talking text with a mark on its play arrow,
/// which is selected by the click that reads it.
class TalkingChoice : public TalkingText {
 public:
  /// The paragraph that it shows, by which its handler knows it.
  const Ref<Paragraph>& Reference() const { return _reference; }
  void SetReference(Ref<Paragraph> paragraph) { _reference = std::move(paragraph); }

  bool Selected() const { return _selected; }
  /// Tells no handler. Clearing it stops its speech.
  void SetSelected(bool selected);
  /// The student has chosen it.
  virtual void Select() = 0;

  void Click() override;
  /// With the narration off it is selected with a click sound.
  void ClickPlay() override;
  /// Either way it ends up unselected.
  void SetActive(bool active) override;
  void SetRollover(bool rollover) override;

 protected:
  void Init(View& owner, TalkingView& talker, Ref<TalkingSound> sound, const Ref<FontDef>& font,
            const Ref<Paragraph>& text, double maxWidth, Color color, Justify justify);

  /// Brings the mark up to date, making it at first. Comes only while there is a play arrow.
  virtual void DrawMark() = 0;
  /// Puts a mark at `offset` from the arrow, where it stays visible when the arrow is hidden.
  void PlaceMark(NativeSprite& mark, Point offset);

 private:
  void Redraw();

  Ref<Paragraph> _reference;
  bool _selected = false;
};

}  // namespace Quendry

#pragma once

#include "talkingbook/talking_text.h"

namespace Quendry {

class DialogItem;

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
  void SetVisible(bool visible) override;
  void SetShowPlayButton(bool show) override;

 protected:
  void Init(View& owner, TalkingView& talker, const Ref<FontDef>& font, const Ref<Paragraph>& text,
            double maxWidth, Color color, Justify justify);

  /// Makes the mark at first, and calls `ShowMark`. Comes only while there is a play arrow.
  virtual void DrawMark() = 0;
  /// Has the mark show the selection at `offset` from the arrow, even when the arrow is hidden.
  void ShowMark(DialogItem& mark, Point offset);

 private:
  void Redraw();

  Ref<Paragraph> _reference;
  /// Carries the mark and takes the presses in place of a hidden arrow.
  Ref<NativeSprite> _markArea;
  bool _selected = false;
};

}  // namespace Quendry

#pragma once

#include "talkingbook/controls/talking_choice.h"

namespace Quendry {

class RadioButton;
class TalkingRadioButton;

class ITalkingRadioButtonHandler {
 public:
  virtual ~ITalkingRadioButtonHandler() = default;
  /// The student has selected it. Clearing the other choices is the handler's work.
  virtual void OnSelectTalkingRadioButton(const Ref<TalkingRadioButton>& select) = 0;
};

/// One of several choices that are read aloud. Spoken scanning says the choice itself.
class TalkingRadioButton : public TalkingChoice {
 public:
  void Init(TalkingView& view, const Ref<FontDef>& font, const Ref<Paragraph>& text,
            double maxWidth, Color color);
  void Init(View& owner, TalkingView& talker, const Ref<FontDef>& font, const Ref<Paragraph>& text,
            double maxWidth, Color color);

  Ref<ITalkingRadioButtonHandler> Handler() const { return _handler.Live(); }
  void SetHandler(Weak<ITalkingRadioButtonHandler> handler) { _handler = std::move(handler); }
  /// The mark; empty for a choice without words.
  const Ref<RadioButton>& Radio() const { return _radio; }
  void SetRadio(Ref<RadioButton> radio) { _radio = std::move(radio); }

  /// Does nothing when it is selected already.
  void Select() override;
  /// With spoken scanning it has just been heard, and is selected without being read again.
  void ScanSelect() override;

 private:
  void DrawMark() override;

  Weak<ITalkingRadioButtonHandler> _handler;
  Ref<RadioButton> _radio;
};

}  // namespace Quendry

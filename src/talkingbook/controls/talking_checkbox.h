/*
 * Declares a spoken check box and the interface through which it reports its changes.
 */
#pragma once

#include "talkingbook/controls/talking_choice.h"

namespace Quendry {

class CheckBox;
class TalkingCheckbox;

class ITalkingCheckboxHandler {
 public:
  virtual ~ITalkingCheckboxHandler() = default;
  // Called from `Select` alone; a change made through `SetSelected` does not come here.
  virtual void OnSelectTalkingCheckbox(const Ref<TalkingCheckbox>& select, bool selected) = 0;
};

/// A choice that is read aloud, and that each click turns on or off.
class TalkingCheckbox : public TalkingChoice {
 public:
  void Init(TalkingView& view, const Ref<FontDef>& font, const Ref<Paragraph>& text,
            double maxWidth, Color color);
  void Init(View& owner, TalkingView& talker, const Ref<FontDef>& font, const Ref<Paragraph>& text,
            double maxWidth, Color color);

  // Null when none is set or when it is gone, so test it at each use.
  Ref<ITalkingCheckboxHandler> Handler() const { return _handler.Live(); }
  void SetHandler(Weak<ITalkingCheckboxHandler> handler) { _handler = std::move(handler); }

  void Select() override;

 private:
  void DrawMark() override;

  // Weak, so that the check box does not keep its handler alive.
  Weak<ITalkingCheckboxHandler> _handler;
  // Null until the first `DrawMark`.
  Ref<CheckBox> _checkBox;
};

}  // namespace Quendry

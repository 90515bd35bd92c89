#pragma once

#include "users/preferences/preference_kinds.h"
#include "users/preferences/preferences.h"

namespace Vesk {

/// The app's own settings, which always are those of the current user.
class VeskPreferences : public Preferences {
 public:
  static constexpr int MinTimeDelay = 2000;
  static constexpr int MaxTimeDelay = 8000;

  void Init(Window& window);

  /// How long a lesson waits before it reminds, in milliseconds and within the limits above.
  int TimeDelay() const;
  bool AutoReadChoices() const { return _autoReadChoices->Value(); }
  bool MustAnswerCorrect() const { return _mustAnswerCorrect->Value(); }
  bool OmitSymbol() const { return _omitSymbol->Value(); }
  bool DelayNextButton() const { return _delayNextButton->Value(); }

  /// A wrong choice in a test has to be corrected.
  const Ref<BoolPreference>& PrefMustAnswerCorrect() const { return _mustAnswerCorrect; }
  /// The page arrows rest for a while after each turn.
  const Ref<BoolPreference>& PrefDelayNextButton() const { return _delayNextButton; }
  /// Flash cards show no picture.
  const Ref<BoolPreference>& PrefOmitSymbol() const { return _omitSymbol; }
  /// Pages and questions show no pictures.
  const Ref<BoolPreference>& PrefOmitSymbols() const { return _omitSymbols; }
  const Ref<StringPreference>& PrefEmailResults() const { return _emailResults; }
  const Ref<BoolPreference>& PrefAutoReadChoices() const { return _autoReadChoices; }
  const Ref<BoolPreference>& PrefAutoRead() const { return _autoRead; }
  const Ref<LongPreference>& PrefTimeDelay() const { return _timeDelay; }
  /// The student may move on in the vocabulary practice.
  const Ref<BoolPreference>& PrefAllowSkip() const { return _allowSkip; }
  /// The writing activity asks whether the student still holds the opinion.
  const Ref<BoolPreference>& PrefAllowChangeMind() const { return _allowChangeMind; }

 private:
  Ref<BoolPreference> _mustAnswerCorrect;
  Ref<BoolPreference> _delayNextButton;
  Ref<BoolPreference> _omitSymbol;
  Ref<BoolPreference> _omitSymbols;
  Ref<StringPreference> _emailResults;
  Ref<BoolPreference> _autoReadChoices;
  Ref<BoolPreference> _autoRead;
  Ref<LongPreference> _timeDelay;
  Ref<BoolPreference> _allowSkip;
  Ref<BoolPreference> _allowChangeMind;
};

}  // namespace Vesk

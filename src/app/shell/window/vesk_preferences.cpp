/*
 * Creates the settings with their keys and defaults, after the base class has set itself up.
 */
#include "app/shell/window/vesk_preferences.h"

#include <algorithm>

namespace Vesk {

void VeskPreferences::Init(Window& window) {
  constexpr int DefaultTimeDelay = 5000;

  Preferences::Init(window);
  _mustAnswerCorrect = Make<BoolPreference>(*this, "must_answer_correct", true);
  _delayNextButton = Make<BoolPreference>(*this, "delay_next_button", false);
  // This key and the next differ by one letter but belong to separate settings, for flash cards
  // and for pages.
  _omitSymbol = Make<BoolPreference>(*this, "omit_symbol", false);
  _omitSymbols = Make<BoolPreference>(*this, "omit_symbols", false);
  _emailResults = Make<StringPreference>(*this, "email_results", "");
  _autoReadChoices = Make<BoolPreference>(*this, "autoread_choices", true);
  _autoRead = Make<BoolPreference>(*this, "autoread", true);
  _timeDelay = Make<LongPreference>(*this, "time_delay", DefaultTimeDelay);
  _allowSkip = Make<BoolPreference>(*this, "allow_skip", true);
  _allowChangeMind = Make<BoolPreference>(*this, "allow_to_change_mind", true);
}

int VeskPreferences::TimeDelay() const {
  // The stored value may lie outside the limits: 1000 gives 2000, and 9000 gives 8000.
  return std::clamp(_timeDelay->IntValue(), MinTimeDelay, MaxTimeDelay);
}

}  // namespace Vesk

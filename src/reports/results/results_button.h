#pragma once

#include "controls/gel_button.h"

namespace Quendry {

/// The blue pill of the results dialogs. The help text may be empty.
inline Ref<Button> MakeResultsButton(View& view, const Ref<TextResource>& caption,
                                     const Ref<TextResource>& helpText) {
  const auto button = Make<GelButton>(view, GelColor::Blue, ButtonStyle::Pill, caption);
  button->SetRolloverHelp(helpText);
  return button;
}

}  // namespace Quendry

/*
 * Sets up the results dialog as a frame around a tab control that does the actual work. The
 * shorter forms of initialisation fill in a title and the window's user and end in the longest
 * one, which builds the control and at once loads that user's records. The control's OK command
 * comes back here and closes the dialog.
 */
#include "reports/results/lists/user_results.h"

#include "frame/window/window.h"
#include "reports/results/lists/user_results_control.h"
#include "resources/languages/system_language.h"
#include "ui/look_and_feel.h"

namespace Quendry {
namespace {

constexpr Size DialogSize{960, 700};
constexpr Padding ContentPadding{40, 20};

}  // namespace

void UserResults::Init(Window& window) {
  Init(window, SystemLanguage::Teacher::Results());
}

void UserResults::Init(Window& window, const Ref<TextResource>& title) {
  Init(window, title, window.User());
}

void UserResults::Init(Window& window, const Ref<TextResource>& title, Ref<UserIcon> user) {
  ModalDialog::Init(window, title, DialogSize.Width, DialogSize.Height);
  SetCloseButton(true);
  _user = std::move(user);
  _control = Make<UserResultsControl>(*this, ClientBounds().PaddedBounds(ContentPadding),
                                      /*showOk=*/true, LookAndFeel::Fonts::DialogText());
  _control->ShowResults(_user);
}

void UserResults::Purge() {
  // The control exists only after initialisation, so purging an uninitialised dialog must skip it.
  if (_control) _control->Purge();
  ModalDialog::Purge();
}

bool UserResults::HandleCommand(const CommandInfo& command) {
  if (command != UserResultsControl::OkCommand()) return ModalDialog::HandleCommand(command);
  Close();
  return true;
}

}  // namespace Quendry

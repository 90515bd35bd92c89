#pragma once

#include <utility>

#include "base/object.h"
#include "frame/events/command_info.h"

namespace Quendry {

class Button;
class TextResource;
class Window;

/// Purges each element that is there, and empties its handle.
template <class... Elements>
void PurgeAndForget(Ref<Elements>&... elements) {
  const auto purge = [](const auto& element) {
    if (element) element->Purge();
  };
  (purge(std::exchange(elements, nullptr)), ...);
}

/// Whether the button exists and the command is its own.
bool IsCommandOf(const Ref<Button>& button, const CommandInfo& command);

/// Opens a message box titled "Warning!", whose only button queues `ok`.
void ShowWarning(Window& window, const Ref<TextResource>& text, CommandInfo ok = {});

/// Asks whether the user or the group of this name is to be deleted.
Ref<TextResource> DeleteQuestion(const std::string& name);

}  // namespace Quendry

/*
 * Makes commands that carry a page or a story, below two shared roots.
 */
#include "app/shell/window/vesk_commands.h"

#include "app/shell/content/story.h"

namespace Vesk::VeskCommands {

const CommandInfo& LoadPage() {
  // Made on the first call and then kept, so later comparisons meet the same root.
  static const CommandInfo root = CommandInfo::New();
  return root;
}

const CommandInfo& LoadBook() {
  static const CommandInfo root = CommandInfo::New();
  return root;
}

CommandInfo LoadPage(VeskPage page) {
  return LoadPage().SubCommand(page);
}

CommandInfo LoadBook(const Ref<Story>& story) {
  return LoadBook().SubCommand(story);
}

}  // namespace Vesk::VeskCommands

#pragma once

#include "base/object.h"
#include "frame/events/command_info.h"

namespace Vesk {

class Story;

/// The app's screens. All but `Intro`, `PreTeach` and `Results` need an open story.
enum class VeskPage {
  /// The shelf.
  Intro,
  StoryTitle,
  /// The title page, on coming back from an activity.
  StoryTitleBack,
  /// The title page, after the preview.
  StoryTitle2,
  StoryVocabulary,
  StoryPreview,
  StoryRead,
  StoryWrite,
  StoryPredictionTest,
  StoryVocabularyTest,
  StoryTest,
  PreTeach,
  GameTest,
  /// The shelf, with the open record's results over it.
  Results,
};

/// Screens never build one another: they queue one of these, and the window does it.
namespace VeskCommands {

/// The roots, to compare commands with.
const CommandInfo& LoadPage();
const CommandInfo& LoadBook();

/// The command that shows a page.
CommandInfo LoadPage(VeskPage page);
/// The command that opens a story on its title page.
CommandInfo LoadBook(const Ref<Story>& story);

}  // namespace VeskCommands
}  // namespace Vesk

// Which screen stands behind each page.

#include "app/reading/preteach/pre_teach.h"
#include "app/reading/screens/prediction_test.h"
#include "app/reading/screens/preview.h"
#include "app/reading/screens/read.h"
#include "app/reading/screens/test.h"
#include "app/reading/vocabulary/story_vocab.h"
#include "app/shell/content/writing.h"
#include "app/shell/screens/book_launcher.h"
#include "app/shell/screens/intro.h"
#include "app/shell/window/vesk_window.h"
#include "app/writing/game/writing_game.h"
#include "app/writing/story_write.h"

namespace Vesk {
namespace {

// Relies on the order of the enum: the pages from `StoryTitle` to `GameTest` need a story, except
// `PreTeach`, which lies between them. `Intro` and `Results` stand outside the range, so a new
// page's position decides how it is treated.
bool NeedsStory(VeskPage page) {
  const bool isStoryPage = VeskPage::StoryTitle <= page && page <= VeskPage::GameTest;
  return isStoryPage && page != VeskPage::PreTeach;
}

}  // namespace

Ref<View> VeskWindow::CreateScreen(VeskPage page) {
  // `FadeTo` answers a null screen by putting the old one back, so a page without its story
  // changes nothing on display.
  if (NeedsStory(page) && !_currentStory) return nullptr;
  switch (page) {
    case VeskPage::StoryTitle:
      return Make<BookLauncher>(*this, /*fromExit=*/false, /*finishedPreview=*/false);
    case VeskPage::StoryTitleBack:
      return Make<BookLauncher>(*this, /*fromExit=*/true, /*finishedPreview=*/false);
    case VeskPage::StoryTitle2:
      return Make<BookLauncher>(*this, /*fromExit=*/false, /*finishedPreview=*/true);
    case VeskPage::StoryVocabulary:
      return Make<StoryVocab>(*this, StoryVocabType::Practice);
    case VeskPage::StoryVocabularyTest:
      return Make<StoryVocab>(*this, StoryVocabType::Test);
    case VeskPage::PreTeach:
      return Make<PreTeach>(*this);
    case VeskPage::StoryPreview:
      return Make<Preview>(*this);
    case VeskPage::StoryRead:
      return Make<Read>(*this);
    case VeskPage::StoryPredictionTest:
      return Make<PredictionTest>(*this);
    case VeskPage::StoryTest:
      return Make<Test>(*this);
    case VeskPage::StoryWrite:
      // A story that is not a `Writing` gets no screen here, and the old one stays.
      return _currentStory.Is<Writing>() ? Make<StoryWrite>(*this) : nullptr;
    case VeskPage::GameTest:
      return _currentStory.Is<Writing>() ? Make<WritingGame>(*this) : nullptr;
    default:
      // Also serves `Results`, whose results `LoadPage` opens on top. This shelf does not speak
      // the program's name.
      return Make<Intro>(*this, /*firstTime=*/false);
  }
}

}  // namespace Vesk

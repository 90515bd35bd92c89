/*
 * Checks how story pages are laid out, highlighted and read, and how the progress dots behave.
 * Each test starts its own app. Most open a story and go to its reading screen, and several then
 * build a `PageView` by hand on that screen to reach a given page directly. A page's texts form a
 * chain, walked from `First()` through `LinkToPlayback()` until it ends. Two tests go through the
 * whole story collection, so new content is checked as well.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/reading/pages/page_progress.h"
#include "app/shell/content/story_resources.h"
#include "reading_app.h"
#include "talkingbook/document/glossary.h"
#include "talkingbook/popups/glossary_popup.h"
#include "ui/canvas/canvas_sprite.h"

namespace Vesk {
namespace {

using testing::ElementsAre;

TEST(PageViewTest, EveryPageOfEveryStoryFitsAboveItsNumber) {
  Testing::ReadingApp app;
  // The lowest 30 units of the page are kept free for its number.
  const Rect room(StoryView::PageBounds.Width, StoryView::PageBounds.Height - 30);
  for (const Ref<Story>& story : StoryResources::Stories()) {
    app.OpenStory(story);
    app.GoTo(VeskPage::StoryRead);
    for (int part = 0; part < std::ssize(story->Parts()); ++part) {
      story->SetPart(part);
      // Without this a part with no pages would pass, as the loop below would check nothing.
      ASSERT_GT(story->PageCount(), 0);
      for (int index = 0; index < story->PageCount(); ++index) {
        const auto page = Make<PageView>(*app.Screen<StoryView>(), index, /*wantsClicks=*/true);
        for (auto text = page->First(); text; text = text->LinkToPlayback()) {
          EXPECT_TRUE(room.Contains(text->Bounds())) << text->ToString();
        }
        // The pages of a story are built on the same screen, so each is removed before the next is
        // made.
        page->Purge();
      }
      app.Step();
    }
  }
}

// Opens the definition of each glossary word on each page and checks that the popup fits the
// screen and the text fits the popup.
TEST(PageViewTest, EveryGlossaryWordOfEveryStoryShowsItsWholeDefinitionOnTheScreen) {
  Testing::ReadingApp app;
  app.Prefs().PrefAutoRead()->SetValue(false);
  const Rect screen(1368, 768);
  for (const Ref<Story>& story : StoryResources::Stories()) {
    for (int part = 0; part < std::ssize(story->Parts()); ++part) {
      app.OpenStory(story, part);
      app.GoTo(VeskPage::StoryRead);
      const Ref<StoryView> view = app.Screen<StoryView>();
      // A set, because a word may occur several times in a part but counts once.
      std::set<std::string> shown;
      for (int index = 0; index < story->PageCount(); ++index) {
        const auto page = Make<PageView>(*view, index, /*wantsClicks=*/true);
        for (auto text = page->First(); text; text = text->LinkToPlayback()) {
          for (const Ref<TalkingSegment>& word : text->Segments()) {
            if (!word->GetGlossary()) continue;
            SCOPED_TRACE(story->Title() + ": " + word->ToString());
            ASSERT_TRUE(view->ShowGlossary(word));
            // Lets the popup appear before it is looked up and measured.
            app.Step();
            const auto popup = app.Find<GlossaryPopup>();
            ASSERT_TRUE(popup);
            EXPECT_TRUE(screen.Contains(popup->ActualBounds()));
            EXPECT_TRUE(popup->ActualBounds().Contains(popup->Definition()->ActualBounds()));
            shown.insert(word->GetGlossary()->Key());
            // Closes the popup so that the next lookup finds the next word's.
            view->StopGlossary();
          }
        }
        page->Purge();
        app.Step();
      }
      // Equal counts mean that no glossary entry of the part is without a word on its pages.
      EXPECT_EQ(shown.size(), story->GetGlossary()->Keys().size()) << story->Title();
    }
  }
}

TEST(PageViewTest, AHighlightDimsTheOtherWordsAndIsAllThatIsRead) {
  Testing::ReadingApp app;
  app.Prefs().PrefAutoRead()->SetValue(false);
  const std::string hint = app.OpenFixtureStory()->GetQuestion(QuestionType::Problem)->HintId();
  app.GoTo(VeskPage::StoryRead);
  const auto page = Make<PageView>(*app.Screen<StoryView>(), 2, /*wantsClicks=*/true, hint);
  app.Settle();

  // Gathers the words still drawn in black, which are those of the hint.
  std::string bright;
  for (auto text = page->First(); text; text = text->LinkToPlayback()) {
    for (const Ref<TalkingSegment>& word : text->Segments()) {
      if (word->GetColor() == Colors::Black) bright += word->ToString() + " ";
    }
  }
  // The pattern must match the whole text, so a bright word before "The" or after "tree." fails.
  // The repeated spaces allow for words that bring their own space besides the one added above.
  EXPECT_THAT(bright, testing::MatchesRegex(" *The +kite +got .* tall +tree\\. *"));

  ASSERT_TRUE(page->Read());
  app.WaitFor([&] { return static_cast<bool>(page->First()->HighlightedWord()); });
  EXPECT_THAT(page->First()->HighlightedWord()->ToString(), testing::HasSubstr("The"));
  // Over the next 20 seconds the first text is the only one heard.
  EXPECT_THAT(app.ListenFor(20), ElementsAre(page->First()));
}

TEST(PageViewTest, OmittingSymbolsLeavesThemInTheStory) {
  Testing::ReadingApp app;
  app.OpenFixtureStory();
  // Omitting comes first: the symbols can return in the second round only if the first did not
  // remove them from the story itself.
  for (const bool omit : {true, false}) {
    app.Prefs().PrefOmitSymbols()->SetValue(omit);
    app.GoTo(VeskPage::StoryRead);
    const auto hasSymbol = [](const auto& word) { return static_cast<bool>(word->Icon()); };
    EXPECT_EQ(std::ranges::any_of(app.Page()->First()->Segments(), hasSymbol), !omit);
  }
}

// Covers a heading whose backdrop has a fixed rise, then one built with a symbol on top, whose
// backdrop must reach up to hold it.
TEST(PageViewTest, AHeadingsBackdropRisesAboveItOnlyAsFarAsItsSymbolsNeed) {
  Testing::ReadingApp app;
  app.Prefs().PrefAutoRead()->SetValue(false);
  app.OpenStory("Side by Side");
  app.GoTo(VeskPage::StoryRead);
  app.Click(app.Next());
  // Measured from the first word, which stands as high as the heading's others.
  const auto backdropOf = [&](const Ref<TalkingText>& heading) -> Rect {
    const Rect word = heading->Segments().at(0)->ActualBounds();
    for (const Ref<CanvasSprite>& box : app.FindAll<CanvasSprite>()) {
      if (box->Owner() == heading->Owner() && box->ActualBounds().Contains(word)) {
        return box->ActualBounds();
      }
    }
    // A fatal assertion cannot be used in a lambda that returns a value, so this records the
    // failure and returns an empty rectangle.
    ADD_FAILURE() << "no backdrop behind " << heading->ToString();
    return {};
  };

  const Ref<TalkingText> section = app.Page()->First();
  ASSERT_EQ(section->ToString(), "A New Guide");
  const double line = VeskResources::Fonts::Book()->Height();
  // With a line height of 40, the backdrop would have to begin 50 above the word, give or take
  // 0.5.
  EXPECT_NEAR(section->Segments().at(0)->ActualBounds().Y - backdropOf(section).Y, 1.25 * line,
              0.5);

  // Only the first word has a symbol, placed above it and enlarged by 1.25.
  pugi::xml_document xml;
  xml.load_string(R"(<p center="true"><phrase><word icon="side-by-side-dev.png"
      icon_placement="top" icon_scale="1.25">Dev</word><word>runs</word></phrase></p>)");
  const auto heading = Make<Paragraph>(xml.first_child(), nullptr, "Tovin", false);
  const auto page = Make<PageView>(*app.Screen<StoryView>(), std::vector{heading},
                                   /*wantsClicks=*/true, /*center=*/false, /*pageNum=*/0);
  app.Settle();
  const Ref<TalkingSegment> word = page->First()->Segments().at(0);
  ASSERT_TRUE(word->Icon());
  EXPECT_TRUE(backdropOf(page->First()).Contains(word->Icon()->ActualBounds()));
  page->Purge();
}

// The 40 dots must run from 10 to 690, measured from the left edge of the first to the right edge
// of the last.
TEST(PageProgressTest, ManyDotsStayInsideTheBarAndAPositionPastThemHidesIt) {
  Testing::ReadingApp app;
  const auto progress = Make<PageProgress>(*app.Screen<BaseView>(), 40, false, false);
  const auto dots = progress->ChildElements();
  ASSERT_EQ(dots.size(), 40U);
  EXPECT_NEAR(dots.front()->X(), 10, 0.01);
  EXPECT_NEAR(dots.back()->X() + PageProgress::Diameter, 690, 0.01);

  progress->UpdateProgress(7);
  // The last dot has index 39, so 40 is just past the end: the bar hides and the current position
  // stays at 7.
  progress->UpdateProgress(40);
  EXPECT_FALSE(progress->Visible());
  EXPECT_EQ(progress->Current(), 7);
}

}  // namespace
}  // namespace Vesk

/*
 * Checks how a window stacks its views and which of them a press reaches, with Probe views that
 * record what they are told. The kind of a probe decides its layer: the block lies just under the
 * topmost dialog or alert, and a keyboard is drawn above them all. The fixture shows one screen of
 * 1368 x 768 first, and each test adds views over it, taps or drags through the app and compares
 * the records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/window/modal_block.h"
#include "support/test_app.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class Kind { Screen, Dialog, Alert, Keyboard };

class Probe : public View {
 public:
  void Init(IViewContainer& owner, const Rect& bounds, Kind kind = Kind::Screen) {
    // The kind is stored before View::Init, so that IsModal, IsAlert and IsKeyboard answer
    // correctly if the base asks while adding the view.
    _kind = kind;
    View::Init(owner, bounds);
  }
  bool IsModal() const override { return _kind == Kind::Dialog || _kind == Kind::Alert; }
  bool IsAlert() const override { return _kind == Kind::Alert; }
  bool IsKeyboard() const override { return _kind == Kind::Keyboard; }

  void OnMouseDown(Point mouse, int clicks) override {
    presses.push_back(mouse);
    View::OnMouseDown(mouse, clicks);
  }
  void OnMouseUp(Point) override { ++releases; }
  void OnPressElsewhere(Point mouse) override { pressesElsewhere.push_back(mouse); }
  // The count is at least 1 after the increment, so this returns true and claims the swipe.
  bool OnSwipe(SwipeDirection) override { return ++swipes > 0; }

  std::vector<Point> presses;
  std::vector<Point> pressesElsewhere;
  int releases = 0;
  int swipes = 0;

 private:
  Kind _kind = Kind::Screen;
};

class WindowViews : public testing::Test {
 protected:
  std::vector<Ref<NativeElement>> Drawn() const { return app.FindAll<NativeElement>(); }

  TestApp app;
  Window& window = app.GetWindow();
  // Members are initialised in the order of declaration, so this must stay below app, which shows
  // the screen.
  const Ref<Probe> screen = app.Show<Probe>(Rect(1368, 768));
};

TEST_F(WindowViews, TheBlockLiesUnderTheTopDialogAndTheKeyboardOverAll) {
  const auto keyboard = app.Show<Probe>(Rect(0, 500, 1368, 268), Kind::Keyboard);
  const auto dialog = app.Show<Probe>(Rect(300, 100, 700, 300), Kind::Dialog);
  const auto block = app.Find<ModalBlock>();
  // The list runs from the lowest view to the highest. The keyboard was shown before the dialog
  // and still comes last.
  EXPECT_THAT(Drawn(), ElementsAre(screen, block, dialog, keyboard));
  EXPECT_EQ(block->BackColor(), LookAndFeel::Colors::ModalBlock());
  EXPECT_EQ(window.GetNextViewZ(false), 3);
  EXPECT_EQ(window.GetNextViewZ(true), 10002);

  const auto alert = app.Show<Probe>(Rect(400, 200, 500, 100), Kind::Alert);
  // The same block has moved up from under the dialog to under the alert, and its colour changes
  // with it.
  EXPECT_THAT(Drawn(), ElementsAre(screen, dialog, block, alert, keyboard));
  EXPECT_EQ(block->BackColor(), LookAndFeel::Colors::ModalAlert());
  EXPECT_EQ(window.TopView(), alert);
  for (const auto& view : {screen, dialog, alert, keyboard}) {
    const bool above = view == alert || view == keyboard;
    EXPECT_EQ(view->IsActive(), above);
    // A child made on the spot is asked, so the answer has to come from the view that holds it.
    EXPECT_EQ(window.CanViewAcceptKeydown(Make<View>(*view, 1, 1)), above);
  }

  app.Resize(2000, 768);
  EXPECT_EQ(block->Bounds(), window.TransitionBounds());
  alert->Purge();
  dialog->Purge();
  app.Step();
  EXPECT_FALSE(block->Visible());
  EXPECT_TRUE(screen->IsActive());
}

TEST_F(WindowViews, ViewsOfEqualZKeepTheirOrder) {
  const auto third = app.Show<Probe>(Rect(10, 10));
  const auto second = app.Show<Probe>(Rect(10, 10));
  third->SetZ(5);
  // The screen and this view now tie, and the one shown earlier stays lower. The view with Z 5 is
  // drawn last although it was shown before this one.
  second->SetZ(screen->Z());
  app.Step();
  EXPECT_THAT(Drawn(), ElementsAre(screen, second, third));
}

TEST_F(WindowViews, APressLandsOnTheSameSpotAtEveryShapeOfScreen) {
  const auto pane = app.Show<Probe>(Rect(900, 600, 40, 40));
  for (const auto& [width, height] : {std::pair(1920, 1080), {1024, 768}, {600, 700}}) {
    app.Resize(width, height);
    app.Tap({910, 630});
  }
  // A probe gets presses in its own coordinates: (910, 630) less the pane's corner (900, 600) is
  // (10, 30). The margin allows for rounding in the conversion between screen and layout.
  const auto nearTheSpot = [](Point at) { return (at - Point(10, 30)).Magnitude() < 0.01; };
  EXPECT_THAT(pane->presses, testing::AllOf(testing::SizeIs(3), Each(testing::Truly(nearTheSpot))));
  EXPECT_THAT(screen->presses, IsEmpty());
}

TEST_F(WindowViews, ASwipeSwallowsItsReleaseUnlessItLeavesTheView) {
  const auto pane = app.Show<Probe>(Rect(900, 0, 400, 768));
  app.Drag({100, 300}, {500, 300});
  EXPECT_EQ(screen->swipes, 1);
  EXPECT_EQ(screen->releases, 0);
  // This drag crosses the pane's left edge at 900, so no swipe is counted and the pane gets the
  // release.
  app.Drag({800, 300}, {1000, 300});
  EXPECT_EQ(screen->swipes + pane->swipes, 1);
  EXPECT_EQ(pane->releases, 1);
}

TEST_F(WindowViews, TheCaptureLastsUntilItsHolderGoes) {
  const auto pane = app.Show<Probe>(Rect(900, 600, 40, 40));
  EXPECT_TRUE(pane->CaptureMouse());
  EXPECT_FALSE(screen->CaptureMouse());
  // A release by a view that does not hold the capture changes nothing; the next tap still goes to
  // the pane, at (100 - 900, 100 - 600).
  screen->ReleaseMouseCapture();
  app.Tap({100, 100});
  EXPECT_THAT(pane->presses, ElementsAre(Point(-800, -500)));
  pane->Purge();
  EXPECT_TRUE(screen->CaptureMouse());
}

TEST_F(WindowViews, TheKeyboardHearsOfPressesThatGoElsewhere) {
  const auto keyboard = app.Show<Probe>(Rect(0, 500, 1368, 268), Kind::Keyboard);
  app.Tap({100, 600});
  app.Tap({100, 100});
  EXPECT_THAT(keyboard->pressesElsewhere, ElementsAre(Point(100, 100)));
  EXPECT_THAT(screen->presses, ElementsAre(Point(100, 100)));

  app.Show<Probe>(Rect(300, 100, 700, 300), Kind::Dialog);
  // The point lies left of the dialog, so the block keeps the press from the screen, yet the
  // keyboard is told.
  app.Tap({200, 200});
  EXPECT_THAT(keyboard->pressesElsewhere, ElementsAre(Point(100, 100), Point(200, 200)));
  EXPECT_THAT(screen->presses, ElementsAre(Point(100, 100)));
}

TEST_F(WindowViews, TheTestAppAimsOnlyAtWhatAPersonCouldReach) {
  const auto label = [](View& view, const char* text, Point at) {
    const auto made = Make<Text>(view, Make<TextResource>(text));
    made->SetLocation(at);
    return made;
  };
  label(*screen, "Two\r\nlines", {200, 50});
  label(*screen, "Hidden", {200, 150})->SetVisible(false);
  label(*screen, "Outside", {200, 900});
  label(*screen, "OK", {200, 250});
  const auto dialog = app.Show<Probe>(Rect(600, 100, 300, 300), Kind::Dialog);
  const auto dialogsOk = label(*dialog, "OK", {20, 20});

  // A line break reads as one space. The screen's "OK" counts as visible although the dialog
  // blocks it, which is why Find and Locate must pick the dialog's.
  EXPECT_THAT(app.VisibleTexts(), ElementsAre("Two lines", "OK", "OK"));
  EXPECT_EQ(app.Find<Probe>("OK"), dialog);
  EXPECT_EQ(app.Locate("OK"), dialogsOk->ActualBounds().Center());
  EXPECT_THROW(app.Tap("Two lines"), TestStuck);
}

}  // namespace
}  // namespace Testing

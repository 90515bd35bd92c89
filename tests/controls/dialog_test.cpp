/*
 * Exercises modal dialogs and message boxes: how they open over one another, how they are dragged
 * and closed, and which command an answer sends. Clicks and drags go to screen positions or
 * visible captions, so layout and behaviour are tested together. Both answers have commands of
 * their own, which shows not only that something was sent but also what.
 */
#include <gtest/gtest.h>

#include "controls/dialogs/message_box.h"
#include "support/test_app.h"
#include "ui/canvas/canvas_sprite.h"

namespace Testing {
namespace {

using Wording = MessageBox::Wording;

// Records the dialogs opened after it and refuses to close until mayClose is set. The raw pointers
// serve for comparison only and keep nothing alive.
struct Watcher : ModalDialog {
  void OnNewModal(const Ref<ModalDialog>& dialog) override { opened.push_back(dialog.Get()); }
  bool OnClosing() override { return mayClose; }

  std::vector<const ModalDialog*> opened;
  bool mayClose = false;
};

struct DialogTest : testing::Test {
  Ref<MessageBox> Ask(Wording wording, CommandInfo refusal, std::string prompt = "Leave now?") {
    return app.Show<MessageBox>(title, Make<TextResource>(prompt), yes, refusal, wording);
  }

  void ClickClose(const ModalDialog& dialog) {
    // Aims at the place of the close button, 39 in from the right edge and 32 down, instead of
    // searching for it. The offset has to follow if the button moves.
    app.Click(dialog.Bounds().TopRight() + Point(-39, 32));
  }

  TestApp app;
  Ref<TextResource> title = Make<TextResource>("A question");
  CommandInfo yes = CommandInfo::New();
  CommandInfo no = CommandInfo::New();
};

TEST_F(DialogTest, OpenDialogsHearOfANewOneAndMayRefuseToClose) {
  const auto first = app.Show<Watcher>(title, 704, 400);
  const auto second = app.Show<Watcher>(nullptr, 300, 200);
  // (1368 - 704) / 2 = 332, which centres the dialog in a window 1368 wide.
  EXPECT_EQ(first->X(), 332);
  EXPECT_EQ(first->opened, std::vector<const ModalDialog*>{second.Get()});
  EXPECT_TRUE(second->opened.empty());

  second->SetCloseButton(true);
  // Switching the button on twice must not add a second one.
  second->SetCloseButton(true);
  EXPECT_EQ(app.FindAll<Button>().size(), 1u);
  ClickClose(*second);
  EXPECT_FALSE(second->Destroyed());
  second->mayClose = true;
  ClickClose(*second);
  EXPECT_TRUE(second->Destroyed());
}

TEST_F(DialogTest, IsDraggedOnlyByItsTitleBandAndNotOffTheScreen) {
  const auto dialog = app.Show<ModalDialog>(title, Rect(400, 200, 300, 200));
  // The dialog's top is at 200 and the title band ends 65 below it: a press at 266 does nothing,
  // one at 265 drags.
  app.Drag(Point(500, 266), Point(600, 366));
  EXPECT_EQ(dialog->Location(), Point(400, 200));
  app.Drag(Point(500, 265), Point(600, 365));
  EXPECT_EQ(dialog->Location(), Point(500, 300));
  // The drag by -599 and 430 would put the corner at (-99, 730). It is held at 0 on the left and
  // at 768 - 200 = 568 below.
  app.Drag(Point(600, 330), Point(1, 760));
  EXPECT_EQ(dialog->Location(), Point(0, 568));

  dialog->SetCantMoveWindow(true);
  app.Drag(Point(100, 600), Point(500, 300));
  EXPECT_EQ(dialog->Location(), Point(0, 568));
}

TEST_F(DialogTest, ADraggedDialogIsKeptOnAScreenThatNarrows) {
  const auto dialog = app.Show<ModalDialog>(title, Rect(400, 200, 300, 200));
  app.Resize(2560, 1080);
  const Rect wide = app.GetWindow().VisibleBounds();
  // The pointer goes 100 past the visible edge, but the dialog stops with its right side on it.
  // Narrowing the window then has to pull it back in without another drag.
  app.Drag(Point(500, 230), Point(wide.Right() + 100, 230));
  EXPECT_EQ(dialog->Location(), Point(wide.Right() - 300, 200));

  app.Resize(1024, 768);
  EXPECT_EQ(dialog->Location(), Point(Window::SafeBounds().Right() - 300, 200));
}

TEST_F(DialogTest, ADialogUnderAnotherCannotBeDragged) {
  const auto lower = app.Show<ModalDialog>(title, Rect(0, 0, 300, 200));
  app.Show<ModalDialog>(title, Rect(600, 400, 300, 200));
  // The point lies in the lower dialog's title band and outside the upper dialog, so it is the
  // upper one's being open that prevents the drag, not its covering the spot.
  app.Drag(Point(100, 30), Point(200, 130));
  EXPECT_EQ(lower->Location(), Point(0, 0));
}

TEST_F(DialogTest, AMessageBoxQueuesItsAnswerAndNothingForTheCloseButton) {
  const auto box = Ask(Wording::YesNo, no,
                       "This question is a good deal too long for one line of the box, so it has "
                       "to wrap onto a second one. Leave now?");
  app.SaveScreenshot("message-box");
  EXPECT_EQ(box->Ok()->Bounds().Right(), box->ClientBounds().Right() - 50);
  ClickClose(*box);
  EXPECT_TRUE(box->Destroyed());

  Ask(Wording::YesNo, no);
  app.Click("No");
  // Also settles the first box: had its close button sent either command, this check or the count
  // of one below would fail.
  EXPECT_TRUE(app.Dispatched(yes).empty());
  EXPECT_EQ(app.Dispatched(no).size(), 1u);

  // Scanning with a single switch must reach the same answer as a click and close the box too.
  app.UseSwitches(ScanType::SingleSwitch);
  Ask(Wording::OkCancel, no);
  app.SelectWithSwitches("OK");
  EXPECT_EQ(app.Dispatched(yes).size(), 1u);
  EXPECT_FALSE(app.Find<MessageBox>());
}

TEST_F(DialogTest, RefusingNeedsBothACommandAndAWordingForIt) {
  // The first box has wording for a refusal but no command, the second a command but no wording.
  // Either lack removes both the second button and the close button.
  for (const auto& box : {Ask(Wording::OkCancel, nullptr), Ask(Wording::Yes, no)}) {
    EXPECT_FALSE(box->Cancel());
    EXPECT_FALSE(box->CloseButton());
  }
}

TEST_F(DialogTest, AMessageBoxShowsAPicture) {
  const auto box =
      app.Show<MessageBox>(title, Make<Canvas>(300, 200, Colors::Gold), nullptr, yes, Wording::Ok);
  app.Show<Popup>(40, 40, 200, 120);
  app.SaveScreenshot("message-box-picture");
  // The picture takes the place of the prompt and is centred across the box.
  EXPECT_EQ(app.Find<CanvasSprite>()->Bounds().Center().X, box->Width() / 2);
  app.Click("OK");
  EXPECT_EQ(app.Dispatched(yes).size(), 1u);
}

}  // namespace
}  // namespace Testing

/*
 * Follows a view through loading, starting, closing, layout, stacking, presses and tab focus.
 * Probe views write what they experience into the journal of the fixture, and the tests compare
 * its entries in order. SlowLoad holds a view back for a chosen number of frames, so that a test
 * can look at it before, during and after loading. Time passes in the steps, waits and advances
 * that a test asks of app, which is why checks stand between them.
 */
#include <fmt/format.h>

#include "engine/image/texture.h"
#include "resources/sprite_resource.h"
#include "ui/view_fixture.h"
#include "ui/views/tab_stop.h"

namespace Quendry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

/// Takes some frames to load, and then succeeds or throws.
class SlowLoad : public Object, public ILoadable {
 public:
  // With 0 frames the object counts as loaded from the start.
  void Init(int frames, bool throws = false) {
    _frames = frames;
    _throws = throws;
  }

  // The counter reaches zero before the throw, so a failed load reports itself as loaded too.
  Routine Load() override {
    for (; _frames > 0; --_frames) co_await NextFrame();
    if (_throws) throw std::runtime_error("damaged asset");
  }
  bool IsLoaded() const override { return _frames == 0; }

 private:
  int _frames = 0;
  bool _throws = false;
};

/// Writes what happens to it into a journal.
class Probe : public View, public ICloseListener {
 public:
  // Journal and name are stored before View::Init, so that a handler called from there would find
  // them set.
  void Init(IViewContainer& owner, const Rect& bounds, Journal* journal, std::string name) {
    _journal = journal;
    _name = std::move(name);
    View::Init(owner, bounds);
  }

  void Note(const std::string& what) { _journal->push_back(_name + " " + what); }
  void OnMouseDown(Point mouse, int clicks) override {
    // Noted before the base handler runs, so an outer view appears in the journal ahead of the
    // child that gets the same press.
    Note(fmt::format("{},{}", mouse.X, mouse.Y));
    View::OnMouseDown(mouse, clicks);
  }
  void OnLayoutView(const Rect& visibleBounds) override { LaidOutIn = visibleBounds; }
  // Closes the view again from within its own closing, to show that this does not notify the
  // listeners a second time.
  void ViewClosing(View& view) override {
    Note("heard closing");
    view.Close();
  }

  // Stays Empty until the first layout, which tells a view without layout from one laid out in a
  // real area.
  Rect LaidOutIn = Rect::Empty;

 private:
  Journal* _journal = nullptr;
  std::string _name;
};

class ViewTest : public ViewFixture {
 protected:
  Ref<Probe> Pane(IViewContainer& owner, std::string name, const Rect& bounds = {0, 0, 200, 200}) {
    return Make<Probe>(owner, bounds, &journal, std::move(name));
  }

  Journal journal;
};

TEST_F(ViewTest, IsNeitherDrawnNorHitUntilItAndItsChildViewsHaveLoaded) {
  const auto outer = Pane(*view, "outer");
  outer->SetBackColor(Colors::Red);
  const auto inner = Pane(*outer, "inner", {100, 100, 50, 50});
  const auto load = Make<SlowLoad>(10);
  // The load belongs to inner, yet it holds back outer as well: neither the red background nor the
  // tap gets through until the 10 frames are over.
  inner->AddLoadable(load);
  EXPECT_NE(ColorAt(20, 20), Colors::Red);
  app.Tap({20, 20});
  EXPECT_NE(ColorAt(20, 20), Colors::Red);
  EXPECT_THAT(journal, IsEmpty());

  app.WaitFor([&] { return outer->IsLoaded(); });
  EXPECT_TRUE(load->IsLoaded());
  EXPECT_EQ(ColorAt(20, 20), Colors::Red);
}

TEST_F(ViewTest, StartsOnceAfterLoadingItsTransitionAndItsOwner) {
  const auto outer = Pane(*view, "outer");
  const auto inner = Pane(*outer, "inner");
  outer->PostLoadHandler.Add([&] { outer->Note("loaded"); });
  outer->SetMainFunction([&] { outer->Note("started"); });
  inner->SetMainFunction([&] { inner->Note("replaced"); });
  app.ExpectLog("Warning! View.MainFunction is assigned twice.");
  inner->SetMainFunction([&] { inner->Note("started"); });
  outer->StartTransition(TransitionType::LeftSlide, TimeSpan::FromSeconds(1));

  // At 0.9 s the slide of 1 s is still running, so outer has loaded but not started. At 1.9 s it
  // is over, and outer starts before inner, which waits for its owner.
  app.AdvanceSeconds(0.9);
  EXPECT_THAT(journal, ElementsAre("outer loaded"));
  app.AdvanceSeconds(1);
  EXPECT_THAT(journal, ElementsAre("outer loaded", "outer started", "inner started"));
}

TEST_F(ViewTest, ShowsAlthoughLoadingThrows) {
  class Faulty : public View {
    Routine Load() override {
      co_await NextFrame();
      throw std::runtime_error("faulty screen");
    }
  };
  // Both the view's own Load and one of its two loadables throw. Each error is logged, the other
  // loadable still finishes, and the view counts as loaded.
  const auto pane = Make<Faulty>(*view);
  const auto damaged = Make<SlowLoad>(2, true);
  const auto sound = Make<SlowLoad>(2);
  pane->AddLoadable(damaged);
  pane->AddLoadable(sound);
  app.ExpectLog("faulty screen");
  app.ExpectLog("damaged asset");
  app.WaitFor([&] { return pane->IsLoaded(); });
  EXPECT_TRUE(sound->IsLoaded());
}

TEST_F(ViewTest, APurgedViewNeitherGoesOnLoadingNorStarts) {
  const auto pane = Pane(*view, "pane");
  const auto load = Make<SlowLoad>(10);
  pane->AddLoadable(load);
  pane->SetMainFunction([&] { pane->Note("started"); });
  // Only 3 of the 10 frames pass before the owner is purged; the 20 afterwards would be ample to
  // finish the load if it went on.
  app.Step(3);
  view->Purge();
  app.Step(20);
  EXPECT_FALSE(load->IsLoaded());
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ViewTest, CloseListenersAreToldOnceEvenWhenTheyCloseItAgain) {
  const auto listener = Pane(*view, "listener");
  const auto pane = Pane(*view, "pane");
  pane->AddCloseListener(listener);
  pane->Close();
  pane->Close();
  EXPECT_THAT(journal, ElementsAre("listener heard closing"));
  EXPECT_FALSE(view->ContainsView(*pane));
}

TEST_F(ViewTest, LayoutGetsTheVisiblePartButNeverInfinities) {
  const auto wide = Pane(*view, "wide", {100, 0, 1268, 50});
  const auto away = Pane(*view, "away", {5000, 0, 80, 60});
  app.Resize(1024, 768);
  // Narrowing the window from 1368 to 1024 hides 172 on each side. The pane starts at 100, so its
  // visible part begins at 172 - 100 = 72. The other pane has no visible part and gets its whole
  // area instead.
  EXPECT_EQ(wide->LaidOutIn, Rect(72, 0, 1024, 50));
  EXPECT_EQ(away->LaidOutIn, Rect(0, 0, 80, 60));
}

TEST_F(ViewTest, ALayoutThatThrowsCostsNoOtherViewItsOwn) {
  class Faulty : public View {
    void OnLayoutView(const Rect&) override { throw std::runtime_error("faulty layout"); }
  };
  const auto faulty = Make<Faulty>(*view);
  const auto inner = Pane(*faulty, "inner");
  const auto sibling = Pane(*view, "sibling");
  app.AllowLog("faulty layout");
  app.Settle();

  app.Resize(1024, 768);
  // A pane from 0 to 200 shows what lies right of 172, a strip 28 wide. The child of the faulty
  // view gets it just as the sibling does.
  EXPECT_EQ(inner->LaidOutIn, Rect(172, 0, 28, 200));
  EXPECT_EQ(sibling->LaidOutIn, inner->LaidOutIn);
}

TEST_F(ViewTest, TopViewAndNextZ) {
  EXPECT_EQ(view->GetNextViewZ(true), 10001);
  const auto first = Pane(*view, "first");
  const auto second = Pane(*view, "second");
  const auto nested = Pane(*second, "nested");
  EXPECT_EQ(view->TopView(), nested);
  // A higher z beats both the order of creation and nesting; the next free z is then one above it.
  first->SetZ(4);
  EXPECT_EQ(view->TopView(), first);
  EXPECT_EQ(view->GetNextViewZ(false), 5);
}

TEST_F(ViewTest, PressesFallThroughClearPartsOfABackground) {
  const auto picture = std::make_shared<Engine::Texture>(200, 200);
  // Only the top 50 rows are opaque.
  picture->FillRect(0, 0, 200, 50, {0, 0, 0, 255});
  Pane(*view, "below", {100, 100, 200, 200});
  const auto above = Pane(*view, "above", {100, 100, 200, 200});
  above->SetBackground(Make<SpriteResource>(picture, "band"));
  Pane(*above, "inner", {150, 150, 50, 50});
  app.Settle();

  // Relative to above, the taps land at (10,10), (10,100) and (160,170). The first hits the opaque
  // band. The second hits a clear part and falls through to below. The third is clear as well, but
  // lies on inner, so above keeps it and inner hears it too.
  app.Tap({110, 110});
  app.Tap({110, 200});
  app.Tap({260, 270});
  EXPECT_THAT(journal, ElementsAre("above 10,10", "below 10,100", "above 160,170", "inner 10,20"));
}

TEST_F(ViewTest, OnlyTheBordersOfANineSlicedBackgroundCanBeClear) {
  const auto picture = std::make_shared<Engine::Texture>(30, 30);
  // Opaque up to 25, which leaves the outer 5 pixels at the right and bottom clear; the next line
  // clears the middle slice.
  picture->FillRect(0, 0, 25, 25, {0, 0, 0, 255});
  picture->FillRect(10, 10, 10, 10, {});
  picture->SetBorders({10, 10, 10, 10});
  const auto pane = Pane(*view, "pane");
  pane->SetBackground(Make<SpriteResource>(picture, "frame"));
  app.Settle();

  EXPECT_EQ(pane->GetSize(), Size(200, 200));
  // Borders keep their size when the picture is stretched: x = 193 is 7 from the right edge, so it
  // reads column 23, which is opaque, while 197 reads column 27, which is clear. The middle counts
  // as opaque although its pixels are clear.
  for (const Point opaque : {Point(2, 2), Point(100, 100), Point(193, 100), Point(100, 193)}) {
    EXPECT_FALSE(pane->IsPointTransparent(opaque)) << opaque.ToString();
  }
  // The last two points lie outside the pane, which counts as clear.
  for (const Point clear : {Point(197, 100), Point(100, 197), Point(200, 200), Point(-1, 5)}) {
    EXPECT_TRUE(pane->IsPointTransparent(clear)) << clear.ToString();
  }
}

TEST_F(ViewTest, TabWrapsAroundAndSkipsTheUnwilling) {
  struct Stop : NativeSprite, ITabStop {
    bool AcceptsTabFocus() const override { return Visible(); }
    // The incremented count is never zero here, so it also reports success.
    bool Focus() override { return ++focused; }
    int focused = 0;
  };
  const auto first = Make<Stop>(*view, Size());
  const auto hidden = Make<Stop>(*view, Size());
  const auto last = Make<Stop>(*view, Size());
  hidden->SetVisible(false);

  // One direction wraps around from last to first, the other passes over hidden, so both reach
  // first.
  EXPECT_TRUE(view->OnTabFocus(*last, true));
  EXPECT_TRUE(view->OnTabFocus(*last, false));
  EXPECT_EQ(first->focused, 2);
  first->SetVisible(false);
  // With first hidden too, only last itself would accept the focus, and it is not focused anew.
  EXPECT_FALSE(view->OnTabFocus(*last, true));
  EXPECT_EQ(hidden->focused + last->focused, 0);
}

}  // namespace
}  // namespace Quendry

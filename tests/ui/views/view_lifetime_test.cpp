/*
 * Opens random trees of views for 200 rounds, purges some of them at random moments, and checks
 * that nothing is left behind. Open creates a view and its children, and Furnish fills each with
 * scan groups, cards, moves and fades that refer to one another. Both record what they create
 * through weak references, so the fixture itself keeps none of it alive. At the end the test
 * purges the remaining views and compares the scene, the window and those references with the
 * state at rest.
 */
#include "base/random.h"
#include "frame/scanning/scan_group.h"
#include "resources/addressable_resource_file.h"
#include "resources/highlight_resource.h"
#include "resources/sprite_resource.h"
#include "support/test_content.h"
#include "ui/elements/sprite.h"
#include "ui/moves/move_bounce.h"
#include "ui/moves/move_with.h"
#include "ui/view_fixture.h"

namespace Quendry {
namespace {

// A card that agrees to be scanned every time, yet has no sounds and does nothing when selected.
class ScannedCard : public NativeSprite, public IScannable {
 public:
  void Init(View& owner) {
    NativeSprite::Init(owner, Size(60, 40));
    SetHighlightShape(HighlightShape::Rect);
  }

  Rect ActualBounds() const override { return NativeSprite::ActualBounds(); }
  std::vector<Ref<SoundResource>> ScanSpeakSounds() const override { return {}; }
  void ScanSelect() override {}
  bool WantsToScan() const override { return true; }
  Ref<NativeSprite> CreateHighlight(Color color) override {
    return HighlightInfo()->CreateHighlight(*this, color);
  }
};

class ViewLifetime : public ViewFixture {
 protected:
  ViewLifetime() { _content.AddPicture("bundles/Pictures/cat.png", 30, 20); }

  int Draw(int limit) { return _random.Next(limit); }
  TimeSpan AnyDuration() { return TimeSpan::FromMilliseconds(Draw(400)); }

  // Drops dead entries first, so that the index is drawn among live views; gives null when none is
  // left.
  Ref<View> AnyLiveView() {
    std::erase_if(_live, [](const Weak<View>& entry) { return !entry.Live(); });
    return _live.empty() ? nullptr : _live[Draw(static_cast<int>(_live.size()))].Live();
  }

  // Views at depth 0 and 1 get up to two children each, so one call opens at most 1 + 2 + 4 = 7
  // views.
  void Open(IViewContainer& container, int depth) {
    const auto opened = Make<View>(container, Rect(Draw(100), Draw(100), 300, 200));
    opened->SetZ(container.GetNextViewZ(false));
    Furnish(*opened);
    for (int children = depth < 2 ? Draw(3) : 0; children > 0; --children) Open(*opened, depth + 1);

    // Chosen before opened joins _live, so a view cannot be picked as the one it replaces.
    const Ref<View> old = AnyLiveView();
    if (Draw(3) > 0) {
      const auto effect =
          static_cast<TransitionType>(Draw(static_cast<int>(TransitionType::Normal)));
      opened->StartTransition(effect, depth == 0 && old && !old->Owner() ? old : nullptr,
                              AnyDuration());
    }
    _live.push_back(opened);
    made.emplace_back(opened);
  }

  void Furnish(View& opened) {
    const auto group = Make<ScanGroup>(&opened, static_cast<ScanGroupStyle>(Draw(3)));
    opened.Scanning()->Add(group);
    const auto card = Make<ScannedCard>(opened);
    const auto other = Make<ScannedCard>(opened);
    group->Add(card);
    group->Add(other);
    card->SetRolloverHelp(Words("Help"));
    card->SetRollover(Draw(4) == 0);
    // This tag and the command below hand the card references to its own view, a cycle that
    // counting references alone would not free.
    card->SetTag(Ref(&opened));
    card->SetIcon(Make<SpriteResource>(_file, "", Draw(4) == 0 ? "missing.png" : "cat.png"));
    card->MoveTo(200, 100, AnyDuration(), CommandInfo::New(Ref(&opened)));
    // Captures a plain pointer, since a Ref held by the card's own fade would keep the card alive.
    card->Fade(0.5, AnyDuration(), [card = card.Get()] { card->Purge(); });
    const auto bounce =
        Make<MoveBounce>(*other, Rect(opened.GetSize()), Point(30, 20), nullptr, true, false);
    const auto follower = Make<MoveWith>(*Make<NativeSprite>(opened, Size(5, 5)), *other, 1, 1, 1);
    made.insert(made.end(), {group, card, other, card->IconSprite(), bounce, follower});
  }

  std::vector<Weak<Object>> made;

 private:
  Testing::TestContent _content;
  Ref<AddressableResourceFile> _file = Make<AddressableResourceFile>("Pictures");
  RandomGenerator _random{20};
  std::vector<Weak<View>> _live;
};

TEST_F(ViewLifetime, NothingOutlivesViewsThatArePurgedAtRandomMoments) {
  app.Resize(342, 192);
  app.UseSwitches(ScanType::DoubleSwitch);
  // Counted after the resize and the switch setup, so that nodes they add belong to the state at
  // rest.
  const size_t nodesAtRest = app.GetScene().Nodes().size();

  for (int i = 0; i < 200; ++i) {
    Open(app.GetWindow(), 0);
    for (int actions = Draw(8); actions > 0; --actions) {
      const auto victim = Draw(2) == 0 ? AnyLiveView() : nullptr;
      if (victim) victim->Purge();
      if (Draw(3) == 0) app.PressNextSwitch();
      app.Step(Draw(4));
    }
  }
  while (const auto left = AnyLiveView()) left->Purge();
  // Outlasts the longest random duration, 399 ms. Commands carry a Ref to their view and must be
  // forgotten before survivors are counted.
  app.AdvanceSeconds(1);
  app.ForgetCommands();

  EXPECT_EQ(app.GetScene().Nodes().size(), nodesAtRest);
  EXPECT_THAT(app.GetWindow().ReversedViews(), testing::ElementsAre(view));
  for (const auto& entry : made) {
    if (const auto survivor = entry.Lock()) {
      // Through a reference, typeid yields the class of the actual object, so the failure names
      // the culprit.
      const Object& object = *survivor;
      FAIL() << TypeName(typeid(object)) << " is still alive";
    }
  }
}

}  // namespace
}  // namespace Quendry

/*
 * Checks how weak references and event listeners follow an object's life. One widget type serves
 * both: it registers itself under its second base class while it is being made, and its purged
 * flag decides what Destroyed() reports, so a test can mark it as gone while its memory lives on.
 */
#include "base/object.h"

#include <gtest/gtest.h>

#include "base/event.h"

namespace Base {
namespace {

struct IRole {
  virtual ~IRole() = default;
  virtual int Answer() const = 0;
};

struct Widget : Object, IRole {
  void Init(Weak<IRole>* registry) { *registry = this; }
  int Answer() const override { return 42; }
  bool Destroyed() const override { return purged; }
  void Count(int amount) { total += amount; }
  bool purged = false;
  int total = 0;
};

TEST(ObjectTest, ARoleRegisteredDuringInitFollowsTheObjectsLife) {
  Weak<IRole> role;
  auto widget = Make<Widget>(&role);
  EXPECT_EQ(role->Answer(), 42);
  EXPECT_TRUE(role.Lock().As<Widget>() == widget);

  // Purged but still owned: Lock() goes on returning the widget, while Live() heeds Destroyed().
  widget->purged = true;
  EXPECT_TRUE(role.Lock());
  EXPECT_FALSE(role.Live());

  widget.Reset();
  EXPECT_FALSE(role.Lock());
  EXPECT_THROW(role->Answer(), NullReference);
  EXPECT_THROW(widget->Answer(), NullReference);
}

TEST(EventTest, SkipsListenersThatWentAwayAndSurvivesItsOwnDeletion) {
  Weak<IRole> unused;
  const auto kept = Make<Widget>(&unused);
  const auto purged = Make<Widget>(&unused);
  const auto late = Make<Widget>(&unused);
  auto event = std::make_unique<Event<int>>();
  event->Add(kept.Get(), &Widget::Count);
  // Listeners run in the order in which they were added. This one purges its target just before
  // that target's turn, and the later reset deletes the event in the middle of its own call, so
  // the last listener must not be reached.
  event->Add([&](int) { purged->purged = true; });
  event->Add(purged.Get(), &Widget::Count);
  event->Add([&](int) { event.reset(); });
  event->Add(late.Get(), &Widget::Count);

  (*event)(3);
  EXPECT_EQ(kept->total, 3);
  EXPECT_EQ(purged->total, 0);
  EXPECT_EQ(late->total, 0);
}

}  // namespace
}  // namespace Base

/*
 * Builds small trees of blocks, groups and text and checks the sizes and positions that layout
 * gives them. Groups are laid out by a frame of the host or directly by RebuildLayout, whereas
 * anchored nodes must follow their parent without either.
 */
#include <gtest/gtest.h>

#include "engine/graphics/text_graphic.h"
#include "engine/layout/layout_group.h"
#include "support/headless_host.h"
#include "support/scene_parts.h"

namespace Engine {
namespace {

class LayoutTest : public testing::Test {
 protected:
  static Ref<Node> AddBlock(const Ref<Node>& parent, Vector2 preferredSize) {
    const Ref<Node> node = Make<Node>("block", parent);
    node->SetPreferredSize(preferredSize);
    return node;
  }
  static Ref<Node> AddGroup(const Ref<Node>& parent, Axis direction) {
    const Ref<Node> node = Make<Node>("group", parent);
    node->Add<LayoutGroup>(direction);
    return node;
  }

  Testing::HeadlessHost host;
};

TEST_F(LayoutTest, NestedGroupsFollowTheirChildren) {
  const Ref<Node> list = AddGroup(host.Root(), Axis::Vertical);
  list->SetFitsPreferredSize(true);
  const Ref<Node> heading = AddBlock(list, {50, 30});
  const Ref<Node> row = AddGroup(list, Axis::Horizontal);
  row->GetLayoutGroup()->SetPadding({10, 2, 6, 2});
  row->GetLayoutGroup()->SetSpacing(4);
  row->GetLayoutGroup()->SetAlignment(LayoutGroup::MiddleLeft);
  const Ref<Node> icon = AddBlock(row, {12, 12});
  const Ref<Node> label = AddBlock(row, {100, 20});
  host.Step();
  // Width is 10 + 12 + 4 + 100 + 6 = 132. The row is 2 + 20 + 2 = 24 high, and with the heading's
  // 30 that makes 54.
  EXPECT_EQ(list->SceneBounds(), (Box{0, 0, 132, 54}));
  // Centred beside the 20 high label: 30 + 2 + (20 - 12) / 2 = 36.
  EXPECT_EQ(icon->SceneBounds(), (Box{10, 36, 12, 12}));
  EXPECT_EQ(label->SceneBounds(), (Box{26, 32, 100, 20}));

  label->SetPreferredSize({200, 40});
  heading->SetActive(false);
  host.Step();
  // An inactive heading takes no room, which leaves the row alone: 2 + 40 + 2 = 44.
  EXPECT_EQ(list->SceneBounds(), (Box{0, 0, 232, 44}));

  icon->Destroy();
  // A destroyed node goes after the layout of its frame, so it takes a second frame to close the
  // gap. The spacing beside the icon goes too.
  host.Step(2);
  EXPECT_EQ(label->SceneBounds(), (Box{10, 2, 200, 40}));
}

TEST_F(LayoutTest, ATextWrapsInTheWidthThatIsLeftAndThenSetsTheHeight) {
  const Ref<Node> hidden = Make<Node>("hidden", host.Root());
  hidden->SetActive(false);
  const Ref<Node> row = AddGroup(hidden, Axis::Horizontal);
  row->SetFitsPreferredSize(true);
  const Ref<Node> icon = AddBlock(row, {20, 5});
  const Ref<TextGraphic> text = Make<Node>("text", row)->Add<TextGraphic>();
  text->SetStyle({.size = 20});
  text->SetText("wide words");
  const double natural = text->PreferredExtent(Axis::Horizontal);

  // Lays out the row at once, although it lies under an inactive node.
  row->RebuildLayout();
  EXPECT_EQ(row->GetSize(), (Vector2{20 + natural, 24}));

  // Ten units fewer than icon and text need side by side. The icon keeps its 20 and the text wraps
  // into two lines of 24.
  row->SetPreferredExtent(Axis::Horizontal, natural + 10);
  row->RebuildLayout();
  EXPECT_EQ(icon->GetSize().x, 20);
  EXPECT_EQ(row->GetSize().y, 48);

  row->SetPreferredExtent(Axis::Horizontal, 500);
  text->GetNode()->SetSiblingIndex(0);
  icon->SetActive(false);
  row->GetLayoutGroup()->SetExpandsChildren(Axis::Horizontal, true);
  row->RebuildLayout();
  EXPECT_NEAR(text->GetNode()->GetSize().x, 500, 1e-9);
}

TEST_F(LayoutTest, AnchorsFollowTheParentAtOnce) {
  const Ref<Node> box = Testing::AddNode(host.Root(), {0, 0, 100, 100});
  const Ref<Node> track = Make<Node>("track", box);
  const Ref<Node> handle = Make<Node>("handle");
  // Starting at the parent's right edge less 20, the track is 20 wide: 300 - 20 = 280.
  track->SetAnchors(Anchors{.min = {1, 0}, .margin = {.left = -20}});
  // Set before the handle has a parent, the anchors take effect once it gets one. Inside the track
  // it is 20 - 4 = 16 wide and 200 / 2 - 4 = 96 high.
  handle->SetAnchors(Anchors{.max = {1, 0.5}, .margin = {2, 2, 2, 2}});
  handle->SetParent(track);

  box->SetSize({300, 200});
  EXPECT_EQ(track->SceneBounds(), (Box{280, 0, 20, 200}));
  EXPECT_EQ(handle->SceneBounds(), (Box{282, 2, 16, 96}));
}

}  // namespace
}  // namespace Engine

/*
 * Exercises the option controls on one empty view: check boxes and radio buttons in a group box,
 * sliders, drop lists and tabs. Input goes in as taps, drags, wheel turns or switches, and the
 * results are read from the controls' state and from the commands they dispatch. Times steps the
 * app before it counts, and its counts run on until ForgetCommands clears them. Preferences change
 * only when the group is told to write them.
 */
#include <cmath>

#include "controls/dialogs/modal_dialog.h"
#include "controls/options/check_box.h"
#include "controls/options/drop_list.h"
#include "controls/options/group_box.h"
#include "controls/options/radio_button.h"
#include "controls/options/slider.h"
#include "controls/options/tab_control.h"
#include "controls/options_fixture.h"
#include "frame/scanning/scan_group.h"
#include "ui/text/text.h"

namespace Testing {
namespace {

class OptionsTest : public OnAView {
 protected:
  OptionsTest() { group->Place(100, 100); }

  // Made with no size of its own, so it grows with what is put into it.
  Ref<GroupBox> group = Make<GroupBox>(*view, Words("Options"), 0, 0);
};

TEST_F(OptionsTest, BoundItemsWriteTheirPreferencesOnlyWhenAsked) {
  const auto music = NewPreference<BoolPreference>("Music", false);
  const auto speed = NewPreference<LongPreference>("Speed", 2);
  const auto box = group->AddCheckBox(Words("Music"));
  // Binding to no preference must be harmless, and the box can still be bound afterwards.
  box->SetPreference(nullptr);
  box->SetPreference(music);
  // Each button stands for one value, given as text. The preference holds 2, so "Fast" starts out
  // selected.
  group->AddRadioButton(Words("Slow"))->PreferenceSet(speed, "1");
  group->AddRadioButton(Words("Fast"))->PreferenceSet(speed, "2");
  EXPECT_EQ(group->RadioPos()->GetText()->Text(), "Fast");
  EXPECT_FALSE(group->PreferenceChanged());
  app.SaveScreenshot("options-before");

  app.Tap("Music");
  app.Tap("Slow");
  app.SaveScreenshot("options-after");
  // The taps have changed only the controls. The group sees that they differ from the preferences,
  // which keep their old values until PreferenceUpdate.
  EXPECT_TRUE(group->PreferenceChanged());
  EXPECT_FALSE(music->Value());
  EXPECT_EQ(speed->Value(), 2);

  group->PreferenceUpdate();
  EXPECT_TRUE(music->Value());
  EXPECT_EQ(speed->Value(), 1);
  EXPECT_FALSE(group->PreferenceChanged());
}

TEST_F(OptionsTest, ARadioGroupReportsOnlyTheButtonThatComesOn) {
  const auto first = group->AddRadioButton(Words("First"));
  const auto second = group->AddRadioButton(Words("Second"));
  // Drops the commands from setting up, so that the counts below come from the two taps alone.
  ForgetCommands();
  app.Tap("Second");
  app.Tap("Second");
  EXPECT_FALSE(first->Selected());
  EXPECT_TRUE(second->Selected());
  // Going off is not reported, and neither is the second tap on a button that is already on.
  EXPECT_EQ(Times(first->SelectionCommand()), 0);
  EXPECT_EQ(Times(second->SelectionCommand()), 1);
  EXPECT_EQ(Times(group->ChildSelectedCommand()), 1);
}

TEST_F(OptionsTest, NestedItemsWorkOnlyWhileTheirParentIsOn) {
  const auto parent = Make<CheckBox>(*group, Words("Parent"), 300);
  const auto nested = parent->AddCheckBox(Words("Nested"));
  // A nested item is indented by the height of the parent's font and loses that much width.
  EXPECT_EQ(nested->GetMaxWidth(), 300 - parent->Font()->Height());
  // Lets the layout take effect before the place is read.
  app.Step();
  const Point place = nested->ActualBounds().Center();

  app.Tap(place);
  EXPECT_FALSE(nested->Selected());
  app.SaveScreenshot("options-nested-inactive");
  app.Tap("Parent");
  app.Tap(place);
  EXPECT_TRUE(nested->Selected());
  // The nested box lies within its parent's bounds, so a tap on it must not reach the parent and
  // switch it off again.
  EXPECT_TRUE(parent->Selected());
  EXPECT_TRUE(parent->ActualBounds().Contains(place));
}

TEST_F(OptionsTest, SwitchesSelectAnItemAndThenPassOverIt) {
  const auto box = group->AddCheckBox(Words("Music"));
  // "Other" comes first in the scan order, so the scan has to move on to reach the box.
  view->Scanning()->Add(group->AddCheckBox(Words("Other")));
  view->Scanning()->Add(box);
  app.UseSwitches(ScanType::DoubleSwitch);
  app.ScanTo(box);
  app.Step(20);
  app.SaveScreenshot("option-scanned");
  app.SelectWithSwitches(box);
  EXPECT_TRUE(box->Selected());
  EXPECT_FALSE(box->WantsToScan());
}

TEST_F(OptionsTest, AGroupBoxGrowsOnlyWhereItWasMadeTooSmall) {
  // An empty group is one and a half headers high, which gives the unit for the sizes expected
  // below.
  const double header = group->Height() / 1.5;
  const auto fixed = Make<GroupBox>(*view, Words("Options"), 500, 100);
  for (const auto& box : {group, fixed})
    box->AutoPlace(Make<NativeSprite>(*view, Size(600, 80)), 3);
  EXPECT_NEAR(group->Width(), 600 + header, 1e-6);
  // The 86 is the sprite's 80 plus twice the 3 that was passed to AutoPlace.
  EXPECT_NEAR(group->Height(), 86 + 1.5 * header, 1e-6);
  EXPECT_EQ(fixed->GetSize(), Size(500, 100));

  const auto tall = Make<NativeSprite>(*view, Size(10, 60));
  // The caption goes to the left of its control, 7 away and centred on it vertically.
  const auto label = group->AutoPlaceWithCaption(tall, Words("Label"), 7, 0);
  EXPECT_DOUBLE_EQ(label->Bounds().Center().Y, tall->Bounds().Center().Y);
  EXPECT_DOUBLE_EQ(tall->X(), label->Bounds().Right() + 7);
}

TEST_F(OptionsTest, ASliderReportsWholeValuesAsItIsDragged) {
  const auto slider = Make<Slider>(*group, Words("Volume"), 300);
  slider->SetMaxValue(100);
  slider->SetWholeValues(true);
  // Becomes 50 at once, so the next call changes nothing and only one command goes out.
  slider->SetValue(50.2);
  slider->SetValue(50);
  EXPECT_EQ(Times(slider->ValueChangedCommand()), 1);

  const Rect bounds = slider->ActualBounds();
  // Ends 50 beyond the right edge and far off the slider's height; the drag still counts and the
  // value stops at the maximum.
  app.Drag(bounds.Center(), Point(bounds.Right() + 50, 0));
  // The count still includes the one report from before the drag.
  EXPECT_GT(Times(slider->ValueChangedCommand()), 4);
  for (const CommandInfo& report : app.Dispatched(slider->ValueChangedCommand())) {
    const double value = report.Info().As<double>().value();
    EXPECT_EQ(value, std::trunc(value));
  }
  EXPECT_EQ(slider->Value(), 100);
  app.SaveScreenshot("slider");

  slider->SetVisible(false);
  EXPECT_FALSE(app.Shows("Volume"));
}

struct Pupil : Object {
  void Init(std::string text) { name = std::move(text); }
  std::string ToString() const { return name; }
  // Equality goes by name, so two pupils called Bea are equal without being the same object. The
  // other pupil must not be null.
  bool Equals(const Ref<Pupil>& other) const { return name == other->name; }

  std::string name;
};

using DropListTest = OnAView;

TEST_F(DropListTest, KeepsAValidSelectionAsEntriesComeAndGo) {
  const auto list = Make<DropList>(*view, 200, 0);
  EXPECT_EQ(list->Selection(), -1);
  EXPECT_FALSE(list->SelectionData());

  const auto bea = Make<Pupil>("Bea");
  list->Add("Ann");
  list->Add(bea);
  // The first entry is selected as it is added; the second leaves the selection alone.
  EXPECT_EQ(Times(list->SelectionCommand()), 1);

  const auto namesake = Make<Pupil>("Bea");
  // Removal looks for the very object, while selecting by data accepts an equal one and gives back
  // the list's own.
  EXPECT_FALSE(list->Remove(namesake));
  list->SetSelectionData(namesake);
  EXPECT_EQ(list->SelectionData().AsObject<Pupil>(), bea);

  EXPECT_TRUE(list->Remove(bea));
  // One each for Ann being added, Bea being selected, and Ann taking over when Bea is removed.
  EXPECT_EQ(Times(list->SelectionCommand()), 3);
  EXPECT_EQ(app.VisibleTexts(), std::vector<std::string>{"Ann"});

  list->SetSelection(-1);
  EXPECT_EQ(list->SelectionText(), "");
  EXPECT_FALSE(app.Shows("Ann"));
}

class DropListInDialog : public OnAView {
 protected:
  DropListInDialog() {
    for (int number = 1; number <= 30; ++number) list->Add(number);
    list->Place(50, 150);
    // Adding the numbers selected the first of them; that command must not count in the tests.
    ForgetCommands();
    app.Tap(list);
  }
  bool IsOpen() const { return list->GetDropdown()->IsOpen(); }

  Ref<ModalDialog> dialog = app.Show<ModalDialog>(Words("Title"), 400, 220);
  Ref<DropList> list = Make<DropList>(*dialog, 200, 250);
};

TEST_F(DropListInDialog, OpensOutsideTheDialogAndScrollsWithoutChoosing) {
  const Point below = app.Locate("6");
  EXPECT_FALSE(dialog->ActualBounds().Contains(below));
  // A drag that starts on an entry scrolls the list and must not choose the entry when it is
  // released.
  app.Drag(below, below - Point(0, 100));
  // Lets the scrolling run out before the list is looked at.
  app.AdvanceSeconds(3);
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(app.Shows("2"));
  app.SaveScreenshot("drop-list-open");

  // Far enough to bring the last entry into view, where it can be tapped.
  app.TurnWheel({below.X, below.Y}, {0, 99});
  app.Tap("30");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(list->SelectionText(), "30");
  EXPECT_EQ(Times(list->SelectionCommand()), 1);
  // A closed list must not go on holding the mouse, or other controls would get no input.
  EXPECT_EQ(app.GetWindow().CapturedMouse(), nullptr);
  app.SaveScreenshot("drop-list-closed");
}

TEST_F(DropListInDialog, ClosesForATapBesideItForANewDialogAndWithItsOwner) {
  app.Tap(Point(10, 10));
  EXPECT_FALSE(IsOpen());

  app.Tap(list);
  const auto above = app.Show<ModalDialog>(Words("Above"), 300, 200);
  EXPECT_FALSE(IsOpen());
  // The dialog below has to be on top again before its list can be tapped.
  above->Close();

  app.Tap(list);
  // Proves that the list is open, so that the absence of "2" at the end means it closed with its
  // dialog.
  EXPECT_TRUE(app.Shows("2"));
  dialog->Close();
  EXPECT_EQ(Times(list->SelectionCommand()), 0);
  EXPECT_FALSE(app.Shows("2"));
}

/// Notes every call in a log that all pages share.
struct Page : TabView {
  void Init(TabControl& tabs, std::string pageName, std::string* sharedLog) {
    // Has to come first, since the text below is made as a child of this view.
    TabView::Init(tabs);
    name = std::move(pageName);
    log = sharedLog;
    Make<Text>(*this, Words("Page " + name));
  }
  void OnSelected() override { *log += "+" + name; }
  void OnUnselected() override { *log += "-" + name; }
  // Only page B refuses, which shows where the asking stops.
  bool OnOk() override {
    *log += "?" + name;
    return name != "B";
  }

  std::string name;
  std::string* log = nullptr;
};

class TabsTest : public OnAView {
 protected:
  Ref<TabButton> Add(const std::string& name, const Ref<TabButton>& before = nullptr) {
    return tabs->AddTab(Words(name), Make<Page>(*tabs, name, &log), nullptr, before);
  }

  // The pages write to it through a plain pointer, so it is declared before the tabs and outlives
  // them.
  std::string log;
  Ref<TabControl> tabs = Make<TabControl>(*view, view->DefaultFont(), 700, 400);
};

TEST_F(TabsTest, ShowsOnlyThePageOfThePushedTab) {
  for (const char* name : {"A", "B", "C"}) Add(name);
  app.Settle();
  EXPECT_TRUE(app.Shows("Page A"));
  EXPECT_FALSE(app.Shows("Page C"));

  app.Click("C");
  app.Click("C");
  EXPECT_TRUE(app.Shows("Page C"));
  app.SaveScreenshot("tabs");
  EXPECT_FALSE(app.Shows("Page A"));
  tabs->SetSelectedPos(-1);
  EXPECT_EQ(tabs->Selected(), nullptr);
  EXPECT_FALSE(tabs->OnOk());
  // A is shown from the start without a call, and the second click on C adds nothing. Selecting -1
  // gives "-C". OnOk then asks C and B, and B's refusal ends it before A is asked.
  EXPECT_EQ(log, "+C-C?C?B");
}

TEST_F(TabsTest, InsertingShiftsTheLaterTabsAndAStrangerAppends) {
  const auto first = Add("A");
  const auto last = Add("C");
  const double slot = last->X();
  const auto inserted = Add("B", last);
  EXPECT_EQ(inserted->X(), slot);
  // The later tab moves by the width of the new one plus a gap of 1.
  EXPECT_EQ(last->X(), slot + inserted->Width() + 1);

  // Made on the same control but never added through AddTab, so it has no position to insert
  // before and does not appear among the tabs.
  const auto stranger = Make<TabButton>(*tabs, Words("X"), Make<Page>(*tabs, "X", &log));
  const auto appended = Add("D", stranger);
  EXPECT_EQ(tabs->GetTabs(), (std::vector{first, inserted, last, appended}));
  EXPECT_EQ(appended->X(), last->Bounds().Right() + 1);
}

}  // namespace
}  // namespace Testing

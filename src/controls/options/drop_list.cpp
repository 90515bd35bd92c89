/*
 * Builds a closed control and attaches an engine dropdown to its scene object. The dropdown holds
 * the entries, as DropListItem options, and the selected index, while the control has only a weak
 * reference to it. Once the dropdown is gone, the list therefore counts as empty and changes to it
 * do nothing. A new selection arrives in OnSelectionChanged, which recolours the closed text and
 * then queues the command on the owner. Update ties the open list to the window's keyboard and
 * mouse state.
 */
#include "controls/options/drop_list.h"

#include "controls/options/group_box.h"
#include "engine/scene/node.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "ui/text/text.h"
#include "ui/values/engine_values.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr int DropListZ = 1000;

Engine::DropdownStyle StyleFor(const FontDef& font, double listHeight) {
  Engine::DropdownStyle style;
  font.ApplyTo(style.text);
  style.textColor = ToNative(DropList::DefaultTextColor());
  style.rowHeight = font.Height() + DropList::ItemPadding.Height();
  style.listPadding = DropList::ContentPadding.Top;
  // A requested height below the style's preset one has no effect; only a larger one replaces it.
  style.maxListHeight = std::max(style.maxListHeight, listHeight);
  style.arrow = Embedded::GetEmbeddedImage("dropArrow.png");
  style.listFrame = Embedded::GetEmbeddedImage("dropBox.png");
  style.scrollTrack = Embedded::GetEmbeddedImage("box2.png");
  style.scrollHandle = Embedded::GetEmbeddedImage("box1.png");
  return style;
}

// Only an object that implements IDropListSavvyItem picks its colour. Texts, numbers and empty
// data get the default.
Color ColorOf(const DropListData& data) {
  const auto savvy = data.AsObject<IDropListSavvyItem>();
  return savvy ? savvy->GetForegroundColor() : DropList::DefaultTextColor();
}

}  // namespace

void DropList::DropListItem::Init(DropListData data, Color color) {
  // The text must be copied before `data` is moved from. From then on it is independent of Data,
  // so a rename changes Text alone.
  Text = data.ToString();
  Data = std::move(data);
  TextColor = color;
}

double DropList::GetHeight(const Ref<FontDef>& font) {
  return font->Height() + LabelPadding.Height();
}

void DropList::Init(View& owner, const Entries& data, double width, double height,
                    Ref<FontDef> font) {
  CaptionedControl::Init(owner, Embedded::GetEmbeddedSprite("dropBox.png")->CreateNative(),
                         std::move(font));
  // The parameter `font` has been moved from by now and may have been null, so the size and the
  // style both use Font().
  SetSize({width, GetHeight(Font())});
  Place(0, 0, DropListZ);
  SceneObject()->SetSelectable(true);

  const auto dropdown = Engine::Dropdown::AddTo(SceneObject(), StyleFor(*Font(), height));
  dropdown->ValueChanged.Add(this, [this](int) { OnSelectionChanged(); });
  _dropDown = dropdown;
  // The entries come last because Insert does nothing until _dropDown is set.
  SetData(data);
}

void DropList::Init(View& owner, double width, double height, Ref<FontDef> font) {
  DropList::Init(owner, Entries(), width, height, std::move(font));
}

void DropList::Init(View& owner, const Ref<TextResource>& caption, const Entries& data,
                    double width, double height, std::optional<double> captionSpacing) {
  DropList::Init(owner, data, width, height);
  if (caption) PlaceWithCaption(Make<Text>(owner, caption), captionSpacing);
}

void DropList::Init(GroupBox& owner, const Ref<TextResource>& caption, const Entries& data,
                    double width, double height) {
  DropList::Init(*owner.Owner(), data, width, height, owner.Font());
  PlaceInGroupBox(owner, caption);
}

void DropList::Init(GroupBox& owner, const Ref<TextResource>& caption, double width,
                    double height) {
  DropList::Init(owner, caption, Entries(), width, height);
}

void DropList::Insert(int pos, const DropListData& data) {
  const auto dropdown = GetDropdown();
  if (!dropdown) return;
  // The colour is worked out once, here, and kept in the item until Refresh asks again.
  dropdown->Insert(pos, Make<DropListItem>(data, ColorOf(data)));
  // The first entry is selected silently, and the next line then reports it, so that the command
  // is queued from one place.
  if (Count() == 1) dropdown->SetValueWithoutNotify(0);
  // The index stays put, so an entry inserted at the selected position becomes the selection. With
  // A, B, C and index 1 selected, inserting X at 1 makes X the selected entry in place of B, which
  // has to be reported although the index is the same.
  if (SelectedItem() && SelectionData().IsSame(data)) OnSelectionChanged();
}

// The first entry added becomes the selection and queues the command. Empty `data` just clears the
// list.
void DropList::SetData(const Entries& data) {
  Clear();
  for (const DropListData& entry : data) Add(entry);
}

bool DropList::Remove(const DropListData& data) {
  const int index = IndexOf(data, &DropListData::IsSame);
  if (index < 0) return false;
  // An index that was found proves that the dropdown is still there, so it needs no check.
  GetDropdown()->Remove(index);
  // Applies when the selected index no longer has an entry. Removing index 2 of three entries
  // leaves a count of 2, and min(1, 2) selects index 1, the new last one.
  if (Count() > 0 && !SelectedItem()) SetSelection(std::min(Count() - 1, index));
  // Another entry may have moved under an unchanged index, so the colour of the closed text is
  // looked up again.
  UpdateTextColor();
  return true;
}

void DropList::Clear() {
  if (const auto dropdown = GetDropdown()) dropdown->Clear();
}

void DropList::Refresh() {
  for (int index = 0; index < Count(); ++index) {
    DropListItem& item = *GetItem(index);
    if (item.Data.AsObject<IDropListSavvyItem>()) item.TextColor = ColorOf(item.Data);
  }
}

// Changes only what is shown. Data keeps its old text form, so Remove, Contains and
// SetSelectionData still go by the original data, while SelectionText gives the new text.
void DropList::RenameItem(int pos, std::string text) {
  const Ref<DropListItem> item = GetItem(pos);
  if (!item) return;
  item->Text = std::move(text);
  GetDropdown()->RefreshShownValue();
}

int DropList::Count() const {
  const auto dropdown = GetDropdown();
  return dropdown ? static_cast<int>(dropdown->Options().size()) : 0;
}

DropList::Entries DropList::GetData() const {
  Entries data;
  for (int index = 0; index < Count(); ++index) data.push_back(GetItem(index)->Data);
  return data;
}

Ref<DropList::DropListItem> DropList::GetItem(int index) const {
  // With the dropdown gone Count() is 0, so no index gets past this test to the dereference below.
  if (index < 0 || index >= Count()) return nullptr;
  return GetDropdown()->Options()[index].As<DropListItem>();
}

// The caller chooses the comparison: IsSame for identity, Equals to accept equal objects too. The
// first match wins among duplicates.
int DropList::IndexOf(const DropListData& data, Match matches) const {
  for (int index = 0; index < Count(); ++index) {
    if ((GetItem(index)->Data.*matches)(data)) return index;
  }
  return NoSelection;
}

int DropList::Selection() const {
  const auto dropdown = GetDropdown();
  return dropdown ? dropdown->Value() : NoSelection;
}

void DropList::SetSelection(int index) {
  if (const auto dropdown = GetDropdown()) dropdown->SetValue(index);
}

DropListData DropList::SelectionData() const {
  const Ref<DropListItem> item = SelectedItem();
  return item ? item->Data : DropListData();
}

void DropList::SetSelectionData(const DropListData& data) {
  const int index = IndexOf(data, &DropListData::Equals);
  if (index >= 0) SetSelection(index);
}

std::string DropList::SelectionText() const {
  const Ref<DropListItem> item = SelectedItem();
  return item ? item->Text : std::string();
}

void DropList::OnSelectionChanged() {
  UpdateTextColor();
  QueueOnOwner(_selectionCommand);
}

void DropList::SetActive(bool active) {
  CaptionedControl::SetActive(active);
  // Must be set before UpdateTextColor, which reads it.
  _enabled = active;
  UpdateTextColor();
  if (Label()) Label()->SetColor(TextColorFor(active));
}

void DropList::UpdateTextColor() {
  const Ref<DropListItem> item = SelectedItem();
  // An entry's own colour counts only while the control is enabled. A disabled control, or one
  // without a selection, takes the standard colour for its state.
  const Color color = _enabled && item ? item->TextColor : TextColorFor(_enabled);
  if (const auto dropdown = GetDropdown()) dropdown->Label().SetColor(ToNative(color));
}

void DropList::Update() {
  CaptionedControl::Update();
  const auto dropdown = GetDropdown();
  const Ref<Window> window = GetWindow();
  if (!dropdown || !window) return;

  // Closing comes before the test below, so a list that has lost the keyboard also gives up the
  // mouse in this same call.
  if (dropdown->IsOpen() && !window->CanViewAcceptKeydown(Owner())) dropdown->Close();
  if (dropdown->IsOpen()) {
    // The views under the open list must not take a drag in it for one of their own.
    window->CaptureMouse(this);
    SetRollover(false);
  } else {
    window->ReleaseMouseCapture(this);
  }
}

}  // namespace Quendry

/*
 * Builds a row in a fixed order: `Begin` sets data, level, height and layout, then icon and visual
 * are attached, and `Join` enters the finished row into its list. A row given a maker joins
 * without a visual and gets it when the list calls `MakeVisual`. Afterwards the row reports size
 * changes and taps to the list, which decides on selection and calls `SetSelected` for the
 * colours. Purging also goes through the list, so that descendants leave with their node.
 */
#include "controls/lists/scroll_list_item.h"

#include <algorithm>
#include <cmath>

#include "base/strings.h"
#include "base/unicode.h"
#include "controls/lists/scroll_list.h"
#include "controls/lists/scroll_list_tree_item.h"
#include "controls/option_mark.h"
#include "controls/same_payload.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/node.h"
#include "frame/window/window.h"
#include "ui/elements/sprite.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"
#include "ui/values/engine_values.h"

namespace Quendry {
namespace {

constexpr TimeSpan TapTimeLimit = TimeSpan::FromMilliseconds(500);
constexpr double TapDistanceLimit = 5;

Color UsualTextColor() {
  return LookAndFeel::Colors::TextAndCaptions::GetColor();
}

}  // namespace

// The node must still have its list, because the result is dereferenced. `List` is a plain
// reference and keeps nothing alive.
RowOwner::RowOwner(ScrollListTreeItem& node) : List(*node.List()), Node(&node) {}

double ScrollListItem::Indent() {
  return ScrollListTreeItem::IconWidth() + Spacing;
}

void ScrollListItem::Init(RowOwner owner, const Ref<TextResource>& text, Payload info) {
  ScrollListItem::Init(owner, nullptr, text, std::move(info));
}

void ScrollListItem::Init(RowOwner owner, const Ref<SpriteResource>& icon,
                          const Ref<TextResource>& text, Payload info) {
  const Ref<NativeSprite> visual = CreateVisual(owner.List, text);
  ScrollListItem::Init(owner, icon, visual, std::move(info));
}

void ScrollListItem::Init(RowOwner owner, const Ref<NativeSprite>& visual, Payload info) {
  ScrollListItem::Init(owner, nullptr, visual, std::move(info));
}

void ScrollListItem::Init(RowOwner owner, const Ref<SpriteResource>& icon,
                          const Ref<NativeSprite>& visual, Payload info) {
  // The visual may not be null: its height sets that of the row and limits the icon.
  Begin(owner, std::move(info), visual->Height());
  if (icon) AddIcon(icon, visual->Height());
  AddVisual(visual);
  Join(owner);
}

void ScrollListItem::Init(RowOwner owner, VisualMaker makeVisual, double visualHeight,
                          std::string display, Payload info) {
  Begin(owner, std::move(info), visualHeight);
  _makeVisual = std::move(makeVisual);
  _display = std::move(display);
  // Paints the background, which `AddVisual` does for the other rows.
  SetSelected(false);
  Join(owner);
}

void ScrollListItem::Begin(RowOwner owner, Payload info, double visualHeight) {
  NativeSprite::Init(*owner.List.Owner(), CreateImage());
  SceneObject()->SetConfinedVertically(true);
  _info = std::move(info);
  // List and level must be set before the steps below: `FontIsEmoji` asks the list for its font,
  // and `AddLayout` indents by the level. A row under a node of level 1 gets level 2.
  _list = &owner.List;
  _parentItem = owner.Node;
  if (owner.Node) _treeLevel = owner.Node->TreeLevel() + 1;
  if (FontIsEmoji()) _selectedBackColor = Colors::Yellow;
  SetHeight(visualHeight + RowPadding.Height());
  AddLayout();
}

void ScrollListItem::AddVisual(const Ref<NativeSprite>& visual) {
  _visual = visual;
  visual->SetParent(SceneObject(), /*useContentSizeFitter=*/false);
  visual->SetIgnoreMouse(true);
  // A row can be coloured or selected before its visual exists, so both are applied again here.
  if (_foreground) visual->SetColor(*_foreground);
  SetSelected(_selected);
}

void ScrollListItem::Join(RowOwner owner) {
  if (owner.Node) {
    owner.List.AddChild(*owner.Node, this);
    // Keeps a row under a collapsed node hidden until the list's next update, which also takes the
    // nodes further up into account.
    SetActive(owner.Node->IsDown());
  } else {
    owner.List.Add(this);
  }
}

void ScrollListItem::MakeVisual() {
  if (_visual || !_makeVisual || Destroyed()) return;
  // The maker is taken out before it is called, so it runs at most once, even if it leads back
  // here, and what it captured is freed. The real height then replaces the estimate.
  const Ref<NativeSprite> visual = std::exchange(_makeVisual, {})();
  SetHeight(visual->Height() + RowPadding.Height());
  AddVisual(visual);
}

Ref<Text> ScrollListItem::CreateVisual(ScrollList& list, const Ref<TextResource>& text) {
  return Make<Text>(*list.Owner(), text, list.Font(), UsualTextColor());
}

void ScrollListItem::AddLayout() {
  // A node's arrow takes the last indent, so that all texts of a level line up.
  const bool isNode = dynamic_cast<ScrollListTreeItem*>(this) != nullptr;
  Padding padding = RowPadding;
  // At level 2 a plain row is indented by `2 * Indent()` and a node by one `Indent()`. The cast
  // relies on the object being fully constructed, which is why this belongs to `Init` and not to a
  // constructor.
  padding.Left += Indent() * (isNode ? _treeLevel - 1 : _treeLevel);

  const auto layout = SceneObject()->Add<Engine::LayoutGroup>(Engine::Axis::Horizontal);
  layout->SetSpacing(Spacing);
  layout->SetAlignment(Engine::LayoutGroup::MiddleLeft);
  layout->SetPadding(ToNative(padding));
}

void ScrollListItem::AddIcon(const Ref<SpriteResource>& icon, double maxHeight) {
  const Ref<Sprite> sprite = MakeOptionMark(*Owner(), icon, maxHeight);
  sprite->SetParent(SceneObject(), /*useContentSizeFitter=*/false);
  _iconImage = sprite->NativeImage();
}

Ref<TextResource> ScrollListItem::GetText() const {
  const auto text = _visual.As<Text>();
  return text ? text->Value() : nullptr;
}

void ScrollListItem::SetText(const Ref<TextResource>& text) {
  if (const auto visual = _visual.As<Text>()) visual->SetValue(text);
}

// An empty `_display` counts as not set. Then the text decides, then the visual's name; a row
// without a visual gives an empty string.
std::string ScrollListItem::Display() const {
  if (!_display.empty()) return _display;
  if (const Ref<TextResource> text = GetText()) return text->Text();
  return _visual ? _visual->Name() : "";
}

// Only the sign counts. No language rules apply: "b" comes after "A", but "Ä" (196) comes after
// "Z" (90).
int ScrollListItem::CompareTo(const std::string& other) const {
  return ToUtf16(ToUpper(Display())).compare(ToUtf16(ToUpper(other)));
}

// This is also false when something above the row is hidden. The list therefore measures with
// `ActiveSelf`, which tells only the row's own state.
bool ScrollListItem::Active() const {
  return SceneObject()->ActiveInHierarchy();
}

double ScrollListItem::PreferredWidth() const {
  const Engine::LayoutGroup* layout = SceneObject()->GetLayoutGroup();
  return layout ? layout->PreferredExtent(Engine::Axis::Horizontal) : 0;
}

// The setters below call this with the unchanged state to repaint the row. A foreground of its own
// or an emoji font keeps the visual's colour out of it.
void ScrollListItem::SetSelected(bool selected) {
  _selected = selected;
  SetBackColor(selected ? _selectedBackColor : _unselectedBackColor);
  if (_visual && !_foreground && !FontIsEmoji()) {
    _visual->SetColor(selected ? Colors::White : UsualTextColor());
  }
}

bool ScrollListItem::FontIsEmoji() const {
  const Ref<ScrollList> list = List();
  return list && list->Font() && list->Font()->IsEmoji();
}

void ScrollListItem::SetSelectedBackColor(Color color) {
  _selectedBackColor = FontIsEmoji() ? Colors::Yellow : color;
  SetSelected(_selected);
}

void ScrollListItem::SetUnselectedBackColor(Color color) {
  _unselectedBackColor = color;
  SetSelected(_selected);
}

void ScrollListItem::SetIconColor(Color color) {
  if (_iconImage) _iconImage->SetColor(ToNative(color));
}

void ScrollListItem::SetForeground(std::optional<Color> color) {
  // An emoji list knows one foreground only. Selection leaves its colour alone either way.
  _foreground = FontIsEmoji() ? Colors::White : color;
  if (_visual && _foreground) _visual->SetColor(*_foreground);
  // With no foreground left, this brings back the usual colours.
  SetSelected(_selected);
}

void ScrollListItem::Purge() {
  // The list takes the row out with its descendants and purges them, which calls this method again
  // for the row. That inner call is no longer listed and goes on to the base purge; the outer one
  // then finds the row destroyed and stops.
  if (const Ref<ScrollList> list = List()) list->Remove(this, /*dispose=*/true);
  if (!Destroyed()) NativeSprite::Purge();
}

void ScrollListItem::OnDestroy() {
  // Frees the caller's data and the maker's captures even while someone still holds the row.
  _info = {};
  _makeVisual = {};
  NativeSprite::OnDestroy();
}

void ScrollListItem::OnBoundsChanged() {
  NativeSprite::OnBoundsChanged();
  // A new height shifts the rows below and can show or hide the scroll bar.
  if (const Ref<ScrollList> list = List()) list->UpdateContent();
}

void ScrollListItem::OnMouseDown(Point mouse, int clicks) {
  NativeSprite::OnMouseDown(mouse, clicks);
  _mouseDownPos = mouse;
  _mouseDownTime = Window::Now();
}

void ScrollListItem::OnMouseUp(Point mouse) {
  NativeSprite::OnMouseUp(mouse);
  // A release without a press is ignored. A press of 499 ms that moved by (4, 4) is a tap; one of
  // 500 ms, or moved by (5, 0), is not.
  if (!_mouseDownTime || Window::Now() - *_mouseDownTime >= TapTimeLimit) return;
  const Point moved = mouse - _mouseDownPos;
  if (std::abs(moved.X) >= TapDistanceLimit || std::abs(moved.Y) >= TapDistanceLimit) return;

  // One press gives one tap at most.
  _mouseDownTime.reset();
  if (const Ref<ScrollList> list = _list.Live(); list && _isListed) list->OnClickItem(this);
}

namespace RowSearch {
namespace {

template <class Predicate>
Ref<ScrollListItem> First(const Rows& rows, Predicate matches) {
  const auto found = std::ranges::find_if(rows, matches);
  return found == rows.end() ? nullptr : *found;
}

}  // namespace

Ref<ScrollListItem> ByText(const Rows& rows, const std::string& text) {
  return First(rows, [&](const auto& row) { return row->Display() == text; });
}

Ref<ScrollListItem> ByText(const Rows& rows, const Ref<TextResource>& text) {
  // Compares the resources themselves, not their words. Null finds the first row without a text,
  // which may be one whose visual is still to be made.
  return First(rows, [&](const auto& row) { return row->GetText() == text; });
}

Ref<ScrollListItem> ByInfo(const Rows& rows, const Payload& info) {
  return First(rows, [&](const auto& row) { return IsSamePayload(row->Info(), info); });
}

// Compares addresses, so a null row gives -1. `ScrollList::Remove` relies on that when nothing is
// selected.
int IndexOf(const Rows& rows, const ScrollListItem* row) {
  const auto found = std::ranges::find(rows, row, &Ref<ScrollListItem>::Get);
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

}  // namespace RowSearch
}  // namespace Quendry

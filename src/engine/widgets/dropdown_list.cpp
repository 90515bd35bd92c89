/*
 * Builds the node tree of an open drop-down: a blocker over the whole screen, and above it a frame
 * with a scroll view that holds one row for each option. The size that the rows need is measured
 * first, then `ListBounds` fits it to the room around the control. Blocker and rows share the
 * `Choice` component, which reports back to the drop-down through a weak reference. The tree is
 * not kept here; the caller gets its outermost node and has to destroy it.
 */
#include "engine/widgets/dropdown_list.h"

#include "engine/graphics/image_graphic.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/scroll_view.h"

namespace Engine {
namespace {

constexpr Rgba SelectedColor{204, 226, 247, 255};
constexpr Rgba HoverColor{232, 236, 240, 255};
constexpr double FrameWidth = 2;

/// An area whose tap closes the list: a row, which also selects its option, or the surroundings.
class Choice final : public Component, public IPressHandler, public IHoverHandler {
 public:
  // `index` is empty for the blocker, which closes the list without selecting.
  void Init(Dropdown& dropdown, std::optional<int> index) {
    _dropdown = &dropdown;
    _index = index;
  }

  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerUp(const PointerEvent& event) override {
    const auto dropdown = _dropdown.Live();
    if (!dropdown || !event.overPressed || event.dragging) return;
    // Closing comes before selecting, so a handler of `ValueChanged` finds the list closed.
    dropdown->Close();
    if (_index) dropdown->SetValue(*_index);
  }
  void OnPointerEnter(const PointerEvent&) override { Paint(true); }
  void OnPointerExit(const PointerEvent&) override { Paint(false); }
  void OnEnable() override { Paint(false); }

 private:
  void Paint(bool hovered) {
    const auto dropdown = _dropdown.Live();
    Rgba color = _index && hovered ? HoverColor : Rgba::Clear();
    // An empty `_index` equals no value, not even `NoValue`, so the blocker stays clear. For a
    // row, being selected wins over being hovered.
    if (dropdown && _index == dropdown->Value()) color = SelectedColor;
    GetNode()->GetGraphic()->SetColor(color);
  }

  Weak<Dropdown> _dropdown;
  std::optional<int> _index;
};

Ref<Node> AddChoice(std::string name, const Ref<Node>& parent, Dropdown& dropdown,
                    std::optional<int> index) {
  auto node = Make<Node>(std::move(name), parent);
  // The graphic is added before `Choice`, which paints it as soon as it is enabled.
  node->Add<ImageGraphic>();
  node->Add<Choice>(dropdown, index);
  return node;
}

// With a padding of 3 and rows of 20, row 2 starts at 43. Passing the number of rows gives the
// bottom edge of the last one.
double RowTop(const DropdownStyle& style, int index) {
  return style.listPadding + index * style.rowHeight;
}

/// The size that shows every option whole.
Vector2 RowsSize(const Dropdown& dropdown) {
  const DropdownStyle& style = dropdown.Style();
  double widest = 0;
  for (const auto& option : dropdown.Options()) {
    widest = std::max(widest, LayOutText(option->Text, style.text)->Width());
  }
  const int count = static_cast<int>(dropdown.Options().size());
  return {widest + 2 * Dropdown::TextIndent, RowTop(style, count) + style.listPadding};
}

// Places the list below the control if it fits there or if there is at least as much room as
// above. With 150 wanted, 100 below and 300 above, it goes above at full height; with only 80
// above, it goes below and is cut to 100.
Box ListBounds(const Box& control, Vector2 rows, double maxHeight, const Box& screen) {
  const double roomBelow = screen.Bottom() - control.Bottom();
  const double roomAbove = control.y - screen.y;
  const double wanted = std::min(rows.y + 2 * FrameWidth, maxHeight);
  const bool below = wanted <= roomBelow || roomBelow >= roomAbove;
  const double height = std::min(wanted, below ? roomBelow : roomAbove);

  // A list that is cut in height needs a scroll bar, and is made wider by it so that the longest
  // text still fits.
  const double bar = height < rows.y + 2 * FrameWidth ? ScrollView::DefaultBarSize : 0;
  const double width =
      std::min(std::max(control.width, rows.x + bar + 2 * FrameWidth), screen.width);
  // A list that would pass the right edge moves left, but never beyond the left edge of the
  // screen.
  const double x = std::max(screen.x, std::min(control.x, screen.Right() - width));
  return {x, below ? control.Bottom() : control.y - height, width, height};
}

Ref<Node> MakeRows(Dropdown& dropdown, Vector2 size) {
  const DropdownStyle& style = dropdown.Style();
  auto content = Make<Node>("Content");
  content->SetSize(size);
  int index = 0;
  for (const auto& option : dropdown.Options()) {
    const Ref<Node> row = AddChoice("Item", content, dropdown, index);
    // The index is raised only here, after `AddChoice` has used it for the same row.
    row->SetPosition({0, RowTop(style, index++)});
    row->SetSize({size.x, style.rowHeight});
    AddDropdownText(row, style)->SetText(option->Text);
  }
  return content;
}

}  // namespace

Ref<TextGraphic> AddDropdownText(const Ref<Node>& parent, const DropdownStyle& style) {
  const auto node = Make<Node>("Label", parent);
  node->SetAnchors(Anchors{.margin = {.left = Dropdown::TextIndent}});
  auto text = node->Add<TextGraphic>();
  text->SetStyle(style.text);
  text->SetColor(style.textColor);
  text->SetWraps(false);
  return text;
}

Ref<Node> MakeDropdownList(Dropdown& dropdown) {
  const Scene& scene = Scene::Current();
  const DropdownStyle& style = dropdown.Style();
  const Box screen = scene.CanvasBounds();
  const Vector2 rows = RowsSize(dropdown);
  const Box bounds =
      ListBounds(dropdown.GetNode()->SceneBounds(), rows, style.maxListHeight, screen);

  // Being a child of the scene's root keeps the list out of any clipping around the control.
  auto overlay = Make<Node>("Dropdown List", scene.Root());
  // Later siblings lie on top, so the blocker has to be made before the frame, or it would take
  // the taps meant for the rows.
  const Ref<Node> blocker = AddChoice("Blocker", overlay, dropdown, std::nullopt);
  blocker->SetPosition(screen.Origin());
  blocker->SetSize(screen.Size());

  const auto frame = Make<Node>("Frame", overlay);
  frame->Add<ImageGraphic>(style.listFrame);
  frame->SetPosition(bounds.Origin());
  frame->SetSize(bounds.Size());

  const auto inside = Make<Node>("List", frame);
  inside->SetAnchors(Anchors{.margin = {FrameWidth, FrameWidth, FrameWidth, FrameWidth}});
  const Ref<ScrollView> view = ScrollView::AddTo(inside);
  view->SetScrolls(Axis::Horizontal, false);
  view->SetMovementType(MovementType::Clamped);
  view->Bar(Axis::Vertical).Track().SetTexture(style.scrollTrack);
  view->Bar(Axis::Vertical).Handle().SetTexture(style.scrollHandle);
  view->SetContent(MakeRows(dropdown, {inside->GetSize().x, rows.y}));
  // Centres the selected row: with padding 3, rows of 20 and a height of 150, row 10 starts at 203
  // and gives offset 138. `SetOffset` clamps the result, so early rows and `NoValue` show the top.
  // It must follow `SetContent`, which resets the offset.
  view->SetOffset({0, RowTop(style, dropdown.Value()) - (bounds.height - style.rowHeight) / 2});
  return overlay;
}

}  // namespace Engine

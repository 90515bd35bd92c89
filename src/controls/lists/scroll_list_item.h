#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "resources/text_resource.h"
#include "ui/elements/native_sprite.h"

namespace Quendry {

class ScrollList;
class ScrollListTreeItem;

/// Where a new row goes: at the top level of a list, or under a node.
struct RowOwner {
  RowOwner(ScrollList& list) : List(list) {}
  RowOwner(ScrollListTreeItem& node);

  ScrollList& List;
  ScrollListTreeItem* Node = nullptr;
};

/// A row of a `ScrollList`: an optional icon and a visual, usually a text, with the caller's data.
/// It joins its list when it is made and leaves it when it is purged.
class ScrollListItem : public NativeSprite {
 public:
  static constexpr int MinimumTreeLevel = 1;
  /// Between icon and visual.
  static constexpr double Spacing = 4;
  static constexpr Padding RowPadding{4, 2};
  /// Per tree level.
  static double Indent();

  /// The icon may be empty; one that is taller than the visual is scaled down.
  void Init(RowOwner owner, const Ref<TextResource>& text, Payload info = {});
  void Init(RowOwner owner, const Ref<SpriteResource>& icon, const Ref<TextResource>& text,
            Payload info);
  void Init(RowOwner owner, const Ref<NativeSprite>& visual, Payload info = {});
  void Init(RowOwner owner, const Ref<SpriteResource>& icon, const Ref<NativeSprite>& visual,
            Payload info);
  /// A row whose visual is made only when the row first comes near the view of its list, so that
  /// a long list costs little more than the rows that it shows. Until then the row is as high as a
  /// visual of `visualHeight`, shows its background only, and is sorted and found by `display`.
  using VisualMaker = std::function<Ref<NativeSprite>()>;
  void Init(RowOwner owner, VisualMaker makeVisual, double visualHeight, std::string display,
            Payload info);
  static Ref<Text> CreateVisual(ScrollList& list, const Ref<TextResource>& text);

  const Payload& Info() const { return _info; }
  void SetInfo(Payload info) { _info = std::move(info); }
  Ref<ScrollList> List() const { return _list.Lock(); }
  /// Empty for a top row.
  Ref<ScrollListTreeItem> ParentItem() const { return _parentItem.Lock(); }
  int TreeLevel() const { return _treeLevel; }
  /// Empty while it is still to be made.
  const Ref<NativeSprite>& Visual() const { return _visual; }
  /// Makes the visual of a row that was made without one. Does nothing for any other.
  void MakeVisual();
  /// Empty without an icon.
  const Ref<Engine::ImageGraphic>& IconImage() const { return _iconImage; }

  /// Empty, and not to be set, when the visual is no text.
  Ref<TextResource> GetText() const;
  void SetText(const Ref<TextResource>& text);
  /// What it is sorted and found by: the text, unless another has been set.
  std::string Display() const;
  void SetDisplay(std::string display) { _display = std::move(display); }
  std::string ToString() const { return Display(); }
  /// By code units, whatever the case.
  virtual int CompareTo(const ScrollListItem& other) const { return CompareTo(other.Display()); }
  int CompareTo(const std::string& other) const;

  /// False under a collapsed node, where it is hidden and takes no room.
  bool Active() const;
  void SetActive(bool active) { SetSceneObjectActive(active); }
  /// The width of all that it shows.
  double PreferredWidth() const;

  /// Only the look: select a row through its list.
  virtual bool Selected() const { return _selected; }
  virtual void SetSelected(bool selected);
  /// Such a list keeps the glyphs' own colours, and always selects in yellow.
  bool FontIsEmoji() const;
  void SetSelectedBackColor(Color color);
  void SetUnselectedBackColor(Color color);
  void SetIconColor(Color color);
  /// The visual's colour, selected or not; none for the usual ones.
  void SetForeground(std::optional<Color> color);

  void Purge() override;
  void OnDestroy() override;
  void OnBoundsChanged() override;
  /// Only a short press that hardly moves is a tap, so dragging the list selects nothing.
  void OnMouseDown(Point mouse, int clicks) override;
  void OnMouseUp(Point mouse) override;

 private:
  friend class ScrollList;

  /// The part of each `Init` that comes before the visual.
  void Begin(RowOwner owner, Payload info, double visualHeight);
  void AddVisual(const Ref<NativeSprite>& visual);
  /// The part of each `Init` that comes after the visual.
  void Join(RowOwner owner);
  void AddLayout();
  void AddIcon(const Ref<SpriteResource>& icon, double maxHeight);

  Weak<ScrollList> _list;
  Weak<ScrollListTreeItem> _parentItem;
  Ref<NativeSprite> _visual;
  VisualMaker _makeVisual;
  Ref<Engine::ImageGraphic> _iconImage;
  Payload _info;
  std::string _display;
  std::optional<Color> _foreground;
  Color _selectedBackColor = Colors::Blue;
  Color _unselectedBackColor = Colors::White;
  Point _mouseDownPos = Point::Empty;
  std::optional<TimeSpan> _mouseDownTime;
  int _treeLevel = MinimumTreeLevel;
  bool _selected = false;
  /// Kept by the list, so that a row that it has let go does not make it search.
  bool _isListed = false;
};

/// The first of the rows with that `Display`, that very text resource, or that very info.
namespace RowSearch {

using Rows = std::vector<Ref<ScrollListItem>>;

Ref<ScrollListItem> ByText(const Rows& rows, const std::string& text);
Ref<ScrollListItem> ByText(const Rows& rows, const Ref<TextResource>& text);
Ref<ScrollListItem> ByInfo(const Rows& rows, const Payload& info);
/// -1 when it is not among them.
int IndexOf(const Rows& rows, const ScrollListItem* row);

}  // namespace RowSearch
}  // namespace Quendry

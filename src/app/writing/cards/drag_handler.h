#pragma once

#include <map>
#include <vector>

#include "base/object.h"
#include "frame/events/command_info.h"
#include "ui/values/geometry.h"

namespace Quendry {
class View;
}

namespace Vesk {

class DragBox;
class DragCard;

/// Knows which card lies in which box, and moves the cards. A box holds one card at most. Points
/// are in the coordinates of the view, on which the commands are queued.
class DragHandler : public Object {
 public:
  void Init(View& view);

  Ref<View> GetView() const { return _view.Lock(); }
  /// Comes after a drop that filled or emptied a box.
  const CommandInfo& DropCommand() const { return _dropCommand; }
  /// Comes with a card each time that it is selected.
  const CommandInfo& SelectionCommand() const { return _selectionCommand; }

  /// In the order of their making, in which they add themselves.
  const std::vector<Ref<DragCard>>& Cards() const { return _cards; }
  const std::vector<Ref<DragBox>>& Targets() const { return _targets; }
  void Add(const Ref<DragCard>& card) { _cards.push_back(card); }
  void Add(const Ref<DragBox>& box) { _targets.push_back(box); }
  /// Purges every card and box.
  void Clear();

  /// Each may be empty.
  Ref<DragCard> SelectedCard() const;
  void SetSelectedCard(const Ref<DragCard>& card);
  Ref<DragCard> CardIn(const Ref<DragBox>& box) const;
  Ref<DragBox> FindDrop(const Ref<DragCard>& card) const;
  /// The box at the point, or else the only one that the card touches.
  Ref<DragBox> FindDropTarget(const DragCard& card, Point point) const;

  /// Whether every card lies in some box.
  bool IsComplete() const { return _drops.size() == _cards.size(); }

  /// Puts the card into that box, whose earlier card goes home; without a box it goes home itself.
  void OnDrop(const Ref<DragCard>& card, Point point);
  /// Sends home the cards that lie in a wrong box. True when there were none.
  bool Validate();

 private:
  Weak<View> _view;
  CommandInfo _dropCommand = CommandInfo::New();
  CommandInfo _selectionCommand = CommandInfo::New();
  std::vector<Ref<DragCard>> _cards;
  std::vector<Ref<DragBox>> _targets;
  /// By the id of the box.
  std::map<int, Ref<DragCard>> _drops;
};

}  // namespace Vesk

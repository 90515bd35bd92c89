#pragma once

#include <vector>

#include "app/writing/cards/drag_object.h"
#include "talkingbook/text/talking_segment.h"
#include "ui/widgets/drag_manager.h"

namespace Vesk {

/// Carries some words of a sentence. It is dragged, or selected by a tap or a switch; it is scanned
/// only while no card is selected.
class DragCard : public DragObject, public IDragTarget {
 public:
  static constexpr double CardWidth = 200;

  /// Takes the words onto itself, shrunk when they are too long.
  void Init(DragHandler& handler, std::vector<Ref<TalkingSegment>> words, int id);

  const std::vector<Ref<TalkingSegment>>& TextList() const { return _textList; }
  /// The words, joined with blanks.
  std::string ToString() const;
  /// Where the narration has its words.
  TimeCode TimeCodeAll() const;

  /// Where it lies while it is in no box.
  Point HomeLocation() const { return _homeLocation; }
  /// Also puts it there.
  void SetHomeLocation(double x, double y, int z);
  void MoveHome();

  bool Selected() const { return _selected; }
  /// Only changes its frame: see `DragHandler::SetSelectedCard`.
  void SetSelected(bool selected);

  void OnMouseUp(Point mouse) override;
  bool WantsToScan() const override;
  void ScanSelect() override;

  void OnBeginDrag(Point point) override;
  void OnDrag(Point point) override;
  void OnEndDrag(Point point) override;

 private:
  void PlaceWords();

  std::vector<Ref<TalkingSegment>> _textList;
  Point _homeLocation;
  /// Where the pointer and the card were when the drag began.
  Point _drag;
  Point _start;
  bool _selected = false;
};

}  // namespace Vesk

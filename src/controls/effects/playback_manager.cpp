/*
 * Steps through rows by queued commands instead of a loop. `Play` builds a walk and queues its
 * first step; `Advance` moves to the next row, selects it and plays its recording, and the sound's
 * finish command is the step after that. Replacing or dropping `_walk` cancels the chain, because
 * a step still in the queue then carries a walk that is no longer current. `Init` registers for
 * commands and `Purge` takes that back.
 */
#include "controls/effects/playback_manager.h"

#include "controls/lists/scroll_list.h"
#include "controls/lists/scroll_list_tree_item.h"
#include "data/store/xml_data_repository.h"
#include "data/tree/result_sound.h"
#include "data/tree/results.h"
#include "frame/events/event_manager.h"
#include "frame/window/window.h"
#include "resources/media/sound.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

Ref<ResultSound> RecordingOf(const Ref<ScrollListItem>& row) {
  return row ? row->Info().AsObject<ResultSound>() : nullptr;
}

bool HasSameAnswer(const ScrollListItem& row, const Ref<ScrollListItem>& other) {
  const auto item = row.Info().AsObject<ResultItem>();
  const auto otherItem = other ? other->Info().AsObject<ResultItem>() : nullptr;
  return item && otherItem && item->ToString() == otherItem->ToString();
}

}  // namespace

const CommandInfo& PlaybackManager::NextSound() {
  static const CommandInfo command = CommandInfo::New();
  return command;
}

Ref<ScrollListItem> PlaybackManager::Walk::Current() const {
  // Null before the first step, after the last row, and for a row that no longer exists.
  return Position >= 0 && Position < std::ssize(Rows) ? Rows[Position].Live() : nullptr;
}

void PlaybackManager::Init(View& view) {
  _owner = &view;
  view.GetWindow()->GetEventManager()->AddLink(this);
}

void PlaybackManager::SetOwner(const Ref<View>& owner) {
  _owner = owner;
}

void PlaybackManager::SetComparison(const Ref<ScrollListItem>& node) {
  _comparison = node;
}

void PlaybackManager::Play(const Ref<ScrollListItem>& row) {
  const Ref<View> owner = Owner();
  if (!row || !owner) return;
  // A walk that has run out has no current row, so playing its last row again builds a new walk.
  if (_walk && _walk->Current() == row) {
    Play(RecordingOf(row));
    return;
  }

  Stop();
  _walk = Make<Walk>();
  _walk->Manager = this;
  const auto node = row.As<ScrollListTreeItem>();
  if (RecordingOf(row)) {
    AddPlayback(row);
  } else if (node && node->Info().AsObject<Results>()) {
    // Children without a recording are added too; their step finds nothing to play and moves on.
    for (const Ref<ScrollListItem>& child : node->Children()) AddPlayback(child);
  }
  // The position starts at -1, so this first step brings it to row 0. For a row with nothing to
  // play the walk is empty and ends there.
  owner->QueueCommand(NextStep());
}

void PlaybackManager::PlayAll(const Ref<ScrollListItem>& row) {
  if (RecordingOf(row)) Play(Ref<ScrollListItem>(row->ParentItem()));
}

void PlaybackManager::AddPlayback(const Ref<ScrollListItem>& row) {
  _walk->Rows.emplace_back(row);
  // Puts the match right behind its row: A and B with matches a and b play as A, a, B, b.
  if (const Ref<ScrollListItem> match = GetComparison(row)) _walk->Rows.emplace_back(match);
}

Ref<ScrollListItem> PlaybackManager::GetComparison(const Ref<ScrollListItem>& row) const {
  const auto record = Comparison().As<ScrollListTreeItem>();
  // A record in the row's own list is not compared with.
  if (!record || record->List() == row->List()) return nullptr;

  if (const auto parent = row->ParentItem()) {
    // The same place is tried first because texts can repeat: in a record of 7, 9, 7 the third row
    // should meet the third child, not the first.
    const Ref<ScrollListItem> samePlace = record->ChildAt(parent->IndexOf(row));
    if (HasSameAnswer(*row, samePlace)) return samePlace;
  }
  for (const Ref<ScrollListItem>& child : record->Children()) {
    if (HasSameAnswer(*row, child)) return child;
  }
  return nullptr;
}

void PlaybackManager::Play(const Ref<ResultSound>& recording) {
  PurgeSound();
  const Ref<View> owner = Owner();
  if (!owner) return;
  const Ref<Sound> sound =
      recording ? XmlDataRepository::LoadSound(*owner, recording->FileIdentifier()) : nullptr;
  if (!sound) {
    // Skips to the next row. Queuing the step rather than calling it keeps a long run of silent
    // rows from nesting calls.
    owner->QueueCommand(NextStep());
    return;
  }
  _sound = sound;
  sound->SetFinishCommand(NextStep());
  sound->Play();
}

void PlaybackManager::Stop() {
  PurgeSound();
  _walk.Reset();
}

bool PlaybackManager::HandleCommand(const CommandInfo& command) {
  if (command != NextSound()) return false;
  const auto walk = command.Info().AsObject<Walk>();
  // The command is shared by all managers, so the walk it carries tells whose step it is. An
  // outdated step of this manager still counts as handled but does nothing.
  if (!walk || walk->Manager != this) return false;
  if (walk == _walk) Advance();
  return true;
}

CommandInfo PlaybackManager::NextStep() const {
  return _walk ? NextSound().SubCommand(_walk) : nullptr;
}

void PlaybackManager::Advance() {
  ++_walk->Position;
  const Ref<ScrollListItem> row = _walk->Current();
  // Queues nothing more, which ends the chain, be it past the last row or at a row that is gone.
  if (!row) return;
  if (const Ref<ScrollList> list = row->List()) {
    list->SetSelectedItem(row);
    list->EnsureItemVisible(row);
  }
  Play(RecordingOf(row));
}

void PlaybackManager::PurgeSound() {
  if (const Ref<Sound> sound = std::exchange(_sound, {}).Live()) sound->Purge();
}

void PlaybackManager::Purge() {
  Stop();
  if (const Ref<Window> window = Window::MainWindow()) window->GetEventManager()->RemoveLink(this);
}

}  // namespace Quendry

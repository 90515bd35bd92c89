#pragma once

#include <vector>

#include "frame/events/handlers.h"

namespace Quendry {

class ResultSound;
class ScrollListItem;
class Sound;

/// Plays the voice answers of a results list one after another, selecting each row as it plays.
/// It hears commands for as long as somebody holds it.
class PlaybackManager : public Object, public ICommandHandler {
 public:
  static const CommandInfo& NextSound();

  void Init(View& view);

  Ref<View> Owner() const { return _owner.Live(); }
  void SetOwner(const Ref<View>& owner);
  /// A record's node in another list: each recording is followed by its match from there.
  Ref<ScrollListItem> Comparison() const { return _comparison.Live(); }
  void SetComparison(const Ref<ScrollListItem>& node);

  /// Plays a row that carries a recording, or those under a node that carries a record. The row
  /// that is playing starts over, and the rest still follows.
  void Play(const Ref<ScrollListItem>& row);
  /// Plays the whole record that a recording's row belongs to.
  void PlayAll(const Ref<ScrollListItem>& row);
  void Play(const Ref<ResultSound>& recording);
  void Stop();

  bool HandleCommand(const CommandInfo& command) override;
  /// Stops, and hears no more commands.
  void Purge();

 private:
  /// The rows to play, and how far it has got. A step that carries another walk is stale.
  struct Walk : Object {
    Weak<PlaybackManager> Manager;
    std::vector<Weak<ScrollListItem>> Rows;
    int Position = -1;

    Ref<ScrollListItem> Current() const;
  };

  void AddPlayback(const Ref<ScrollListItem>& row);
  Ref<ScrollListItem> GetComparison(const Ref<ScrollListItem>& row) const;
  CommandInfo NextStep() const;
  void Advance();
  void PurgeSound();

  Weak<View> _owner;
  Weak<ScrollListItem> _comparison;
  Weak<Sound> _sound;
  Ref<Walk> _walk;
};

}  // namespace Quendry

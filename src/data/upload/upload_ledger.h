#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace Quendry {

/// What this run of the program knows about stored records, by id, so that a slow upload never
/// writes an older tree over a newer one or brings a deleted record back.
class UploadLedger {
 public:
  /// Orders the upload passes of one record.
  struct Turns {
    bool running = false;
    /// The number of the pass that was asked for last. Earlier ones give way to it.
    uint64_t newest = 0;
    /// The server's id as the last pass left it, which a record built meanwhile does not know.
    std::string serverId;
  };

  static UploadLedger& Instance();

  /// Rises with every write and deletion; 0 for a record that this run has not changed.
  uint64_t Revision(const std::string& id) const;
  uint64_t NoteWritten(const std::string& id) { return ++_revisions[id]; }
  void NoteDeleted(const std::string& id);

  /// The record differs from the server's copy until `NoteUploaded`.
  void NotePending(const std::string& id);
  void NoteUploaded(const std::string& id);

  bool IsDirty() const { return _dirty || !_pending.empty(); }
  void SetDirty(bool dirty) { _dirty = dirty; }

  /// The reference stays valid for the whole run.
  Turns& TurnsOf(const std::string& id) { return _turns[id]; }

 private:
  std::map<std::string, uint64_t> _revisions;
  std::map<std::string, Turns> _turns;
  std::set<std::string> _pending;
  bool _dirty = true;
};

}  // namespace Quendry

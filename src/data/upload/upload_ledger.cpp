/*
 * Keeps write counts, upload turns and pending marks by record id, in one ledger that the whole
 * program shares.
 */
#include "data/upload/upload_ledger.h"

namespace Quendry {

UploadLedger& UploadLedger::Instance() {
  static UploadLedger ledger;
  return ledger;
}

uint64_t UploadLedger::Revision(const std::string& id) const {
  const auto found = _revisions.find(id);
  return found == _revisions.end() ? 0 : found->second;
}

void UploadLedger::NoteDeleted(const std::string& id) {
  // A deletion counts as a write, so a revision taken before it no longer matches.
  NoteWritten(id);
  _pending.erase(id);
}

void UploadLedger::NotePending(const std::string& id) {
  _pending.insert(id);
}

void UploadLedger::NoteUploaded(const std::string& id) {
  _pending.erase(id);
  _dirty = false;
}

}  // namespace Quendry

#include "frame/scanning/scan_group.h"

#include <algorithm>
#include <stdexcept>

#include "frame/logs/error.h"
#include "resources/media/sound.h"
#include "ui/elements/native_sprite.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

bool IsGiven(const char* operation, const Ref<IScannable>& scannable) {
  if (!scannable) Error::WriteLine("ScanGroup.{} scannable is null", operation);
  return static_cast<bool>(scannable);
}

bool IsWilling(const Ref<IScannable>& scannable) {
  return scannable->WantsToScan();
}

}  // namespace

void ScanGroup::Init(const Ref<View>& owner, ScanGroupStyle style) {
  _owner = owner;
  _style = style;
}

void ScanGroup::SetOwner(const Ref<View>& owner) {
  _owner = owner;
}

void ScanGroup::SetScanSpeakSounds(std::vector<Ref<SoundResource>> sounds) {
  _scanSpeakSounds = std::move(sounds);
}

void ScanGroup::SetScanSpeakSound(Ref<SoundResource> sound) {
  SetScanSpeakSounds({std::move(sound)});
}

void ScanGroup::Add(const Ref<IScannable>& scannable) {
  if (!IsGiven("Add", scannable)) return;
  ScanReference reference = TakeReference(scannable);
  _members.push_back(std::move(reference));
  scannable->SetScanParent(this);
}

void ScanGroup::Insert(int index, const Ref<IScannable>& scannable) {
  if (!IsGiven("Insert", scannable)) return;
  Prune();
  const auto others = std::ssize(_members) - (Contains(scannable) ? 1 : 0);
  if (index < 0 || index > others) throw std::invalid_argument("index");
  ScanReference reference = TakeReference(scannable);
  _members.insert(_members.begin() + index, std::move(reference));
  scannable->SetScanParent(this);
}

bool ScanGroup::AddAfter(const Ref<IScannable>& target, const Ref<IScannable>& scannable) {
  return AddBeside("AddAfter", target, scannable, 1);
}

bool ScanGroup::AddBefore(const Ref<IScannable>& target, const Ref<IScannable>& scannable) {
  return AddBeside("AddBefore", target, scannable, 0);
}

bool ScanGroup::AddBeside(const char* operation, const Ref<IScannable>& target,
                          const Ref<IScannable>& scannable, int offset) {
  if (!IsGiven(operation, scannable)) return false;
  if (!Contains(target)) {
    Error::WriteLine("ScanGroup.{} target not found!", operation);
    return false;
  }
  if (scannable == target) return true;
  ScanReference reference = TakeReference(scannable);
  _members.insert(_members.begin() + *IndexOf(target) + offset, std::move(reference));
  scannable->SetScanParent(this);
  return true;
}

void ScanGroup::Remove(const Ref<IScannable>& scannable) {
  if (!IndexOf(scannable)) return;
  // The member may be all that keeps this group alive.
  const Ref<ScanGroup> self = this;
  const ScanReference reference = TakeReference(scannable);
  if (reference.highlight) reference.highlight->Purge();
  if (scannable->ScanParent() == self) scannable->SetScanParent(nullptr);
}

bool ScanGroup::Contains(const Ref<IScannable>& scannable) const {
  const std::optional<int> index = IndexOf(scannable);
  return index && _members[*index].scannable.Live();
}

void ScanGroup::Clear() {
  Purge();
  _members.clear();
}

std::vector<Ref<IScannable>> ScanGroup::List() const {
  std::vector<Ref<IScannable>> members;
  for (const ScanReference& reference : _members) {
    if (Ref<IScannable> member = reference.scannable.Live()) members.push_back(std::move(member));
  }
  return members;
}

int ScanGroup::Count() const {
  int count = 0;
  for (const Ref<IScannable>& member : List()) {
    const Ref<ScanGroup> group = member.As<ScanGroup>();
    count += group ? group->Count() : 1;
  }
  return count;
}

Ref<NativeSprite> ScanGroup::FirstScannable() const {
  const std::vector<Ref<IScannable>> members = List();
  return members.empty() ? nullptr : members.front().As<NativeSprite>();
}

bool ScanGroup::ScansIndividually() const {
  return _style == ScanGroupStyle::Individually || std::ranges::count_if(List(), IsWilling) == 1;
}

Rect ScanGroup::ActualBounds() const {
  Rect bounds = Rect::Empty;
  for (const Ref<IScannable>& member : List()) bounds.Union(member->ActualBounds());
  return bounds;
}

void ScanGroup::ScanSelect() {
  Sound::Click()->Play();
}

bool ScanGroup::WantsToScan() const {
  return _wantsToScan && std::ranges::any_of(List(), IsWilling);
}

std::optional<int> ScanGroup::IndexOf(const Ref<IScannable>& scannable) const {
  if (!scannable) return std::nullopt;
  const auto found = std::ranges::find_if(
      _members, [&](const ScanReference& reference) { return reference.scannable == scannable; });
  if (found == _members.end()) return std::nullopt;
  return static_cast<int>(found - _members.begin());
}

ScanGroup::ScanReference* ScanGroup::FindReference(const Ref<IScannable>& scannable) {
  const std::optional<int> index = IndexOf(scannable);
  return index ? &_members[*index] : nullptr;
}

/// Takes a member's entry out of the list, with its highlight, or makes one for a newcomer.
ScanGroup::ScanReference ScanGroup::TakeReference(const Ref<IScannable>& scannable) {
  ScanReference reference{scannable, nullptr};
  if (const std::optional<int> index = IndexOf(scannable)) {
    reference = std::move(_members[*index]);
    _members.erase(_members.begin() + *index);
  }
  Prune();
  return reference;
}

void ScanGroup::Prune() {
  std::erase_if(_members,
                [](const ScanReference& reference) { return !reference.scannable.Live(); });
}

}  // namespace Quendry

#pragma once

#include <optional>
#include <vector>

#include "frame/scanning/scannable.h"

namespace Quendry {

class HighlightResource;
class View;
enum class HighlightShape;

enum class ScanGroupStyle {
  Individually,  ///< Its members are scanned in line with those of its parent.
  ShowBox,       ///< One box goes around all members; selecting it enters the group.
  ShowAll,       ///< All members light up together; selecting them enters the group.
};

/// An ordered list of scannables, which may be groups themselves. Members are held weakly and drop
/// out when they are destroyed. The group makes and owns its members' highlights.
class ScanGroup : public Object, public IScannable {
 public:
  void Init(const Ref<View>& owner, ScanGroupStyle style = ScanGroupStyle::Individually);

  Ref<View> Owner() const { return _owner.Lock(); }
  void SetOwner(const Ref<View>& owner);
  ScanGroupStyle Style() const { return _style; }

  /// Whether a hidden highlight is kept for the next time.
  bool CacheHighlights() const { return _cacheHighlights; }
  void SetCacheHighlights(bool cache) { _cacheHighlights = cache; }
  /// How far the box of a `ShowBox` group reaches beyond its members.
  double BorderThickness() const { return _borderThickness; }
  void SetBorderThickness(double thickness) { _borderThickness = thickness; }
  /// The picture of that box; a plain rectangle when empty.
  const Ref<HighlightResource>& HighlightInfo() const { return _highlightInfo; }
  void SetHighlightInfo(Ref<HighlightResource> info) { _highlightInfo = std::move(info); }
  void SetHighlightShape(HighlightShape shape);
  void SetWantsToScan(bool wants) { _wantsToScan = wants; }
  void SetScanSpeakSounds(std::vector<Ref<SoundResource>> sounds);
  void SetScanSpeakSound(Ref<SoundResource> sound);

  // Adding a member again moves it. An empty scannable or a target that is no member is logged
  // and changes nothing.

  void Add(const Ref<IScannable>& scannable);
  /// `index` counts the other members; throws `std::invalid_argument` beyond them.
  void Insert(int index, const Ref<IScannable>& scannable);
  void AddFirst(const Ref<IScannable>& scannable) { Insert(0, scannable); }
  bool AddAfter(const Ref<IScannable>& target, const Ref<IScannable>& scannable);
  bool AddBefore(const Ref<IScannable>& target, const Ref<IScannable>& scannable);
  /// Takes a member out with its highlight; leaves anything else alone.
  void Remove(const Ref<IScannable>& scannable);
  bool Contains(const Ref<IScannable>& scannable) const;
  /// Purges, and forgets the members.
  void Clear();
  /// Destroys the highlights of this group and of those nested in it. The members stay.
  void Purge();

  /// The live members, in order.
  std::vector<Ref<IScannable>> List() const;
  bool IsEmpty() const { return List().empty(); }
  /// The live scannables that are no groups, at any depth.
  int Count() const;
  /// The first member, when it is a sprite.
  Ref<NativeSprite> FirstScannable() const;
  /// True for the style `Individually`, and when just one member wants to scan: one control is
  /// never boxed.
  bool ScansIndividually() const;

  /// Fades a member's highlight in, if it wants to scan, or removes it. Nothing for a stranger.
  void SetHighlight(const Ref<IScannable>& scannable, bool highlight);

  /// The union of the members' bounds.
  Rect ActualBounds() const override;
  std::vector<Ref<SoundResource>> ScanSpeakSounds() const override { return _scanSpeakSounds; }
  /// Clicks. Entering the group is the scan manager's work.
  void ScanSelect() override;
  /// True when it is switched on and one of its members wants to scan.
  bool WantsToScan() const override;
  Ref<NativeSprite> CreateHighlight(Color color) override;

 private:
  struct ScanReference {
    Weak<IScannable> scannable;
    Ref<NativeSprite> highlight;
  };

  std::optional<int> IndexOf(const Ref<IScannable>& scannable) const;
  ScanReference* FindReference(const Ref<IScannable>& scannable);
  ScanReference TakeReference(const Ref<IScannable>& scannable);
  void Prune();
  bool AddBeside(const char* operation, const Ref<IScannable>& target,
                 const Ref<IScannable>& scannable, int offset);
  void AddHighlight(const Ref<IScannable>& scannable);
  void RemoveHighlight(const Ref<IScannable>& scannable);
  Ref<NativeSprite> MakeHighlight(const Ref<IScannable>& scannable, Color color);
  bool OwnerContains(const NativeSprite& highlight) const;

  Weak<View> _owner;
  ScanGroupStyle _style = ScanGroupStyle::Individually;
  std::vector<ScanReference> _members;
  Ref<HighlightResource> _highlightInfo;
  std::vector<Ref<SoundResource>> _scanSpeakSounds;
  double _borderThickness = 0;
  bool _cacheHighlights = false;
  bool _wantsToScan = true;
};

}  // namespace Quendry

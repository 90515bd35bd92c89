#pragma once

#include <string>
#include <vector>

#include "controls/button.h"

namespace Quendry {
class GlossaryEntry;
}

namespace Vesk {

class BaseView;
class Flashcard;

using Flashcards = std::vector<Ref<Flashcard>>;

/// A glossary word on a large card, under its picture. It takes taps and switches only while it is
/// both armed (`SetReady`) and not dimmed.
class Flashcard : public Button {
 public:
  static constexpr Size CardSize{300, 180};

  /// A blank card.
  void Init(View& owner);
  void Init(BaseView& owner, Ref<GlossaryEntry> entry);

  /// A copy in a random order.
  static Flashcards ShuffleCards(Flashcards cards);

  const Ref<GlossaryEntry>& Entry() const { return _entry; }
  /// The word's recording; may be empty.
  const Ref<SoundResource>& GetSound() const { return _sound; }
  /// The word as it is shown.
  std::string Word() const;

  /// Arms or disarms it, and undims it. A tap from before the call no longer matches `Command`.
  void SetReady(bool ready);
  void SetDimmed(bool dimmed);
  bool IsMagnified() const { return _isMagnified; }
  /// Grows it in front of its neighbours, or shrinks it back.
  void SetIsMagnified(bool magnified);

  bool Active() const override { return Button::Active() && _wantsClicks; }
  void SetWantsClicks(bool wants) override;
  /// Until it is first magnified, this is also the scale that it returns to.
  void SetScale(double scale) override;

 private:
  Ref<GlossaryEntry> _entry;
  Ref<SoundResource> _sound;
  double _cardScale = 1;
  bool _wantsClicks = false;
  bool _stopStoringScale = false;
  bool _isMagnified = false;
};

}  // namespace Vesk

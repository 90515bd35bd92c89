#pragma once

#include "controls/button.h"

namespace Vesk {

class StoryPart;

/// One line of a book's list of chapters. Spoken scanning has the narrator read its caption.
class TocButton : public Button, public ICustomAuditoryScannable {
 public:
  static constexpr int TocZ = 100;

  /// The part must be partially loaded.
  void Init(View& owner, Ref<StoryPart> part, Color textColor);

  void SetRollover(bool rollover) override;
  void SetState(PushState state) override;
  /// Rises above its neighbours, which would cover the highlight.
  void OnScanStateChanged(bool highlighted) override;
  Ref<Sound> StartAuditorySound() override;

 private:
  void AddPictures(View& owner);
  void AddCaption(Color textColor);
  void UpdateBackground();

  Ref<StoryPart> _part;
  Ref<Sound> _scanSound;
};

}  // namespace Vesk

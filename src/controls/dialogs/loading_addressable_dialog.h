#pragma once

#include <string>

#include "base/ordered_map.h"
#include "controls/dialogs/modal_dialog.h"

namespace Quendry {

class ProgressBar;

/// Downloads the content bundles that some keys depend on, and shows how far that has come. It
/// never closes itself: its opener waits for `IsDone`, or awaits the dialog, and then purges it.
///
/// A key is downloaded once in a run, and when none is left the dialog is done without being shown.
/// A failed download is logged, and is tried again by the next dialog.
class LoadingAddressableDialog : public ModalDialog {
 public:
  /// Content keys by the title that is shown while each is downloaded.
  using Keys = OrderedMap<std::string, std::string>;

  void Init(Window& window, std::string title, std::string key);
  void Init(Window& window, Keys keys);

  bool IsDone() const { return _isDone; }
  void SetIsDone(bool done) { _isDone = done; }

  void SetProgressBackgroundColor(Color color);
  void SetProgressBarColor(Color color);

 private:
  Routine Download(Keys keys);
  void ShowTitle(const std::string& title);
  void ShowWaitingDots();

  Ref<Text> _label;
  Ref<ProgressBar> _progress;
  bool _isDone = false;
};

}  // namespace Quendry

#pragma once

#include "controls/dialogs/loading_addressable_dialog.h"
#include "ui/look_and_feel.h"

namespace Vesk {

/// Shows the download of content groups for as long as it exists. As a local of a screen's `Load`,
/// it closes its modal dialog however that routine ends: by returning, failing or being stopped.
class ContentDownload {
 public:
  ContentDownload(Window& window, LoadingAddressableDialog::Keys keys)
      : _dialog(Make<LoadingAddressableDialog>(window, std::move(keys))) {
    _dialog->SetProgressBarColor(LookAndFeel::Colors::WindowBorder());
  }
  ContentDownload(const ContentDownload&) = delete;
  ContentDownload& operator=(const ContentDownload&) = delete;
  ~ContentDownload() {
    if (!_dialog->Destroyed()) _dialog->Purge();
  }

  /// Await it for the end of the download.
  const Ref<LoadingAddressableDialog>& Dialog() const { return _dialog; }

 private:
  Ref<LoadingAddressableDialog> _dialog;
};

}  // namespace Vesk

#pragma once

#include <filesystem>
#include <fstream>

#include "controls/dialogs/message_box.h"
#include "reports/support/updater_info.h"

namespace Quendry {

class ProgressBar;

/// Offers a newer version, downloads its installer into the data folder and has the system open
/// it. A download that is cancelled, fails or differs from the listing is deleted, never opened.
class Updater : public MessageBox {
 public:
  static bool HasAutoUpdate(const Window& window);
  /// Does nothing: this program does not look for updates by itself.
  static void CheckForUpdate(Window& /*window*/, bool /*messageOnNoUpdate*/) {}

  /// Takes the first key of the form "`folder`/`filename`<version>`ext`" in the public bucket.
  /// If there is one, it queues `UpdateAvailableS3` for a newer version, or else, when asked to,
  /// `NoUpdateAvailableS3`, and stores the time of the check.
  static Routine FindUpdater(Ref<Window> window, std::string folder, std::string filename,
                             std::string ext, bool messageOnNoUpdate = false);

  /// Opens the prompt on the main window, if there is one.
  static void Download(UpdaterInfo info);

  void Init(Window& window, UpdaterInfo info);

  const UpdaterInfo& Info() const { return _info; }

  bool HandleCommand(const CommandInfo& command) override;
  void Update() override;
  void Purge() override;

 private:
  void ShowProgress();
  Routine Install();
  RoutineOf<bool> Fetch();
  void DiscardDownload();

  UpdaterInfo _info;
  /// Empty unless a download has begun and has not been handed over.
  std::filesystem::path _tempFile;
  std::ofstream _tempStream;
  RoutineHandle _download;
  Ref<ProgressBar> _progress;
  int _percentage = 0;
};

}  // namespace Quendry

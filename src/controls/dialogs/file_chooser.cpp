/*
 * Runs one file or folder request at a time and answers it through a callback. The public
 * functions fill in a request and pass it to Ask, which replaces a pending one, turns keys off and
 * starts the Pick coroutine. Pick waits for a path, writes the data of a save, and ends in
 * OnFileChooser, which restores the keys and calls back. They share the single Pending held by
 * ThePending.
 */
#include "controls/dialogs/file_chooser.h"

#include <optional>

#include "base/files.h"
#include "base/strings.h"
#include "engine/system/file_picker.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"

namespace Quendry::FileChooser {
namespace {

using Engine::FilePickerRequest;

struct Pending {
  ChooseFileDelegate callback;
  RoutineHandle picker;
  bool keysWereDisabled = false;
};

Pending& ThePending() {
  static Pending pending;
  return pending;
}

bool Save(const std::string& path, const std::string& data) {
  try {
    Files::Write(path, data);
    return true;
  } catch (const FileError& failure) {
    Error::WriteLine("Could not save the chosen file", failure);
    return false;
  }
}

Routine Pick(FilePickerRequest request, std::optional<std::string> dataToSave) {
  std::string path;
  // A failure is logged and leaves the path empty, so control still reaches OnFileChooser and the
  // keys are restored.
  try {
    path = co_await Engine::PickFile(std::move(request));
  } catch (const std::exception& failure) {
    Error::WriteLine("Could not open the file picker", failure);
  }
  // A failed write clears the path, which the caller sees as a cancel.
  if (dataToSave && !path.empty() && !Save(path, *dataToSave)) path.clear();
  OnFileChooser(path);
}

void Ask(FilePickerRequest request, ChooseFileDelegate callback,
         std::optional<std::string> dataToSave = {}) {
  Pending& pending = ThePending();
  // While a request is running the keys are already off because of it. Reading the setting again
  // would record that as the earlier state, and the keys would stay off after the answer.
  if (!pending.picker.IsRunning()) pending.keysWereDisabled = Window::DisableKeyEvents();
  // The old picker is stopped before the callback changes, so that it cannot answer the new
  // caller.
  pending.picker.Stop();
  pending.callback = std::move(callback);
  Window::SetDisableKeyEvents(true);
  pending.picker = Window::RunCoroutine(Pick(std::move(request), std::move(dataToSave)));
}

}  // namespace

void GetFile(std::string_view filter, ChooseFileDelegate callback, std::string initialDirectory) {
  FilePickerRequest request;
  request.folder = std::move(initialDirectory);
  const std::vector<std::string> parts = Split(filter, '|');
  // ImageFilter splits into its label and the patterns *.jpg, *.jpeg and *.png. A filter without a
  // bar sets neither.
  if (parts.size() >= 2) {
    request.filterName = parts[0];
    request.patterns = Split(parts[1], ';', SplitOptions::SkipEmpty);
  }
  Ask(std::move(request), std::move(callback));
}

void GetImageFile(ChooseFileDelegate callback, std::string initialDirectory) {
  GetFile(ImageFilter, std::move(callback), std::move(initialDirectory));
}

void GetAnyFile(ChooseFileDelegate callback, std::string initialDirectory) {
  GetFile(AllFilter, std::move(callback), std::move(initialDirectory));
}

void GetFolder(ChooseFileDelegate callback, std::string initialDirectory) {
  FilePickerRequest request;
  request.mode = FilePickerRequest::Mode::OpenFolder;
  request.folder = std::move(initialDirectory);
  Ask(std::move(request), std::move(callback));
}

void SaveFile(std::string descriptor, std::string_view ext, std::string filename, std::string data,
              ChooseFileDelegate callback, std::string initialDirectory) {
  // The extension may be given with or without its dot: "txt" and ".txt" both give "*.txt".
  Ask({.mode = FilePickerRequest::Mode::SaveFile,
       .folder = std::move(initialDirectory),
       .fileName = std::move(filename),
       .filterName = std::move(descriptor),
       .patterns = {"*." + TrimStart(ext, ".")}},
      std::move(callback), std::move(data));
}

void SaveFileBytes(std::string descriptor, std::string_view ext, std::string filename,
                   const std::vector<std::uint8_t>& data, ChooseFileDelegate callback,
                   std::string initialDirectory) {
  SaveFile(std::move(descriptor), ext, std::move(filename), std::string(data.begin(), data.end()),
           std::move(callback), std::move(initialDirectory));
}

void OnFileChooser(const std::string& filename) {
  // The shared state is emptied before the callback runs, so the callback can start a new request.
  // The keys are restored before it too, so that such a request records the right earlier setting.
  const Pending answered = std::exchange(ThePending(), {});
  answered.picker.Stop();
  Window::SetDisableKeyEvents(answered.keysWereDisabled);
  if (answered.callback) answered.callback(filename);
}

}  // namespace Quendry::FileChooser

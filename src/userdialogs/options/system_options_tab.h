#pragma once

#include "controls/dialogs/input_box.h"
#include "controls/options/tab_view.h"

namespace Quendry {

class CheckBox;
class DropList;
class Preferences;
class Slider;

/// The page of a user's settings for volumes, picture and switch scanning. It writes the
/// preferences only in `OnOk`; a changed picture is saved by the dialog that changed it.
class SystemOptionsTab : public TabView,
                         public ICommandHandler,
                         public ICloseListener,
                         public IInputBoxHandler {
 public:
  static constexpr int Border = 15;
  static constexpr int Top = 25;

  /// Has the picture rebuilt.
  static const CommandInfo& IconUpdate();

  /// The seconds selected in a list of scan delays; 0 without a list or such a selection.
  static int GetScanDelay(const Ref<DropList>& list);
  /// A number outside 1 to 8 selects "Disabled", if the list has it.
  static void SetScanDelay(const Ref<DropList>& list, int seconds);

  void Init(TabControl& tabs);

  /// Opens the avatar editor, or the icon chooser. Does nothing for the guest.
  void ChooseIcon();
  void LoadUserImage();
  /// Enables the lists that the selected way of scanning uses.
  void UpdateScanning();

  bool OnOk() override;
  bool HandleCommand(const CommandInfo& command) override;
  void ViewClosing(View& view) override;

  // As the handler of an input box, it takes the user's password and goes on to `ChooseIcon`.
  void OnInputText(const std::string& input) override;
  void OnCancelInput() override { ChooseIcon(); }
  bool VerifyInput(const std::string& input, Ref<TextResource>& message) override;

 private:
  Preferences& UserPreferences() const;
  Rect AddVolumeGroup(double x);
  void AddPictureGroup(Point location);
  void AddAlternativeAccess();
  void LoadScanning();
  void StoreScanning() const;

  Ref<Slider> _fxLevel;

  // Each of these is empty in a program that has no use for it.
  Ref<Slider> _musicLevel;
  Ref<Button> _icon;
  Ref<NativeElement> _image;
  std::optional<Point> _imageLocation;
  Ref<DropList> _scanning;
  Ref<DropList> _scanDelay;
  Ref<DropList> _scanDevice;
  Ref<DropList> _debounce;
  Ref<DropList> _highlightColor;
  Ref<DropList> _auditoryCue;
  Ref<CheckBox> _chkAuditoryRollover;
};

}  // namespace Quendry

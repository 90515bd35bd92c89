#pragma once

#include "controls/dialogs/popup.h"
#include "frame/events/handlers.h"
#include "resources/text_resource.h"

namespace Quendry {

class Button;
class Text;

/// The base of every dialog. It opens above all views when it is made, keeps taps and keys from
/// those below, can be dragged by its title band, and closes by `Close` or `Purge`.
///
/// A subclass handles its own commands first and ends with `ModalDialog::HandleCommand`. See
/// `button_row.h` for the usual OK and Cancel buttons.
class ModalDialog : public Popup, public ICommandHandler {
 public:
  static constexpr double TitleBarHeight = 65;

  /// Centred. The title may be empty in all forms.
  void Init(Window& window, const Ref<TextResource>& title, double width, double height);
  void Init(Window& window, const Ref<TextResource>& title, const Rect& bounds);
  void Init(Window& window, const Ref<TextResource>& title, const Rect& bounds,
            const Ref<DialogResource>& frame, Color backColor, Color clientColor,
            Color defaultFontColor);

  /// Whether the text is in the system language.
  static bool IsForTeacher(const Ref<TextResource>& text);
  /// Accepts every text.
  static void CheckLanguageId(const Ref<TextResource>& /*text*/, std::string_view /*message*/) {}

  bool IsModal() const override { return true; }
  /// Decided by the title that it was made with.
  bool ForTeacher() const { return _forTeacher; }
  /// For subclasses to paint with: slate for a teacher, else white.
  Color ClientColor() const;

  Ref<TextResource> Title() const;
  void SetTitle(const Ref<TextResource>& title);
  bool CloseButton() const { return static_cast<bool>(_closeButton); }
  void SetCloseButton(bool wanted);
  bool CantMoveWindow() const { return _cantMoveWindow; }
  void SetCantMoveWindow(bool fixed) { _cantMoveWindow = fixed; }

  /// A small button in the title band. Position 0 is the close button's; 1, 2 and 5 follow each
  /// other from the left, 3 and 4 from the right.
  Ref<Button> CreateSystemButton(const Ref<SpriteResource>& icon, Color tint, int position);

  bool HandleCommand(const CommandInfo& command) override;
  /// False keeps the close button from closing it.
  virtual bool OnClosing() { return true; }
  virtual void OnCloseButton();
  /// Another dialog has opened.
  virtual void OnNewModal(const Ref<ModalDialog>& /*dialog*/) {}

  void OnLayoutView(const Rect& visibleBounds) override;
  void OnMouseDown(Point mouse, int clicks) override;
  void OnMouseMove(Point mouse) override;
  void OnMouseUp(Point mouse) override;

 private:
  struct Drag {
    Point Grab;
    Point Min;
    Point Max;
  };

  /// A drag with its limits in the window's visible bounds as they are now.
  Drag DragFrom(const Window& window, Point grab) const;
  /// Moves the top-left to `to`, kept within the drag's limits.
  void PlaceWithin(const Drag& drag, Point to);
  void PlaceTitle();
  void PlaceSystemButton(Button& button, int position) const;

  Ref<Text> _title;
  Ref<Button> _closeButton;
  std::optional<Drag> _drag;
  /// Whether it was dragged, so that it must be kept on the screen when the screen shrinks.
  bool _dragged = false;
  bool _forTeacher = false;
  bool _cantMoveWindow = false;
};

}  // namespace Quendry

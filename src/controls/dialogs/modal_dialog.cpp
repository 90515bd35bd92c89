/*
 * Gives every dialog its title, system buttons, dragging and place on top of the views. The
 * shorter Init forms fill in bounds and colours and end in the longest, which queues a command
 * that tells other dialogs of the new one. HandleCommand picks up that command and the close
 * button's. A drag lives in `_drag` from mouse down to mouse up, while `_dragged` stays set
 * afterwards so that OnLayoutView can bring the dialog back within the window's limits.
 */
#include "controls/dialogs/modal_dialog.h"

#include "controls/button.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "ui/elements/placement_utils.h"
#include "ui/elements/sprite.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"

namespace Quendry {
namespace {

constexpr Color TeacherClientColor{93, 110, 126};

constexpr int ClosePosition = 0;
constexpr double SystemButtonY = 11;
constexpr double SystemIconInset = 4;
constexpr double CloseMargin = 18;
constexpr double SystemButtonMargin = 85;
constexpr double SystemButtonGap = 15;

/// Carries a dialog that has just opened.
const CommandInfo& NewModalCommand() {
  // One command serves all dialogs, and each sends a subcommand of it that carries itself.
  // HandleCommand relies on such a subcommand comparing equal to this one.
  static const CommandInfo command = CommandInfo::New();
  return command;
}

// For a button 50 wide in a dialog 704 wide, positions 1, 2 and 5 give 85, 150 and 215, positions
// 3 and 4 give 569 and 504, and the close button gets 636. An unknown position gives 0.
double SystemButtonX(int position, double buttonWidth, double dialogWidth) {
  const double step = buttonWidth + SystemButtonGap;
  const double rightmost = dialogWidth - buttonWidth;
  switch (position) {
    case ClosePosition:
      return rightmost - CloseMargin;
    case 1:
      return SystemButtonMargin;
    case 2:
      return SystemButtonMargin + step;
    case 3:
      return rightmost - SystemButtonMargin;
    case 4:
      return rightmost - SystemButtonMargin - step;
    case 5:
      return SystemButtonMargin + 2 * step;
    default:
      return 0;
  }
}

}  // namespace

void ModalDialog::Init(Window& window, const Ref<TextResource>& title, double width,
                       double height) {
  // Centred in the default window size, not in the size of `window`.
  Init(window, title, RectUtils::Centered(width, height, Rect(Window::DefaultSize())));
}

void ModalDialog::Init(Window& window, const Ref<TextResource>& title, const Rect& bounds) {
  Init(window, title, bounds, Embedded::Window(), LookAndFeel::Colors::WindowBorder(),
       LookAndFeel::Colors::WindowClient(), LookAndFeel::Colors::WindowDefaultFont());
}

void ModalDialog::Init(Window& window, const Ref<TextResource>& title, const Rect& bounds,
                       const Ref<DialogResource>& frame, Color backColor, Color clientColor,
                       Color defaultFontColor) {
  Popup::Init(window, bounds, frame, backColor, clientColor, defaultFontColor);
  // Fixed here once; a later SetTitle in another language does not change it.
  _forTeacher = IsForTeacher(title);

  _title = Make<Text>(*this, TextResource::Empty(), LookAndFeel::Fonts::DialogsTitle(),
                      LookAndFeel::Colors::WindowTitle());
  if (LookAndFeel::Fonts::DialogsTitleShadow()) _title->SetTextShadow(true);
  SetTitle(title);

  SetZ(window.GetNextViewZ(true));
  QueueCommand(NewModalCommand().SubCommand(this));
}

// An empty text counts as not for a teacher.
bool ModalDialog::IsForTeacher(const Ref<TextResource>& text) {
  return text && text->Language() == LanguageId::SystemLanguage;
}

Color ModalDialog::ClientColor() const {
  return _forTeacher ? TeacherClientColor : Colors::White;
}

Ref<TextResource> ModalDialog::Title() const {
  return _title->Value();
}

void ModalDialog::SetTitle(const Ref<TextResource>& title) {
  _title->SetValue(title);
  PlaceTitle();
}

void ModalDialog::PlaceTitle() {
  // The band reaches from the dialog's top edge down to where the client area begins.
  PlacementUtils::PlaceCentered(*_title, Rect(Width(), ClientBounds().Y), Sprite::TopMost);
}

void ModalDialog::SetCloseButton(bool wanted) {
  if (wanted == CloseButton()) return;
  if (wanted) {
    _closeButton =
        CreateSystemButton(Embedded::IconX(), LookAndFeel::Colors::ThemeRed(), ClosePosition);
  } else {
    // The member is emptied before the purge, so CloseButton and HandleCommand no longer see the
    // old button.
    std::exchange(_closeButton, nullptr)->Purge();
  }
}

Ref<Button> ModalDialog::CreateSystemButton(const Ref<SpriteResource>& icon, Color tint,
                                            int position) {
  auto button = Make<Button>(*this, Embedded::BtnSettings2());
  button->SetIcon(icon, Rect(button->GetSize()).InflateRect(-SystemIconInset), 1);
  if (const Ref<NativeSprite> picture = button->IconSprite()) picture->SetBackColor(tint);
  PlaceSystemButton(*button, position);
  return button;
}

void ModalDialog::PlaceSystemButton(Button& button, int position) const {
  button.Place(SystemButtonX(position, button.Width(), Width()), SystemButtonY, Sprite::TopMost);
}

bool ModalDialog::HandleCommand(const CommandInfo& command) {
  if (_closeButton && command == _closeButton->Command()) {
    OnCloseButton();
    return true;
  }
  if (command == NewModalCommand()) {
    const Ref<ModalDialog> dialog = command.Info().AsObject<ModalDialog>();
    // The announcement also reaches the dialog that sent it, which must not take itself for
    // another. The command is left unhandled by returning false below.
    if (dialog != this) OnNewModal(dialog);
  }
  return false;
}

void ModalDialog::OnCloseButton() {
  if (_closeButton && OnClosing()) Close();
}

void ModalDialog::OnLayoutView(const Rect& visibleBounds) {
  if (_closeButton) PlaceSystemButton(*_closeButton, ClosePosition);
  PlaceTitle();
  // A dialog dragged to the side of a wide screen would otherwise be left beyond a narrower one.
  if (const Ref<Window> window = GetWindow(); window && _dragged) {
    // Only the limits matter here, so the grab point is left at zero.
    PlaceWithin(DragFrom(*window, {}), Location());
  }
  Popup::OnLayoutView(visibleBounds);
}

void ModalDialog::OnMouseDown(Point mouse, int clicks) {
  const Ref<Window> window = GetWindow();
  // CaptureMouse stands last because it acts as well as tests: the mouse is captured only when the
  // other conditions for a drag hold.
  if (window && !_cantMoveWindow && mouse.Y <= TitleBarHeight && !IgnoreMouse() && CaptureMouse()) {
    _drag = DragFrom(*window, mouse);
  }
  Popup::OnMouseDown(mouse, clicks);
}

void ModalDialog::OnMouseMove(Point mouse) {
  if (_drag) {
    // The mouse is measured from the dialog's own corner. Grabbed at X 10 and now at 14, the
    // dialog moves by 4, which brings the mouse back to 10 within it.
    PlaceWithin(*_drag, Location() + mouse - _drag->Grab);
    _dragged = true;
  }
  Popup::OnMouseMove(mouse);
}

ModalDialog::Drag ModalDialog::DragFrom(const Window& window, Point grab) const {
  const Rect visible = window.VisibleBounds();
  return {.Grab = grab,
          .Min = {visible.X, 0},
          .Max = {visible.Right() - Width(), visible.Bottom() - Height()}};
}

// When the limits cross, the maximum wins: a dialog 600 wide on a screen 500 wide has limits 0 and
// -100, and lands at -100 wherever it is dragged.
void ModalDialog::PlaceWithin(const Drag& drag, Point to) {
  // Not a clamp: the limits cross for a dialog that is larger than the screen.
  Place(std::min(std::max(to.X, drag.Min.X), drag.Max.X),
        std::min(std::max(to.Y, drag.Min.Y), drag.Max.Y));
}

void ModalDialog::OnMouseUp(Point mouse) {
  _drag.reset();
  ReleaseMouseCapture();
  Popup::OnMouseUp(mouse);
}

}  // namespace Quendry

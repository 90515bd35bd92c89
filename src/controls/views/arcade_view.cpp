/*
 * Frames a game with a direction pad and a select button, and turns commands and keys into calls
 * to a subclass. Init fills a slot of _pad for each button with its key and its action; the
 * handlers go through these slots without checking for empty handles, so Init must run before
 * them. A button's visibility is the only record of whether it is wanted.
 */
#include "controls/views/arcade_view.h"

#include "controls/button.h"
#include "frame/events/events.h"
#include "frame/scanning/scan_group.h"
#include "frame/window/window.h"
#include "resources/embedded.h"

namespace Quendry {
namespace {

constexpr Rect DefaultGameBounds{284, 43, 800, 600};
constexpr int GameZ = 50;
// Above the game view, should a button overlap it.
constexpr int ButtonZ = 100;

}  // namespace

void ArcadeView::Init(Window& owner) {
  Init(owner, Embedded::GetEmbeddedSprite("arcadeBackground"), DefaultGameBounds);
}

void ArcadeView::Init(Window& owner, const Ref<SpriteResource>& background,
                      const Rect& gameBounds) {
  View::Init(owner, background);
  _gameView = Make<View>(*this, gameBounds);
  _gameView->SetBackColor(Colors::Black);
  _gameView->SetZ(GameZ);

  // The buttons are placed around a point centred under the game, halfway between its bottom and
  // the view's: a game ending at 643 in a view 743 high gives y = 693.
  const Point middle(gameBounds.Center().X, (gameBounds.Bottom() + Height()) / 2);
  _pad[Select] = {AddButton("arcadeSelect", middle + Point(220, -50)), KeyCode::Return,
                  &ArcadeView::OnSelectButton};
  _pad[Up] = {AddButton("arcadeUp", middle + Point(-40, -66)), KeyCode::UpArrow,
              &ArcadeView::OnUpButton};
  _pad[Down] = {AddButton("arcadeDown", middle + Point(-40, 18)), KeyCode::DownArrow,
                &ArcadeView::OnDownButton};
  _pad[Left] = {AddButton("arcadeLeft", middle + Point(-92, -38)), KeyCode::LeftArrow,
                &ArcadeView::OnLeftButton};
  _pad[Right] = {AddButton("arcadeRight", middle + Point(42, -38)), KeyCode::RightArrow,
                 &ArcadeView::OnRightButton};
}

Ref<Button> ArcadeView::AddButton(std::string_view image, Point location) {
  const auto button = Make<Button>(*this, Embedded::GetEmbeddedButton(image));
  button->Place(location.X, location.Y, ButtonZ);
  Scanning()->Add(button);
  return button;
}

bool ArcadeView::Wants(PadIndex index) const {
  return _pad[index].button->Visible();
}

void ArcadeView::SetWants(PadIndex index, bool wants) {
  _pad[index].button->SetVisible(wants);
}

bool ArcadeView::HandleCommand(const CommandInfo& command) {
  for (const PadButton& pad : _pad) {
    if (!pad.button->Visible() || command != pad.button->Command()) continue;
    (this->*pad.action)();
    return true;
  }
  return false;
}

bool ArcadeView::HandleKeyDown(const KeyDownEvent& event) {
  for (const PadButton& pad : _pad) {
    if (!pad.button->Visible() || event.Key.Code != pad.key) continue;
    pad.button->SetState(PushState::Down);
    (this->*pad.action)();
    return true;
  }
  return false;
}

void ArcadeView::HandleKeyUp(const KeyUpEvent& event) {
  for (const PadButton& pad : _pad) {
    // Visibility is not asked here, so a button hidden while its key is down still comes up.
    if (event.Key.Code == pad.key) pad.button->SetState(PushState::Up);
  }
}

}  // namespace Quendry

#include "controls/text/cursor.h"

#include "frame/window/window.h"

namespace Quendry {

void Cursor::Init(View& view, double height) {
  NativeSprite::Init(view, Size(DefaultWidth, height));
  SetBackColor(Colors::JetBlack);
  SetVisible(false);
}

void Cursor::SetActive(bool active) {
  if (active == _active) return;
  _active = active;
  ResetBlink();
}

void Cursor::ResetBlink() {
  SetVisible(_active);
  _blink = Window::Now() + BlinkTime;
}

void Cursor::Update() {
  if (_active && Window::Now() > _blink) {
    SetVisible(!Visible());
    _blink = Window::Now() + BlinkTime;
  }
  NativeSprite::Update();
}

void Cursor::OnBoundsChanged() {
  NativeSprite::OnBoundsChanged();
  ResetBlink();
}

}  // namespace Quendry

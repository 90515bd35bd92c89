/*
 * Sets up a pop-up view in one of two ways: in a dialog frame that supplies the background, the
 * padding and perhaps a client picture to tint, or in the plain embedded frame around a client
 * area of a given size. Both start with click bounds equal to the view's own.
 */
#include "controls/dialogs/popup.h"

#include "controls/fill_image.h"
#include "engine/graphics/image_graphic.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "resources/dialog_resource.h"
#include "resources/embedded.h"
#include "ui/values/engine_values.h"

namespace Quendry {
namespace {

constexpr double ShadowSize = 3;

}  // namespace

void Popup::Init(Window& window, const Rect& bounds, const Ref<DialogResource>& frame,
                 Color backColor, Color clientColor, Color defaultFontColor) {
  View::Init(window, bounds);
  SetBackground(frame->Background());
  SetBackColor(backColor);
  // Measured from the view's own corner, so only the size of `bounds` goes in, without its
  // position.
  SetClientBounds(Rect(bounds.GetSize()).PaddedBounds(frame->GetPadding()));
  SetDefaultFontColor(defaultFontColor);
  _clickBounds = bounds;
  if (frame->Client()) {
    _client = AddFillImage(*this, "client", *frame->Client(), clientColor, frame->GetPadding());
  }
}

void Popup::Init(Window& window, double x, double y, double width, double height) {
  // A client of 200 by 100 gives a view of 203 by 103.
  View::Init(window, Rect(x, y, width + ShadowSize, height + ShadowSize));
  SetBackground(Embedded::WindowPopup());
  SetClientBounds({width, height});
  _clickBounds = Bounds();
}

void Popup::SetClientFill(Color color) {
  if (const Ref<Engine::ImageGraphic> client = _client.Lock()) {
    client->SetColor(ToNative(color));
  } else {
    Error::WriteLine("Popup.SetClientColor client is null!");
  }
}

}  // namespace Quendry

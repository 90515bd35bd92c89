/*
 * Gives view tests a running application, coloured boxes to place in its view, and the colour
 * shown at a point of the window.
 */
#pragma once

#include <gmock/gmock.h>

#include "resources/text_resource.h"
#include "support/test_app.h"
#include "ui/text/text.h"
#include "ui/values/engine_values.h"
#include "ui/views/view.h"

namespace Quendry {

/// An application that shows one empty view over the whole window.
class ViewFixture : public testing::Test {
 protected:
  static Ref<TextResource> Words(std::string text) { return Make<TextResource>(std::move(text)); }

  Ref<NativeSprite> Box(const Rect& bounds, Color color = Colors::Gray) {
    const auto box = Make<NativeSprite>(*view, bounds.GetSize());
    box->SetLocation(bounds.Location());
    box->SetBackColor(color);
    return box;
  }

  Color ColorAt(double x, double y) { return FromNative(app.ColorAt({x, y})); }

  // Must stay declared before view, whose initializer calls app.Show: members are initialized in
  // declaration order.
  Testing::TestApp app;
  Ref<View> view = app.Show<View>();
};

}  // namespace Quendry

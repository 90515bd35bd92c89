#include "guide/camera.h"

#include "base/numbers.h"
#include "controls/button.h"
#include "controls/dialogs/modal_dialog.h"
#include "controls/options/check_box.h"
#include "ui/text/text.h"

namespace Guide {
namespace {

using namespace Quendry;
namespace OnScreen = Testing::OnScreen;

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 960;
constexpr double DialogMargin = 12;
/// How far a mark stands off something that it would otherwise hide.
constexpr double MarkGap = 28;
/// Anything narrower is an icon.
constexpr double LargestIcon = 80;
/// Keeps a mark on the corner of a larger thing off its neighbour on the left.
constexpr double CornerInset = 12;

/// Before a text or a label, which is read from its left, and where a text keeps its play button.
Point MarkBefore(const NativeElement& element) {
  const Rect bounds = element.ActualBounds();
  return {bounds.X - MarkGap, bounds.Center().Y};
}

Point MarkOn(const NativeElement& element) {
  if (dynamic_cast<const Text*>(&element)) return MarkBefore(element);
  const Rect bounds = element.ActualBounds();
  if (bounds.Width > LargestIcon) return {bounds.X + CornerInset, bounds.Y};
  return {bounds.Center().X, bounds.Bottom() + MarkGap};
}

Point MarkOn(const Testing::TestApp& app, const OnScreen::ShownText& shown) {
  Ref<NativeElement> label = app.Find<CheckBox>(shown.text);
  if (const Ref<Button> button = app.Find<Button>(shown.text); button && !label) {
    return MarkOn(*button);
  }
  if (!label) label = OnScreen::ElementOf(shown.node);
  return MarkBefore(*label);
}

}  // namespace

Camera::Camera(Testing::TestApp& app) : _app(app) {
  _app.Resize(ScreenWidth, ScreenHeight);
}

void Camera::Take(const std::string& screen, const Names& names) {
  // Wherever the last tap left the pointer, it would light a control or bring up its help.
  _app.MovePointer(Point::Zero);

  Rect area = _app.GetWindow().VisibleBounds();
  if (const Ref<ModalDialog> dialog = _app.Find<ModalDialog>()) {
    area.Intersect(dialog->ActualBounds().PaddedBounds({-DialogMargin, -DialogMargin}));
  }
  const double scale = ScreenHeight / _app.GetWindow().Height();
  const auto pixels = [scale](double units) { return ToInt(units * scale); };
  const auto onPicture = [&](Point spot) {
    return Point((spot.X - area.X) * scale, (spot.Y - area.Y) * scale);
  };

  Screen& taken = _screens[screen];
  taken.picture =
      _app.GetScene().Capture({pixels(area.X - _app.GetWindow().VisibleBounds().X), pixels(area.Y),
                               pixels(area.Width), pixels(area.Height)});
  for (const OnScreen::ShownText& shown : OnScreen::Texts()) {
    taken.spots[shown.text.substr(0, shown.text.find(':'))] = onPicture(MarkOn(_app, shown));
  }
  for (const auto& [name, element] : names) taken.spots[name] = onPicture(MarkOn(*element));
}

}  // namespace Guide

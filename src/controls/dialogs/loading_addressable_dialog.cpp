/*
 * Builds a small dialog with a title line above a progress bar, and fills the bar from a coroutine
 * that fetches bundles one after another. The Init that takes one title and key hands over to the
 * one that takes Keys, which makes the label and the bar and then starts Download. Download
 * decides whether the dialog shows at all, and looks whether it has been destroyed before each new
 * title or bar value. The record of finished keys is shared by all instances.
 */
#include "controls/dialogs/loading_addressable_dialog.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <set>

#include "base/numbers.h"
#include "engine/assets/bundles.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "resources/languages/system_language.h"
#include "ui/animations/animations.h"
#include "ui/elements/placement_utils.h"
#include "ui/elements/sprite.h"
#include "ui/text/text.h"
#include "ui/widgets/progress_bar.h"

namespace Quendry {
namespace {

constexpr Size DialogSize(360, 240);
constexpr double ContentShare = 0.8;
constexpr double BarHeight = 25;
constexpr int BarMax = 100;
constexpr double Gap = 15;
constexpr int ContentZ = 100;

constexpr int DotCount = 5;
constexpr double DotDiameter = 8;
constexpr double DotOpacity = 0.5;
constexpr TimeSpan SweepTime = TimeSpan::FromSeconds(3);
constexpr TimeSpan DotInterval = TimeSpan::FromSeconds(0.25);

std::set<std::string>& DownloadedKeys() {
  static std::set<std::string> keys;
  return keys;
}

/// Sweeps a dot from where it is to `right` and back for ever: large on the way out, and shrinking
/// to nothing on the way back.
void Sweep(Sprite& dot, double right, TimeSpan delay) {
  const Point start = dot.Location();
  // Step 0.25 gives full size in the middle of the path, 0.5 gives half size at the right end, and
  // 0.75 gives scale 0 in the middle again. The dot is held by reference, so it must outlive the
  // animation.
  const auto show = [&dot, start, radius = (right - start.X) / 2](double step) {
    const double angle = 2 * std::numbers::pi * step;
    dot.SetScale((1 + std::sin(angle)) / 2);
    dot.Place(start.X + radius * (1 - std::cos(angle)), start.Y);
  };
  const auto sweep = Make<StepAnimation>(dot, SweepTime, show, 1, 0);
  sweep->SetAccelerationRatio(1);
  sweep->SetRepeatCount(std::numeric_limits<int>::max());
  sweep->Begin(delay);
}

}  // namespace

void LoadingAddressableDialog::Init(Window& window, std::string title, std::string key) {
  Init(window, Keys{{std::move(title), std::move(key)}});
}

void LoadingAddressableDialog::Init(Window& window, Keys keys) {
  ModalDialog::Init(window, SystemLanguage::Teacher::Loading(), DialogSize.Width,
                    DialogSize.Height);

  const double width = ContentShare * ClientBounds().Width;
  _label = Make<Text>(*this, TextResource::Empty(), width, TextJustify::Center);
  _progress = Make<ProgressBar>(*this, width, BarHeight);
  _progress->SetMax(BarMax);
  _progress->ShowText(false);
  const double top = RectUtils::Centered(_label->Height() + Gap + BarHeight, Height());
  PlacementUtils::PlaceXCentered(*_label, ClientBounds(), top, ContentZ);
  PlacementUtils::PlaceXCentered(*_progress, ClientBounds(), top + _label->Height() + Gap,
                                 ContentZ);

  // Started last, because Download uses the label and the bar.
  Window::RunCoroutine(Download(std::move(keys)));
}

void LoadingAddressableDialog::SetProgressBackgroundColor(Color color) {
  _progress->SetBackground(color);
}

void LoadingAddressableDialog::SetProgressBarColor(Color color) {
  _progress->SetBar(color);
}

// Takes the keys by value, since the coroutine outlives the call that started it.
Routine LoadingAddressableDialog::Download(Keys keys) {
  Keys lacking;
  for (const auto& [title, key] : keys) {
    if (!DownloadedKeys().contains(key)) lacking[title] = key;
  }
  SetVisible(!lacking.empty());
  if (!lacking.empty()) ShowWaitingDots();

  double keysDone = 0;
  // Bundles count alike whatever their size: with two to fetch, one done and half of the next give
  // (1 + 0.5) / 2, so the bar stands at 75. It is used only inside the loop, where `lacking`
  // cannot be empty.
  const auto showProgress = [&](double fraction) {
    const double share = (keysDone + fraction) / static_cast<double>(lacking.size());
    if (!Destroyed()) _progress->SetValue(ToInt(share * BarMax));
  };
  for (const auto& [title, key] : lacking) {
    if (Destroyed()) break;
    ShowTitle(title);
    if (co_await Engine::Bundles::Download(key, showProgress)) {
      DownloadedKeys().insert(key);
    } else {
      Error::WriteLine("LoadingAddressableDialog: download failed! " + key);
    }
    ++keysDone;
    co_await NextFrame();
  }
  // Set after failures and after an early end too, so it tells that the run is over, not that the
  // bundles have arrived.
  _isDone = true;
}

/// A title that wraps grows upward, away from the bar.
void LoadingAddressableDialog::ShowTitle(const std::string& title) {
  _label->SetValue(SystemLanguage::Teacher::LoadingKey()->ReplaceText("[key]", title));
  _label->Place(_label->X(), _progress->Y() - Gap - _label->Height());
}

void LoadingAddressableDialog::ShowWaitingDots() {
  const Rect bar = _progress->Bounds();
  for (int i = 0; i < DotCount; ++i) {
    const auto dot = Make<Sprite>(*this, Embedded::Dot());
    dot->SetSize(Size(DotDiameter));
    dot->SetOpacity(DotOpacity);
    dot->SetScalePivot(BoundsJustify::MiddleCenter);
    dot->Place(bar.X, bar.Bottom() + Gap, i);
    // The delays run from 0 to 1 second, and a dot turns back when its right edge meets the bar's.
    Sweep(*dot, bar.Right() - DotDiameter, DotInterval * i);
  }
}

}  // namespace Quendry

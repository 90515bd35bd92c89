/*
 * Lays a firework display over the whole area of a message box and ends it together with the box.
 */
#include "controls/effects/fireworks.h"

namespace Quendry {
namespace {

constexpr int RocketsAtOnce = 5;
constexpr int RocketsInAll = 75;
constexpr int RocketZ = 10;

}  // namespace

void Fireworks::Init(Window& owner, const Ref<TextResource>& title,
                     const Ref<TextResource>& message, CommandInfo okCommand) {
  MessageBox::Init(owner, title, message, std::move(okCommand), nullptr, Wording::OkCancel);
  SetTextColor(Colors::White);
  // This finish command is new and not kept, so the box does not react when the fireworks end.
  _display = Make<FireworkDisplay>(*this, Rect(GetSize()), RocketsAtOnce, RocketsInAll,
                                   CommandInfo::New(), RocketZ);
}

void Fireworks::Purge() {
  if (_display) _display->Purge();
  MessageBox::Purge();
}

}  // namespace Quendry

#include "frame/events/command_info.h"

namespace Quendry {

struct CommandInfo::State {
  std::uint64_t rootNumber;
  std::shared_ptr<State> root;  // Empty in the root itself.
  Payload info;
};

CommandInfo::CommandInfo(std::shared_ptr<State> state) : _state(std::move(state)) {}

CommandInfo CommandInfo::New(Payload info) {
  static std::uint64_t lastRootNumber = 0;
  return CommandInfo(std::make_shared<State>(++lastRootNumber, nullptr, std::move(info)));
}

CommandInfo CommandInfo::SubCommand(Payload info) const {
  if (!_state) return New(std::move(info));
  return CommandInfo(
      std::make_shared<State>(_state->rootNumber, Command()._state, std::move(info)));
}

CommandInfo CommandInfo::Command() const {
  return _state && _state->root ? CommandInfo(_state->root) : *this;
}

const Payload& CommandInfo::Info() const {
  static const Payload none;
  return _state ? _state->info : none;
}

void CommandInfo::SetInfo(Payload info) {
  if (!_state) throw NullReference();
  _state->info = std::move(info);
}

std::uint64_t CommandInfo::GetHashCode() const {
  return _state ? _state->rootNumber : 0;
}

}  // namespace Quendry

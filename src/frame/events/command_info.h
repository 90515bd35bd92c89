#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "frame/events/payload.h"

namespace Quendry {

/// A handle on a command: an identity that handlers recognise, with an optional payload.
///
/// A default-constructed handle is null and stands for "no command"; `New()` makes an identity.
/// Commands are equal when they share a root, whatever they carry. A root is never reused, so
/// replacing a stored command with a new one cancels every copy of it that is still queued.
///
///     CommandInfo _turnPage = CommandInfo::New();
///     QueueCommand(_turnPage.SubCommand(3));
///     if (command == _turnPage) ShowPage(command.Info().As<int>().value_or(0));
class CommandInfo {
 public:
  CommandInfo() = default;
  CommandInfo(std::nullptr_t) {}

  /// A new root command.
  static CommandInfo New(Payload info = {});

  /// A command that equals this one and carries `info`. On a null handle it makes a new root.
  CommandInfo SubCommand(Payload info) const;

  /// The root that this command was made from; itself for a root.
  CommandInfo Command() const;

  /// The payload; empty for a null handle.
  const Payload& Info() const;

  /// Replaces the payload for every copy of this handle. Throws `NullReference` on a null handle.
  void SetInfo(Payload info);

  /// True when both have the same root. A null handle equals only a null handle.
  bool Equals(const CommandInfo& other) const { return GetHashCode() == other.GetHashCode(); }
  bool operator==(const CommandInfo& other) const { return Equals(other); }

  /// True for copies of the very same command, and false for its sub-commands.
  bool IsSame(const CommandInfo& other) const { return _state == other._state; }

  /// The number of the root, counted from 1; 0 for a null handle.
  std::uint64_t GetHashCode() const;

  explicit operator bool() const { return _state != nullptr; }

 private:
  struct State;

  explicit CommandInfo(std::shared_ptr<State> state);

  std::shared_ptr<State> _state;
};

}  // namespace Quendry

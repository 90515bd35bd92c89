#pragma once

#include "ui/moves/move_handler.h"
#include "ui/values/geometry.h"

namespace Quendry {

/// A straight move of a sprite's top-left corner. `NativeSprite::MoveTo` is the short way to one.
class MoveTo : public MoveHandler {
 public:
  void Init(NativeSprite& sprite, double destX, double destY, TimeSpan duration, TimeSpan delay,
            MoveAcceleration acceleration, CommandInfo finishCommand = {});
  void Init(NativeSprite& sprite, double destX, double destY, TimeSpan duration,
            MoveAcceleration acceleration, CommandInfo finishCommand = {});
  void Init(NativeSprite& sprite, double destX, double destY, double speed, TimeSpan delay,
            MoveAcceleration acceleration, CommandInfo finishCommand = {});
  void Init(NativeSprite& sprite, double destX, double destY, double speed,
            MoveAcceleration acceleration, CommandInfo finishCommand = {});
  void Init(NativeSprite& sprite, double destX, double destY, double speed,
            CommandInfo finishCommand = {});

  /// Sets off anew from where the sprite is, with the same finish command.
  void SetMoveTo(double destX, double destY, TimeSpan duration, TimeSpan delay,
                 MoveAcceleration acceleration);
  void SetMoveTo(double destX, double destY, TimeSpan duration, MoveAcceleration acceleration);

  Point Destination() const { return _destination; }
  /// Only stores it; `SetMoveTo` changes course.
  void SetDestination(Point destination) { _destination = destination; }

  /// At least one frame, also for a speed of 0 or less.
  static TimeSpan DurationFromSpeed(const NativeElement& sprite, Point dest, double speed);
  static TimeSpan DurationFromSpeed(const NativeElement& sprite, double destX, double destY,
                                    double speed);

 private:
  Point _destination;
};

}  // namespace Quendry

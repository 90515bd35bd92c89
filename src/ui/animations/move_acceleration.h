#pragma once

namespace Quendry {

/// Whether a move speeds up from rest, slows down to rest, or does both.
enum class MoveAcceleration { None, Accelerate, Decelerate, Both };

}  // namespace Quendry

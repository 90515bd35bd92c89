#pragma once

namespace Vesk {

/// The pages of the writing activity. The values are also the places of their dots.
enum class WritingPages { Topic, Opinion, Reason1, StillThink, Reason2, Conclusion, Read, Count };

constexpr WritingPages operator+(WritingPages page, int steps) {
  return static_cast<WritingPages>(static_cast<int>(page) + steps);
}

}  // namespace Vesk

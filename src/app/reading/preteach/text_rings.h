#pragma once

#include <string>
#include <vector>

#include "base/object.h"
#include "ui/values/geometry.h"

namespace Quendry {
class Sprite;
class TalkingText;
}  // namespace Quendry

namespace Vesk {

/// The red rings that the lesson draws around texts and words. Each moves with its text.
class TextRings {
 public:
  static constexpr double BulletMargin = 14;
  static constexpr double WordMargin = 5;

  /// Around the whole text, `margin` beyond it to the left and right.
  void Circle(const Ref<TalkingText>& text, double margin);
  /// Around each of the `words`, whatever its case and punctuation. Those on one line share a ring.
  void CircleWords(const Ref<TalkingText>& text, const std::string& words);
  void PurgeCircles();

 private:
  void AddRing(const Ref<TalkingText>& text, const Rect& area, double margin);

  std::vector<Ref<Sprite>> _circles;
};

}  // namespace Vesk

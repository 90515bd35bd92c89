#pragma once

#include "controls/button.h"

namespace Vesk {

class Story;

/// A book on the shelf, with its cover and title. It opens its story.
class BookButton : public Button {
 public:
  void Init(View& shelf, Ref<Story> story);

  const Ref<Story>& GetStory() const { return _story; }

 private:
  Ref<Story> _story;
};

}  // namespace Vesk

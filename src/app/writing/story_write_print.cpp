// The members of StoryWrite that print the student's text.

#include "app/shell/assets/vesk_resources.h"
#include "app/shell/window/vesk_window.h"
#include "app/writing/story_write.h"
#include "app/writing/writing_view.h"
#include "base/numbers.h"
#include "reports/print/print.h"
#include "talkingbook/talking_text.h"

namespace Vesk {

void StoryWrite::OnPrint() {
  // The print service may ask for the page after the screen has gone, so the callback holds the
  // screen weakly and then draws nothing.
  const auto drawPage = [weak = Weak<StoryWrite>(this)](PrintPage& paper, int /*index*/) {
    if (const auto screen = weak.Live()) screen->OnPrintPage(paper);
  };
  VeskWindow& window = GetVeskWindow();
  _printer = Make<Print>(window, window.ProgramTitle(), PrintMode::Portrait, drawPage,
                         CommandInfo::New(), /*numberOfPages=*/1);
}

void StoryWrite::OnPrintPage(PrintPage& paper) const {
  // Paper units for each screen unit. Paper 1600 wide and a page 800 wide give 2, so a font of
  // size 20 is printed at 40.
  const double scale = paper.Width() / _currentPage->Width();
  const Ref<FontDef>& book = VeskResources::Fonts::Book();
  const auto font = Make<FontDef>(book, ToInt(scale * book->GetSize()));
  // Takes the place relative to the page, not the window, and includes the sprite's own scaling: a
  // picture 40 wide shown at half size is 20 on the screen and, at a scale of 2, 40 on paper.
  const auto onPaper = [&](const NativeSprite& sprite) {
    const Size shown(sprite.Width() * sprite.ScaleX(), sprite.Height() * sprite.ScaleY());
    return Rect((sprite.AbsoluteLocation() - _currentPage->AbsoluteLocation()).Scale(scale),
                Size(scale * shown.Width, scale * shown.Height));
  };

  for (const auto& text : _writing) {
    for (const auto& word : text->Segments()) {
      const Rect place = onPaper(*word);
      paper.DrawString(word->ToString(), *font, Colors::Black, place.X, place.Y);
      if (word->Icon() && word->IconResource()) {
        paper.DrawImage(*word->IconResource(), onPaper(*word->Icon()), /*keepAspectRatio=*/true);
      }
    }
  }
}

}  // namespace Vesk

/*
 * Turns a story into a shelf button that carries the command to load it, with its cover, spoken
 * title and caption. Stories that use text to speech are marked by a red frame and a suffix.
 */
#include "app/shell/screens/book_button.h"

#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story.h"
#include "app/shell/window/vesk_commands.h"
#include "ui/widgets/highlight_box.h"

namespace Vesk {
namespace {

constexpr Rect CoverBounds{46, 31, 195, 174};
constexpr Rect CaptionBounds{46, 200, 195, 88};
constexpr double FrameThickness = 6;
constexpr int FrameZ = 100;

}  // namespace

void BookButton::Init(View& shelf, Ref<Story> story) {
  Button::Init(shelf, VeskResources::Buttons::Book());
  _story = std::move(story);
  SetCommand(VeskCommands::LoadBook(_story));
  SetIcon(_story->Icon(), CoverBounds);
  SetScanSpeakSound(_story->TitleSpeech());

  std::string title = _story->MainTitle();
  if (_story->UseTextToSpeech()) {
    // The frame belongs to the shelf, not the button, so it is tied to the button's movement: with
    // the button at (100, 50) it lies at (146, 81).
    const auto frame = Make<HighlightBox>(shelf, CoverBounds.Width, CoverBounds.Height, Colors::Red,
                                          FrameThickness, HighlightBoxStyle::Border);
    frame->MoveWith(this, CoverBounds.X, CoverBounds.Y, FrameZ);
    // Changes a local copy, so the story's own title stays as it is.
    title += " (TTS)";
  }

  const auto caption =
      Make<ButtonCaption>(Make<TextResource>(title), VeskResources::Fonts::BookSmall(),
                          Colors::White, CaptionShadow::False);
  caption->SetBounds(CaptionBounds);
  caption->SetMaxWidth(CaptionBounds.Width);
  SetButtonCaption(caption);
}

}  // namespace Vesk

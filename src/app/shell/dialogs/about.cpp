/*
 * Fills a modal dialog with two stacks of centred text lines and closes it on a press inside its
 * client area. AddLine returns the y where the next line starts, so a taller line pushes down only
 * those after it in the same stack.
 */
#include "app/shell/dialogs/about.h"

#include "app/shell/assets/english.h"
#include "app/shell/assets/vesk_resources.h"
#include "resources/media/sound.h"
#include "ui/text/text.h"

namespace Vesk {
namespace {

constexpr Size DialogSize{1000, 675};
constexpr double HeadingY = 200;
constexpr double CreditsY = 495;
constexpr int TextZ = 20;

}  // namespace

void About::Init(Window& owner) {
  using Fonts = VeskResources::Fonts;

  ModalDialog::Init(owner, English::About(), DialogSize.Width, DialogSize.Height);
  SetCloseButton(true);

  double y = AddLine(English::ProgramName(), Fonts::AboutTitle(), Colors::White, HeadingY);
  y = AddLine(English::Purpose(), Fonts::AboutHeading(), Colors::White, y);
  AddLine(English::VersionLine(), Fonts::AboutHeading(), Colors::White, y);

  // Starts afresh instead of continuing below the version line, so the height of the upper stack
  // doesn't move the credits.
  y = CreditsY;
  for (const Ref<TextResource>& credit : English::Credits()) {
    y = AddLine(credit, Fonts::AboutCredit(), Colors::LightGray, y);
  }
}

double About::AddLine(const Ref<TextResource>& text, const Ref<FontDef>& font, Color color,
                      double y) {
  const auto line = Make<Text>(*this, text, font, color);
  line->Place((Width() - line->Width()) / 2, y, TextZ);
  return y + line->Height();
}

void About::OnMouseDown(Point mouse, int clicks) {
  if (ClientBounds().Contains(mouse)) {
    Sound::Click()->Play();
    Close();
  } else {
    // The base class sees only presses outside the client area.
    ModalDialog::OnMouseDown(mouse, clicks);
  }
}

}  // namespace Vesk

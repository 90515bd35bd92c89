// What lies on the title page's book. Positions are measured from the book's corner.

#include <utility>

#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story.h"
#include "app/shell/screens/book_launcher.h"
#include "app/shell/screens/toc_button.h"
#include "frame/scanning/scan_group.h"
#include "frame/window/window.h"
#include "talkingbook/document/glossary.h"
#include "talkingbook/talking_text.h"
#include "ui/elements/sprite.h"

namespace Vesk {
namespace {

using Fonts = VeskResources::Fonts;

constexpr Point FirstChapter{75, 265};
constexpr double ChapterGap = 4;
constexpr Point ImagePosition{111, 278};
constexpr Size TitleRoom{300, 200};
constexpr Point TitleCenter{311, 125};
constexpr Size ByLineRoom{350, 100};
constexpr Point ByLineCenter{251, 232};
constexpr int ImageZ = 10;
constexpr int TextZ = 100;

}  // namespace

void BookLauncher::SetMode(bool tableOfContents) {
  // Stops an unfinished switch first, so that two of them never add contents to the book at the
  // same time.
  Window::StopRoutine(_setMode);
  _setMode = Window::RunCoroutine(SwitchMode(tableOfContents));
}

// Swaps the book's contents in stages: the old sprites are set aside but stay visible, the new
// ones are made, and the old ones are purged once the picture is loaded. If it is stopped while
// waiting, _retired keeps its sprites and the next switch purges them with its own.
Routine BookLauncher::SwitchMode(bool tableOfContents) {
  RetireBookContents();
  if (tableOfContents) {
    ShowActivityButtons(false);
    AddChapterButtons();
  } else {
    _image = Make<Sprite>(*this, GetStory()->Image());
    _image->MoveWith(_book, ImagePosition.X, ImagePosition.Y, ImageZ);
    // The activities take their words from the glossary at once.
    co_await GetStory()->GetGlossary()->Load();
    SetGlossary(GetStory()->GetGlossary());
    ShowActivityButtons(true);
    co_await WaitUntil([this] { return _image->IsLoaded(); });
  }

  for (const Ref<NativeSprite>& sprite : std::exchange(_retired, {})) sprite->Purge();
  AddTitle(tableOfContents);
  // The flag is cleared even when there is no by-line to click, so a later switch doesn't read out
  // a name unasked.
  if (std::exchange(_announceChapter, false) && _byLine) _byLine->Click();
}

// Empties the members at once, though the sprites remain on screen. Leave depends on this: an
// empty _tableOfContents tells it that the chapters aren't being shown.
void BookLauncher::RetireBookContents() {
  if (_image) _retired.emplace_back(std::exchange(_image, nullptr));
  if (_title) _retired.emplace_back(std::exchange(_title, nullptr));
  if (_byLine) _retired.emplace_back(std::exchange(_byLine, nullptr));
  for (const Ref<TocButton>& button : std::exchange(_tableOfContents, {})) {
    // Taken out of scanning now, so a retired chapter can't be picked while it waits to be purged.
    Scanning()->Remove(button);
    _retired.emplace_back(button);
  }
}

void BookLauncher::ShowActivityButtons(bool show) {
  const bool showLessons = show && !GetStory()->UseTextToSpeech();
  _btnVocabulary->SetVisible(showLessons);
  // With text to speech, vocabulary and Pre-Teach are hidden, but Prediction stays for a story
  // that isn't a writing one. Reading is there in both cases.
  _btnPrepare->SetVisible(IsWriting() ? showLessons : show);
  _btnRead->SetVisible(show);
}

void BookLauncher::AddChapterButtons() {
  double y = FirstChapter.Y;
  for (const Ref<StoryPart>& part : GetStory()->Parts()) {
    const auto button = Make<TocButton>(*this, part, TitleTextColor);
    // The size before push_back is the button's own index: 0 for the first chapter, 1 for the
    // second. ChooseChapter passes it to SetPart, so the buttons must keep the order of Parts.
    button->SetCommand(_tocCommand.SubCommand(static_cast<int>(_tableOfContents.size())));
    button->MoveWith(_book, FirstChapter.X, y, TocButton::TocZ);
    Scanning()->Add(button);
    _tableOfContents.push_back(button);
    // With buttons 40 high, the chapters lie at 265, 309 and 353.
    y += button->Height() + ChapterGap;
  }
}

void BookLauncher::AddTitle(bool tableOfContents) {
  const Story& story = *GetStory();
  _title = AddBookText(story.Caption(), Fonts::BookBig(), TitleRoom, TitleCenter, TitleTextColor);

  // The second line names the chapter only once one is open; in the list, or for a story of one
  // part, it is the by-line.
  const bool namesChapter = story.HasMultiParts() && !tableOfContents;
  _byLine = AddBookText(namesChapter ? story.PartSubCaption() : story.ByLine(),
                        namesChapter ? Fonts::BookBig2() : Fonts::BookBigByLine(), ByLineRoom,
                        ByLineCenter, Colors::White);
  if (_byLine) _byLine->SetTextHighlightColor(TitleTextColor);
  // Links the two so that playback of the title leads on to the line below it.
  if (_title && _byLine) _title->SetLinkToPlayback(_byLine);
}

Ref<TalkingText> BookLauncher::AddBookText(const Ref<Paragraph>& paragraph,
                                           const Ref<FontDef>& font, Size room, Point center,
                                           Color color) {
  // A missing paragraph gives an empty handle, which is why the callers test _title and _byLine
  // before use.
  if (!paragraph) return nullptr;
  const auto text =
      Make<TalkingText>(*this, font, paragraph, Rect(Point::Zero, room),
                        TalkingJustify::LeftNoIndent, TalkingVerticalJustify::Top, color);
  // Centres by the text's actual size, not by the room it was given: a text of 200 by 80 around
  // (311, 125) starts at (211, 85) on the book.
  text->MoveWith(_book, center.X - text->Width() / 2, center.Y - text->Height() / 2, TextZ);
  return text;
}

}  // namespace Vesk

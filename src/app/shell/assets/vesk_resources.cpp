/*
 * Defines the functions behind the tables of shared graphics, sounds, guides and fonts. Each line
 * below expands to one function with a static local, so an asset's descriptor is made at its first
 * call and the same one is returned from then on. Descriptors that need others, such as a font its
 * face or a button its highlight, call the functions of those and so make them on demand. No order
 * of calls is therefore needed among the tables, and the lines may be moved freely.
 */
#include "app/shell/assets/vesk_resources.h"

#include "app/shell/assets/english.h"
#include "base/strings.h"
#include "resources/languages/system_language.h"

// Each defines a member whose value is made on first use: an asset in its table's folder, or a
// font.
#define VESK_SHARED(Type, member, ...)                  \
  const Ref<Type>& VeskResources::member() {            \
    static const auto shared = Make<Type>(__VA_ARGS__); \
    return shared;                                      \
  }
// `Folder` is looked up from inside the member function, so `Graphics::Card` finds
// `Graphics::Folder` and `Buttons::Back` finds `Buttons::Folder`. The further arguments go to the
// constructor of `Type` unchanged, after the resource file and the folder.
#define VESK_ASSET(Type, member, ...) VESK_SHARED(Type, member, Instance(), Folder, __VA_ARGS__)
// `style` is a bare name from `FontDefStyles`. The `face` expression sits in the static's
// initializer, so it is evaluated once, when the font is first asked for.
#define VESK_FONT(name, face, size, style) \
  VESK_SHARED(FontDef, Fonts::name, face, size, FontDefStyles::style)

namespace Vesk {

// Makes the object without calling `Init`, which is left to the caller. The asset functions and
// the narrators pass this same instance to their descriptors.
const Ref<VeskResources>& VeskResources::Instance() {
  static const auto instance = Make<VeskResources>();
  return instance;
}

// Each line needs a declaration with the same type and name in the header's table. This one
// becomes `VeskResources::Graphics::Card()`, for "flashcard.png" in the folder "Graphics". Names
// inside the arguments are also looked up in the table first, which is why `Buttons::Book` can
// call `BookHighlight()` without a qualifier.
VESK_ASSET(ButtonResource, Graphics::Card, "flashcard.png", HighlightShape::Rect)
VESK_ASSET(SpriteResource, Graphics::Dot, "dot.png")
VESK_ASSET(SpriteResource, Graphics::Circle, "circle.png")
VESK_ASSET(SpriteResource, Graphics::Book, "book.png")
VESK_ASSET(SpriteResource, Graphics::Checkmark, "checkmark.png")
VESK_ASSET(SpriteResource, Graphics::Background, "background2.png")
VESK_ASSET(SpriteResource, Graphics::BackgroundLogo, "background2-logo.png")

VESK_ASSET(SpriteResource, Symbols::PreTeach, "pre-teach.png")
VESK_ASSET(SpriteResource, Symbols::Topic, "topic.png")
VESK_ASSET(SpriteResource, Symbols::Opinion, "opinion.png")
VESK_ASSET(SpriteResource, Symbols::Reason, "reason-1.png")
VESK_ASSET(SpriteResource, Symbols::Conclusion, "conclusion.png")
VESK_ASSET(SpriteResource, Symbols::Intro, "intro.png")
VESK_ASSET(SpriteResource, Symbols::PreTeachOpinionApple, "pre-teach-opinion-apple.png")
VESK_ASSET(SpriteResource, Symbols::Vocab, "vocab.png")
VESK_ASSET(SpriteResource, Symbols::Write, "write.png")

VESK_ASSET(SpriteResource, Buttons::Back, "back.png")
VESK_ASSET(SpriteResource, Buttons::Next, "next.png")
VESK_ASSET(HighlightResource, Buttons::BookHighlight, "btnBookHighlight.png", 27)
VESK_ASSET(ButtonResource, Buttons::Button, "button.png", HighlightShape::RoundedRect14,
           Rect(5, 5, 123, 68))
VESK_ASSET(ButtonResource, Buttons::Book, "btnBook.png", BookHighlight(), Rect(14, 13, 253, 294))
VESK_ASSET(ButtonResource, Buttons::Small, "btnSmall.png", HighlightShape::RoundedRect14,
           Rect(6, 6, 81, 81))
VESK_ASSET(ButtonResource, Buttons::Big, "btnBig.png", HighlightShape::RoundedRect21,
           Rect(10, 10, 146, 146))

VESK_ASSET(SpeechResource, Scanning::Back, "back.mp3", English::Speech::Back())
VESK_ASSET(SpeechResource, Scanning::Cancel, "cancel.mp3", English::Speech::Cancel())
VESK_ASSET(SpeechResource, Scanning::Exit, "exit.mp3", English::Speech::Exit())
VESK_ASSET(SpeechResource, Scanning::Hint, "hint.mp3", English::Speech::Hint())
VESK_ASSET(SpeechResource, Scanning::Next, "next.mp3", English::Speech::Next())
VESK_ASSET(SpeechResource, Scanning::No, "no.mp3", English::Speech::No())
VESK_ASSET(SpeechResource, Scanning::Ok, "ok.mp3", English::Speech::Ok())
VESK_ASSET(SpeechResource, Scanning::Play, "play.mp3", English::Speech::Play())
VESK_ASSET(SpeechResource, Scanning::Read, "read.mp3", English::Speech::Read())
VESK_ASSET(SpeechResource, Scanning::Write, "write.mp3", English::Speech::Write())
VESK_ASSET(SpeechResource, Scanning::ReadAndWrite, "readandwrite.mp3",
           English::Speech::ReadAndWrite())
VESK_ASSET(SpeechResource, Scanning::PreTeach, "preteach.mp3", English::Speech::PreTeach())
VESK_ASSET(SpeechResource, Scanning::Test, "test.mp3", English::Speech::Test())
VESK_ASSET(SpeechResource, Scanning::Yes, "yes.mp3", English::Speech::Yes())
VESK_ASSET(SpeechResource, Scanning::Picture, "picture.mp3", English::Speech::Picture())
VESK_ASSET(SpeechResource, Scanning::Undo, "undo.mp3", English::Speech::Undo())
VESK_ASSET(SpeechResource, Scanning::Logout, "logout.mp3", SystemLanguage::Teacher::LogOut())
VESK_ASSET(SpeechResource, Scanning::Quit, "quit.mp3", SystemLanguage::Teacher::Quit())

VESK_ASSET(SpeechResource, Sounds::Veskora, "VeskoraWrite.mp3", English::ProgramName())
VESK_ASSET(SpeechResource, Sounds::Prediction, "prediction.mp3", English::Prediction())
VESK_ASSET(SpeechResource, Sounds::Vocabulary, "vocabulary.mp3", English::Vocabulary())
VESK_ASSET(SpeechResource, Sounds::Read, "read.mp3", English::Read())
VESK_ASSET(SpeechResource, Sounds::ReadAndWrite, "readandwrite.mp3", English::ReadAndWrite())
VESK_ASSET(XmlResource, Sounds::TovinQuestions, "tovinQuestions.xml")
VESK_ASSET(XmlResource, Sounds::LessaQuestions, "lessaQuestions.xml")
VESK_ASSET(XmlResource, Sounds::PreTeach, "preTeach.xml")
VESK_ASSET(SoundResource, Sounds::Fx::Ding, "ding.mp3", SoundType::Effect)
VESK_ASSET(SoundResource, Sounds::Fx::Beep, "beep.mp3", SoundType::Effect)
VESK_ASSET(SoundResource, Sounds::Music::Loop, "vesk-loop.mp3", SoundType::Music)

Narrator& VeskResources::Sounds::Tovin() {
  // A static local, so the recordings' descriptors are made when the narrator is first needed. All
  // callers share the object, and with it the place in the rotation of praise. The string is the
  // prefix of the file names.
  static Narrator tovin("tovin");
  return tovin;
}

Narrator& VeskResources::Sounds::Lessa() {
  // The prefix must be exactly "lessa": the constructor compares it to decide whether to set
  // `TouchTheWordThatMeans`.
  static Narrator lessa("lessa");
  return lessa;
}

Narrator& VeskResources::Sounds::NarratorFor(std::string_view actor) {
  // "Tovin" and "TOVIN" both give Tovin, while an empty or unknown name gives Lessa, so a caller
  // gets a narrator in every case. Keep the result as a reference, since a copy would have a
  // praise counter of its own.
  return EqualsIgnoreCase(actor, "tovin") ? Tovin() : Lessa();
}

// The two values after the file name pass through the macro to the `PdfResource` constructor as
// they stand.
VESK_ASSET(PdfResource, Help::UsersGuide1, "UsersGuideRead.pdf", false, 14)
VESK_ASSET(PdfResource, Help::UsersGuide2, "UsersGuideWrite.pdf", false, 12)

VESK_ASSET(FontResource, Fonts::ErasItc, "ERASBD.TTF", "Eras ITC")
VESK_ASSET(FontResource, Fonts::Akzidenz, "AKZIGBB_.TTF", "AkzidenzGroteskBE")
VESK_ASSET(FontResource, Fonts::AkzidenzItalic, "AKZIGBBI.TTF", "AkzidenzGroteskBE")
VESK_ASSET(FontResource, Fonts::GrilledCheese, "GRILCB__.TTF", "GrilledCheese BTN")
VESK_ASSET(FontResource, Fonts::Cartoon, "SF Cartoonist Hand Bold.ttf", "SF Cartoonist")

VESK_FONT(Menu, ErasItc(), 22, Bold)
VESK_FONT(Version, Akzidenz(), 20, Regular)
VESK_FONT(Button2, Akzidenz(), 18, Regular)
VESK_FONT(Button, GrilledCheese(), 28, Bold)
VESK_FONT(Title, Akzidenz(), 30, Regular)
VESK_FONT(Subtitle, Akzidenz(), 24, Regular)
VESK_FONT(Book, Akzidenz(), 20, Regular)
VESK_FONT(Book2, Akzidenz(), 18, Regular)
VESK_FONT(BookSmall, GrilledCheese(), 25, Regular)
VESK_FONT(BookBig, GrilledCheese(), 40, Bold)
VESK_FONT(BookBig2, Akzidenz(), 28, Bold)
VESK_FONT(BookBigByLine, Akzidenz(), 22, Regular)
VESK_FONT(PageNum, Akzidenz(), 16, Regular)
VESK_FONT(BookToc, Akzidenz(), 24, Bold)
VESK_FONT(Glossary, Akzidenz(), 22, Bold)
VESK_FONT(Flashcard, Akzidenz(), 40, Bold)
VESK_FONT(Sequence, Akzidenz(), 22, Regular)
VESK_FONT(Printing, FontResource::LucidaSans(), 24, Bold)
VESK_FONT(AboutTitle, ErasItc(), 28, Bold)
VESK_FONT(AboutHeading, ErasItc(), 24, Bold)
VESK_FONT(AboutCredit, ErasItc(), 22, Regular)

}  // namespace Vesk

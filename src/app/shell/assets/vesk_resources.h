/*
 * Declares the catalogue of shared assets, grouped in nested structs that serve as name scopes and
 * hold no data of their own. Each struct names its `Folder`, and the macros in the source file
 * join that to the file name given there. Callers use the static functions directly, while the one
 * `VeskResources` object stands behind the assets as their resource file. To add an asset, declare
 * it here and define it there under the same struct.
 */
#pragma once

#include "app/shell/assets/narrator.h"
#include "base/random.h"
#include "resources/button_resource.h"
#include "resources/font_resource.h"
#include "resources/highlight_resource.h"
#include "resources/pdf_resource.h"
#include "resources/resource_file.h"
#include "resources/xml_resource.h"
#include "ui/text/font_def.h"

namespace Vesk {

/// The app's assets that belong to no story. Each descriptor is made on first use and then shared.
class VeskResources : public ResourceFile {
 public:
  // The one object that the asset descriptors are given as their file. It is made on first use,
  // but not initialized by that.
  static const Ref<VeskResources>& Instance();
  /// Makes every random pick of the screens.
  static RandomGenerator& Random() { return RandomGenerator::Shared(); }

  // Gives the base class its fixed path. As it has the same name, it hides the base `Init` for
  // calls made through this class.
  void Init() { ResourceFile::Init("Veskora Shared//Resources"); }

  struct Graphics {
    // Must be called `Folder` in each table of assets, because the macros look it up by that name.
    static constexpr const char* Folder = "Graphics";

    static const Ref<ButtonResource>& Card();
    static const Ref<SpriteResource>& Dot();
    static const Ref<SpriteResource>& Circle();
    static const Ref<SpriteResource>& Book();
    static const Ref<SpriteResource>& Checkmark();
    static const Ref<SpriteResource>& Background();
    static const Ref<SpriteResource>& BackgroundLogo();
  };

  // A table of its own, so names such as `Opinion` and `Write` can stand beside the same names in
  // other tables and in `English`.
  struct Symbols {
    static constexpr const char* Folder = "Graphics/Symbols";

    static const Ref<SpriteResource>& PreTeach();
    static const Ref<SpriteResource>& Topic();
    static const Ref<SpriteResource>& Opinion();
    static const Ref<SpriteResource>& Reason();
    static const Ref<SpriteResource>& Conclusion();
    static const Ref<SpriteResource>& Intro();
    static const Ref<SpriteResource>& PreTeachOpinionApple();
    static const Ref<SpriteResource>& Vocab();
    static const Ref<SpriteResource>& Write();
  };

  struct Buttons {
    static constexpr const char* Folder = "Graphics/Buttons";

    static const Ref<SpriteResource>& Back();
    static const Ref<SpriteResource>& Next();
    // Passed to `Book` as its highlight, whereas the other buttons here use a `HighlightShape`.
    static const Ref<HighlightResource>& BookHighlight();
    static const Ref<ButtonResource>& Button();
    static const Ref<ButtonResource>& Book();
    static const Ref<ButtonResource>& Small();
    static const Ref<ButtonResource>& Big();
  };

  /// The names of controls, for auditory scanning.
  struct Scanning {
    // Keeps these recordings apart from those in `Sounds`: `Scanning::Read` is
    // "Sounds/Scanning/read.mp3", while `Sounds::Read` is "Sounds/read.mp3".
    static constexpr const char* Folder = "Sounds/Scanning";

    static const Ref<SpeechResource>& Back();
    static const Ref<SpeechResource>& Cancel();
    static const Ref<SpeechResource>& Exit();
    static const Ref<SpeechResource>& Hint();
    static const Ref<SpeechResource>& Next();
    static const Ref<SpeechResource>& No();
    static const Ref<SpeechResource>& Ok();
    static const Ref<SpeechResource>& Play();
    static const Ref<SpeechResource>& Read();
    static const Ref<SpeechResource>& Write();
    static const Ref<SpeechResource>& ReadAndWrite();
    static const Ref<SpeechResource>& PreTeach();
    static const Ref<SpeechResource>& Test();
    static const Ref<SpeechResource>& Yes();
    static const Ref<SpeechResource>& Picture();
    static const Ref<SpeechResource>& Undo();
    // This and `Quit` take their text from `SystemLanguage::Teacher`, unlike the others here,
    // which use `English::Speech`.
    static const Ref<SpeechResource>& Logout();
    static const Ref<SpeechResource>& Quit();
  };

  struct Sounds {
    // `Narrator` uses this folder too, so changing it also moves the recurring phrases of both
    // narrators.
    static constexpr const char* Folder = "Sounds";

    static const Ref<SpeechResource>& Veskora();
    static const Ref<SpeechResource>& Prediction();
    static const Ref<SpeechResource>& Vocabulary();
    static const Ref<SpeechResource>& Read();
    static const Ref<SpeechResource>& ReadAndWrite();
    // The XML files lie in the same folder as the recordings, so they belong to this table
    // although they are not sounds.
    static const Ref<XmlResource>& TovinQuestions();
    static const Ref<XmlResource>& LessaQuestions();
    static const Ref<XmlResource>& PreTeach();

    // Not const, because `NextFeedback` advances the narrator's counter.
    static Narrator& Tovin();
    static Narrator& Lessa();
    /// Tovin for that name in any letter case, and Lessa for every other.
    static Narrator& NarratorFor(std::string_view actor);

    struct Fx {
      // Hides the `Folder` of `Sounds`. Without this line the lookup would go on to the enclosing
      // struct, and the effects would be sought in "Sounds" without a compile error.
      static constexpr const char* Folder = "Sounds/Fx";

      static const Ref<SoundResource>& Ding();
      static const Ref<SoundResource>& Beep();
    };

    struct Music {
      // Hides the outer `Folder` in the same way as in `Fx`.
      static constexpr const char* Folder = "Sounds/Music";

      static const Ref<SoundResource>& Loop();
    };
  };

  struct Help {
    static constexpr const char* Folder = "Help";

    static const Ref<PdfResource>& UsersGuide1();
    static const Ref<PdfResource>& UsersGuide2();
  };

  // Holds two layers: the font files first, then the fonts made from them with a size and a style.
  // Just the files use `Folder`.
  struct Fonts {
    static constexpr const char* Folder = "Fonts";

    /// Of the captions in the font `Button`.
    static constexpr Color ButtonColor{4, 61, 93};

    static const Ref<FontResource>& ErasItc();
    static const Ref<FontResource>& Akzidenz();
    static const Ref<FontResource>& AkzidenzItalic();
    static const Ref<FontResource>& GrilledCheese();
    static const Ref<FontResource>& Cartoon();

    // From here on each entry joins a face, a size and a style. Several share a face, so replacing
    // one font file changes all the fonts built on it.
    static const Ref<FontDef>& Menu();
    static const Ref<FontDef>& Version();
    static const Ref<FontDef>& Button2();
    static const Ref<FontDef>& Button();
    static const Ref<FontDef>& Title();
    static const Ref<FontDef>& Subtitle();
    static const Ref<FontDef>& Book();
    static const Ref<FontDef>& Book2();
    static const Ref<FontDef>& BookSmall();
    static const Ref<FontDef>& BookBig();
    static const Ref<FontDef>& BookBig2();
    static const Ref<FontDef>& BookBigByLine();
    static const Ref<FontDef>& PageNum();
    static const Ref<FontDef>& BookToc();
    static const Ref<FontDef>& Glossary();
    static const Ref<FontDef>& Flashcard();
    static const Ref<FontDef>& Sequence();
    static const Ref<FontDef>& Printing();
    static const Ref<FontDef>& AboutTitle();
    static const Ref<FontDef>& AboutHeading();
    static const Ref<FontDef>& AboutCredit();
  };
};

}  // namespace Vesk

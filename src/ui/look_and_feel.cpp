#include "ui/look_and_feel.h"

#include "resources/embedded.h"
#include "resources/gel_button_resource.h"
#include "resources/languages/system_language.h"
#include "resources/sound_resource.h"
#include "ui/text/font_def.h"

// Defines a setting's accessors around a value that takes its default when it is first used.
#define THEME_DEFAULT(Type, Name, ...) THEME_VALUE(Type, Name, Set##Name, __VA_ARGS__)
#define THEME_DEFAULT_WITH_GET(Type, Name, ...) THEME_VALUE(Type, Get##Name, Set##Name, __VA_ARGS__)
#define THEME_VALUE(Type, Getter, Setter, ...) \
  static Type& Getter##Value() {               \
    static Type value = __VA_ARGS__;           \
    return value;                              \
  }                                            \
  Type Getter() {                              \
    return Getter##Value();                    \
  }                                            \
  void Setter(Type value) {                    \
    Getter##Value() = std::move(value);        \
  }

namespace Quendry::LookAndFeel {
namespace {

namespace Palette = Quendry::Colors;

constexpr Color GelText = Color::FromArgb(0xFFF2F2F2);

}  // namespace

namespace Colors {
THEME_DEFAULT(Color, ThemeYellow, Color::FromArgb(0xFFF2C500))
THEME_DEFAULT(Color, ThemeBlue, Color::FromArgb(0xFF2C97DE))
THEME_DEFAULT(Color, ThemeGreen, Color::FromArgb(0xFF1FCE6D))
THEME_DEFAULT(Color, ThemeRed, Color::FromArgb(0xFFE94B35))

THEME_DEFAULT(Color, GelBorder, Color::FromArgb(0xAFFFFFFF))
THEME_DEFAULT(ButtonColors, GelCaption,
              ButtonColors(GelText, GelText, Palette::White, Palette::White))
THEME_DEFAULT(std::optional<Color>, OverrideGreenButtonColor, std::nullopt)
THEME_DEFAULT(std::optional<ButtonColors>, OverrideGreenButtonTextColor, std::nullopt)
THEME_DEFAULT(std::optional<Color>, OverrideYellowButtonColor, std::nullopt)
THEME_DEFAULT(std::optional<ButtonColors>, OverrideYellowButtonTextColor, std::nullopt)
THEME_DEFAULT(std::optional<Color>, OverrideRedButtonColor, std::nullopt)
THEME_DEFAULT(std::optional<ButtonColors>, OverrideRedButtonTextColor, std::nullopt)
THEME_DEFAULT(std::optional<Color>, OverrideBlueButtonColor, std::nullopt)
THEME_DEFAULT(std::optional<ButtonColors>, OverrideBlueButtonTextColor, std::nullopt)

THEME_DEFAULT(Color, Background, Palette::Cream)
THEME_DEFAULT(Color, TabBehind, Color::FromArgb(0xFF2C97DE))
THEME_DEFAULT(Color, Border, Palette::LightGray)
THEME_DEFAULT_WITH_GET(Color, Window, Palette::JetBlack)
THEME_DEFAULT(Color, WindowBorder, Color::FromArgb(0xFF2C3E51))
THEME_DEFAULT(Color, WindowClient, Color::FromArgb(0xFF5C6E7F))
THEME_DEFAULT(Color, WindowDefaultFont, Palette::Cream)
THEME_DEFAULT(Color, WindowTitle, Palette::Cream)
THEME_DEFAULT(Color, ModalBlock, Color::FromArgb(0x96000000))
THEME_DEFAULT(Color, ModalAlert, Color::FromArgb(0xD70F0000))
THEME_DEFAULT(Color, WarningText, Palette::Yellow)

THEME_DEFAULT(Color, SpriteShadow, Palette::Shadow)
THEME_DEFAULT(Color, Highlight, Palette::DarkBlue)
THEME_DEFAULT(Color, HighlightWithoutFocus, Color::FromArgb(0xFFA6B0C2))
THEME_DEFAULT(Color, SoundRecordRecordingColor, Palette::Red)
THEME_DEFAULT(Color, SoundRecordPlaybackColor, Palette::Green)
THEME_DEFAULT(bool, KeyboardGrayscale, false)

THEME_DEFAULT(Color, MenuBackground, Color::FromArgb(0xDC2D3E50))
THEME_DEFAULT(Color, MenuDown, Color::FromArgb(0xFF5D6E7E))
THEME_DEFAULT(Color, MenuRollover, Color::FromArgb(0xFF35B089))
THEME_DEFAULT(Color, MenuBorder, Color::FromArgb(0xFF35B089))
THEME_DEFAULT(Color, MenuText, Palette::White)
THEME_DEFAULT(Color, MenuTextDown, Palette::White)
THEME_DEFAULT(Color, MenuTextRollover, Palette::White)
THEME_DEFAULT(Color, MenuTextDisabled, Color::FromArgb(0xFFA0A0A0))
THEME_DEFAULT(Color, IosMenuColor, Palette::White)
THEME_DEFAULT(bool, IosMenuShadow, true)
}  // namespace Colors

namespace Colors::TextAndCaptions {
THEME_DEFAULT_WITH_GET(Color, Color, Palette::JetBlack)
THEME_DEFAULT(Color, Disabled, Palette::Gray)
THEME_DEFAULT(Color, Highlighting, Palette::Cream)
}  // namespace Colors::TextAndCaptions

namespace Colors::TalkingText {
THEME_DEFAULT(Color, Highlighting, Palette::HighlightYellow)
THEME_DEFAULT(std::optional<Color>, SingleWordHighlighting, std::nullopt)
THEME_DEFAULT(Ref<SpriteResource>, PlayArrowSprite, Embedded::PlayArrow())
THEME_DEFAULT(int, PlayArrowSpriteOffsetY, 0)
THEME_DEFAULT(bool, PlayArrowCanScale, true)
THEME_DEFAULT(Ref<SpriteResource>, PlayArrowIcon, nullptr)
THEME_DEFAULT(Color, PlayArrowNormal, Palette::White)
THEME_DEFAULT(Color, PlayArrowRollover, Color::FromArgb(0xFFF8F659))
THEME_DEFAULT(Color, PlayArrowDown, Color::FromArgb(0xFF02FC03))
THEME_DEFAULT(Color, TestText, Palette::LightGray)
THEME_DEFAULT(Color, MusicPopup, Palette::Blue)
}  // namespace Colors::TalkingText

namespace Fonts {
THEME_DEFAULT(Ref<FontDef>, DialogText, FontDef::ItcStone18())
THEME_DEFAULT(Ref<FontDef>, SpeechBalloon, FontDef::ItcStone36B())
THEME_DEFAULT(Ref<FontDef>, Achievements, FontDef::ItcStone18())
THEME_DEFAULT(Ref<FontDef>, RolloverHelp, FontDef::ItcStone14())
THEME_DEFAULT(Ref<FontDef>, DialogsTitle, FontDef::ItcStone28B())
THEME_DEFAULT(bool, DialogsTitleShadow, true)
THEME_DEFAULT(Ref<FontDef>, ProgressBar, FontDef::ItcStone14())
}  // namespace Fonts

namespace Fonts::Buttons {
THEME_DEFAULT(Ref<FontDef>, Small, FontDef::ItcStone18B())
THEME_DEFAULT(Ref<FontDef>, Mini, FontDef::ItcStone16B())
THEME_DEFAULT(Ref<FontDef>, Big, FontDef::ItcStone28B())
}  // namespace Fonts::Buttons

namespace Dialogs {
THEME_DEFAULT(double, LoginY, -1)
THEME_DEFAULT(Ref<GelButtonResource>, GelButtonPill,
              Make<GelButtonResource>(Embedded::RoundedRect26(), Embedded::RoundedRect26border3(),
                                      Embedded::HighlightRRect26()))
THEME_DEFAULT(Ref<GelButtonResource>, GelButtonPillMini,
              Make<GelButtonResource>(Embedded::RoundedRect21(), Embedded::RoundedRect21border3(),
                                      Embedded::HighlightRRect21()))
THEME_DEFAULT(Ref<GelButtonResource>, GelButtonJellybean,
              Make<GelButtonResource>(Embedded::Circle132(), Embedded::Circle132border4(),
                                      Embedded::HighlightCircle132()))
THEME_DEFAULT(bool, GelButtonCaptionShadows, true)
}  // namespace Dialogs

namespace Reports {
THEME_DEFAULT_WITH_GET(double, Padding, 14)
THEME_DEFAULT(Ref<TextResource>, HeaderProblems, SystemLanguage::Teacher::HeaderProblems())
}  // namespace Reports

namespace ScanSpeakSounds {
THEME_DEFAULT(Ref<SpeechResource>, Ok, nullptr)
THEME_DEFAULT(Ref<SpeechResource>, Cancel, nullptr)
THEME_DEFAULT(Ref<SpeechResource>, Yes, nullptr)
THEME_DEFAULT(Ref<SpeechResource>, No, nullptr)
THEME_DEFAULT(Ref<SpeechResource>, Exit, nullptr)
}  // namespace ScanSpeakSounds

}  // namespace Quendry::LookAndFeel

#pragma once

#include <optional>

#include "base/object.h"
#include "ui/values/button_colors.h"
#include "ui/values/color.h"

namespace Quendry {
class FontDef;
class GelButtonResource;
class SpeechResource;
class SpriteResource;
class TextResource;
}  // namespace Quendry

// Declares `Name()` and `SetName(value)`; the second form is for a name that is also a type's.
#define THEME_SETTING(Type, Name) THEME_ACCESSORS(Type, Name, Set##Name)
#define THEME_SETTING_WITH_GET(Type, Name) THEME_ACCESSORS(Type, Get##Name, Set##Name)
#define THEME_ACCESSORS(Type, Getter, Setter) \
  Type Getter();                              \
  void Setter(Type value)

/// The theme. Elements read a setting when they are built or redrawn, so a change affects only what
/// comes after it.
namespace Quendry::LookAndFeel {

namespace Colors {
THEME_SETTING(Color, ThemeYellow);
THEME_SETTING(Color, ThemeBlue);
THEME_SETTING(Color, ThemeGreen);
THEME_SETTING(Color, ThemeRed);

/// Gel buttons. An override that is set replaces the theme colour or `GelCaption`.
THEME_SETTING(Color, GelBorder);
THEME_SETTING(ButtonColors, GelCaption);
THEME_SETTING(std::optional<Color>, OverrideGreenButtonColor);
THEME_SETTING(std::optional<ButtonColors>, OverrideGreenButtonTextColor);
THEME_SETTING(std::optional<Color>, OverrideYellowButtonColor);
THEME_SETTING(std::optional<ButtonColors>, OverrideYellowButtonTextColor);
THEME_SETTING(std::optional<Color>, OverrideRedButtonColor);
THEME_SETTING(std::optional<ButtonColors>, OverrideRedButtonTextColor);
THEME_SETTING(std::optional<Color>, OverrideBlueButtonColor);
THEME_SETTING(std::optional<ButtonColors>, OverrideBlueButtonTextColor);

/// The background of a new view.
THEME_SETTING(Color, Background);
THEME_SETTING(Color, TabBehind);
THEME_SETTING(Color, Border);
/// What shows behind all views.
THEME_SETTING_WITH_GET(Color, Window);
/// The frame, client area, text and title of a dialog.
THEME_SETTING(Color, WindowBorder);
THEME_SETTING(Color, WindowClient);
THEME_SETTING(Color, WindowDefaultFont);
THEME_SETTING(Color, WindowTitle);
/// What dims the screen under a dialog and under an alert.
THEME_SETTING(Color, ModalBlock);
THEME_SETTING(Color, ModalAlert);
THEME_SETTING(Color, WarningText);

THEME_SETTING(Color, SpriteShadow);
THEME_SETTING(Color, Highlight);
THEME_SETTING(Color, HighlightWithoutFocus);
THEME_SETTING(Color, SoundRecordRecordingColor);
THEME_SETTING(Color, SoundRecordPlaybackColor);
THEME_SETTING(bool, KeyboardGrayscale);

THEME_SETTING(Color, MenuBackground);
THEME_SETTING(Color, MenuDown);
THEME_SETTING(Color, MenuRollover);
THEME_SETTING(Color, MenuBorder);
THEME_SETTING(Color, MenuText);
THEME_SETTING(Color, MenuTextDown);
THEME_SETTING(Color, MenuTextRollover);
THEME_SETTING(Color, MenuTextDisabled);
/// The menu bar's buttons and user label.
THEME_SETTING(Color, IosMenuColor);
THEME_SETTING(bool, IosMenuShadow);
}  // namespace Colors

namespace Colors::TextAndCaptions {
/// The text colour of a new view.
THEME_SETTING_WITH_GET(Color, Color);
THEME_SETTING(Color, Disabled);
/// The colour of a text's outline.
THEME_SETTING(Color, Highlighting);
}  // namespace Colors::TextAndCaptions

namespace Colors::TalkingText {
/// The background of what is being read aloud.
THEME_SETTING(Color, Highlighting);
/// When set, it replaces `Highlighting` for a single word or syllable.
THEME_SETTING(std::optional<Color>, SingleWordHighlighting);
THEME_SETTING(Ref<SpriteResource>, PlayArrowSprite);
THEME_SETTING(int, PlayArrowSpriteOffsetY);
THEME_SETTING(bool, PlayArrowCanScale);
THEME_SETTING(Ref<SpriteResource>, PlayArrowIcon);
THEME_SETTING(Color, PlayArrowNormal);
THEME_SETTING(Color, PlayArrowRollover);
THEME_SETTING(Color, PlayArrowDown);
THEME_SETTING(Color, TestText);
THEME_SETTING(Color, MusicPopup);
}  // namespace Colors::TalkingText

namespace Fonts {
/// The font of a new view.
THEME_SETTING(Ref<FontDef>, DialogText);
THEME_SETTING(Ref<FontDef>, SpeechBalloon);
THEME_SETTING(Ref<FontDef>, Achievements);
THEME_SETTING(Ref<FontDef>, RolloverHelp);
THEME_SETTING(Ref<FontDef>, DialogsTitle);
THEME_SETTING(bool, DialogsTitleShadow);
THEME_SETTING(Ref<FontDef>, ProgressBar);
}  // namespace Fonts

namespace Fonts::Buttons {
THEME_SETTING(Ref<FontDef>, Small);
THEME_SETTING(Ref<FontDef>, Mini);
THEME_SETTING(Ref<FontDef>, Big);
}  // namespace Fonts::Buttons

namespace Dialogs {
/// The top of the login dialog; used only when it is above 0 and the dialog fits below it.
THEME_SETTING(double, LoginY);
THEME_SETTING(Ref<GelButtonResource>, GelButtonPill);
THEME_SETTING(Ref<GelButtonResource>, GelButtonPillMini);
THEME_SETTING(Ref<GelButtonResource>, GelButtonJellybean);
THEME_SETTING(bool, GelButtonCaptionShadows);
}  // namespace Dialogs

namespace Reports {
/// The margin around the results header.
THEME_SETTING_WITH_GET(double, Padding);
THEME_SETTING(Ref<TextResource>, HeaderProblems);
}  // namespace Reports

namespace ScanSpeakSounds {
/// What switch scanning says on a message box's buttons; null until the application sets them.
THEME_SETTING(Ref<SpeechResource>, Ok);
THEME_SETTING(Ref<SpeechResource>, Cancel);
THEME_SETTING(Ref<SpeechResource>, Yes);
THEME_SETTING(Ref<SpeechResource>, No);
THEME_SETTING(Ref<SpeechResource>, Exit);
}  // namespace ScanSpeakSounds

}  // namespace Quendry::LookAndFeel

#undef THEME_SETTING
#undef THEME_SETTING_WITH_GET
#undef THEME_ACCESSORS

#pragma once

#include <map>

#include "resources/button_resource.h"
#include "resources/dialog_resource.h"
#include "resources/font_resource.h"
#include "resources/highlight_resource.h"
#include "resources/resource_file.h"
#include "resources/sound_resource.h"
#include "resources/xml_resource.h"

namespace Quendry {

/// The framework's own assets, which every application gets.
class Embedded : public ResourceFile {
 public:
  static constexpr std::string_view Path = "Quendry/Resources/Embedded";

  /// The translations of the framework's texts.
  struct Languages {
    static constexpr std::string_view LanguagesFolder = "Languages";

    static const Ref<XmlResource>& German();
    static const Ref<XmlResource>& England();
    static const Ref<XmlResource>& Spanish();
    static const Ref<XmlResource>& Portuguese();

    /// The files by language code or culture name.
    static const std::map<std::string, Ref<XmlResource>, std::less<>>& Lookup();
  };

  static const Ref<Embedded>& Instance();

  void Init() { ResourceFile::Init(Path); }

  /// Each call makes a new descriptor.
  static Ref<SpriteResource> GetEmbeddedSprite(std::string_view name,
                                               std::optional<Point> defaultPos = std::nullopt);
  static Ref<ButtonResource> GetEmbeddedButton(std::string_view name);
  static Ref<SoundResource> GetEmbeddedSound(std::string_view name, SoundType type);
  static Ref<FontResource> GetEmbeddedFont(std::string_view name, std::string familyName);
  static Ref<XmlResource> GetEmbeddedXml(std::string_view name);
  static Ref<SoundResource> Click();
  static Ref<SoundResource> Beep();
  static Ref<SoundResource> Blip();

  /// The picture of that name, or null.
  static TexturePtr GetEmbeddedImage(std::string_view name);

  /// The catalogue. Each descriptor is made on first use and shared for the whole run.
  static const Ref<SpriteResource>& PrintHeader();
  static const Ref<SpriteResource>& PrintHeader2();
  static const Ref<SpriteResource>& QuendryWatermark();
  static const Ref<SpriteResource>& Border1Px();
  static const Ref<SpriteResource>& KeyLetter();
  static const Ref<SpriteResource>& PlayArrow();
  static const Ref<SpriteResource>& ResultCorrect();
  static const Ref<SpriteResource>& ResultIncorrect();
  static const Ref<PrintFontResource>& AvenirHeavyPrint();
  static const Ref<PrintFontResource>& AvenirMediumPrint();
  static const Ref<SpriteResource>& ResultCorrectSmall();
  static const Ref<SpriteResource>& ResultIncorrectSmall();
  static const Ref<SpriteResource>& Tooltip();
  static const Ref<SpriteResource>& TooltipArrow();

  static const Ref<SpriteResource>& Dot();
  static const Ref<SpriteResource>& Circle132();
  static const Ref<SpriteResource>& Circle132border4();
  static const Ref<SpriteResource>& RoundedRect4();
  static const Ref<SpriteResource>& RoundedRect10();
  static const Ref<SpriteResource>& RoundedRect4Invert();
  static const Ref<SpriteResource>& RoundedRect14();
  static const Ref<SpriteResource>& RoundedRect21();
  static const Ref<SpriteResource>& RoundedRect21border3();
  static const Ref<SpriteResource>& RoundedRect26();
  static const Ref<SpriteResource>& RoundedRect26border3();
  static const Ref<SpriteResource>& RoundedTop20();
  static const Ref<SpriteResource>& RoundedBottom26();
  static const Ref<SpriteResource>& SpeechBalloon();
  static const Ref<SpriteResource>& ThoughtBalloon();

  static const Ref<HighlightResource>& HighlightRect();
  static const Ref<HighlightResource>& HighlightRRect4();
  static const Ref<HighlightResource>& HighlightRRect8();
  static const Ref<HighlightResource>& HighlightRRect10();
  static const Ref<HighlightResource>& HighlightRRect14();
  static const Ref<HighlightResource>& HighlightRRect16();
  static const Ref<HighlightResource>& HighlightRRect21();
  static const Ref<HighlightResource>& HighlightRRect26();
  static const Ref<HighlightResource>& HighlightCircle64();
  static const Ref<HighlightResource>& HighlightCircle132();
  static const Ref<HighlightResource>& HighlightCircle164();
  static const Ref<HighlightResource>& HighlightEllipse96By59();

  static const Ref<DialogResource>& Window();
  static const Ref<SpriteResource>& WindowPopup();
  static const Ref<ButtonResource>& BtnSettings();
  static const Ref<ButtonResource>& BtnSettings2();

  static const Ref<SpriteResource>& IconClear();
  static const Ref<SpriteResource>& IconX();
  static const Ref<SpriteResource>& IconPower();
  static const Ref<SpriteResource>& IconSettings();
  static const Ref<SpriteResource>& IconHelp();
  static const Ref<SpriteResource>& IconInfo();
  static const Ref<SpriteResource>& IconDebug();
  static const Ref<SpriteResource>& IconLeft();
  static const Ref<SpriteResource>& IconRight();

  static const Ref<SpriteResource>& TreeClosed();
  static const Ref<SpriteResource>& TreeExpanded();
  static const Ref<SpriteResource>& RadioOn();
  static const Ref<SpriteResource>& RadioOff();
  static const Ref<SpriteResource>& CheckOn();
  static const Ref<SpriteResource>& CheckOff();

  static const Ref<SpriteResource>& PlexaLogo();
  static const Ref<SpriteResource>& Connection();
  static const Ref<ButtonResource>& ExitButton1();
  static const Ref<ButtonResource>& ExitButton2();

  static const Ref<Resource>& EnglishWords3000();
  static const Ref<Resource>& EnglishWords10000();
  static const Ref<XmlResource>& Credentials();
};

}  // namespace Quendry

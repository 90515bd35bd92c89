#include "resources/embedded.h"

namespace Quendry {
namespace {

Ref<HighlightResource> MakeHighlight(std::string_view name) {
  constexpr int BorderInset = 27;
  return Make<HighlightResource>(Embedded::Instance(), "", name, BorderInset);
}

}  // namespace

const Ref<SpriteResource>& Embedded::PrintHeader() {
  static const auto resource = GetEmbeddedSprite("printHeader.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::PrintHeader2() {
  static const auto resource = GetEmbeddedSprite("printHeader2.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::QuendryWatermark() {
  static const auto resource = GetEmbeddedSprite("quendryWatermark.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::Border1Px() {
  static const auto resource = GetEmbeddedSprite("border_1px.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::KeyLetter() {
  static const auto resource = GetEmbeddedSprite("keyLetter.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::PlayArrow() {
  static const auto resource = GetEmbeddedSprite("playArrow.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::ResultCorrect() {
  static const auto resource = GetEmbeddedSprite("result_correct.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::ResultIncorrect() {
  static const auto resource = GetEmbeddedSprite("result_incorrect.png");
  return resource;
}

const Ref<PrintFontResource>& Embedded::AvenirHeavyPrint() {
  static const auto resource =
      Make<PrintFontResource>(Instance(), "", "Avenir-Heavy-print.ttf.bytes");
  return resource;
}

const Ref<PrintFontResource>& Embedded::AvenirMediumPrint() {
  static const auto resource =
      Make<PrintFontResource>(Instance(), "", "Avenir-Medium-print.ttf.bytes");
  return resource;
}

const Ref<SpriteResource>& Embedded::ResultCorrectSmall() {
  static const auto resource = GetEmbeddedSprite("result_correct_small.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::ResultIncorrectSmall() {
  static const auto resource = GetEmbeddedSprite("result_incorrect_small.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::Tooltip() {
  static const auto resource = GetEmbeddedSprite("tooltip.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::TooltipArrow() {
  static const auto resource = GetEmbeddedSprite("tooltipArrow.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::Dot() {
  static const auto resource = GetEmbeddedSprite("dot.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::Circle132() {
  static const auto resource = GetEmbeddedSprite("circle132.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::Circle132border4() {
  static const auto resource = GetEmbeddedSprite("circle132border4.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::RoundedRect4() {
  static const auto resource = GetEmbeddedSprite("roundedRect4.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::RoundedRect10() {
  static const auto resource = GetEmbeddedSprite("roundedRect10.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::RoundedRect4Invert() {
  static const auto resource = GetEmbeddedSprite("roundedRect4Invert.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::RoundedRect14() {
  static const auto resource = GetEmbeddedSprite("roundedRect14.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::RoundedRect21() {
  static const auto resource = GetEmbeddedSprite("roundedRect21.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::RoundedRect21border3() {
  static const auto resource = GetEmbeddedSprite("roundedRect21border3.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::RoundedRect26() {
  static const auto resource = GetEmbeddedSprite("roundedRect26.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::RoundedRect26border3() {
  static const auto resource = GetEmbeddedSprite("roundedRect26border3.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::RoundedTop20() {
  static const auto resource = GetEmbeddedSprite("roundedTop20.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::RoundedBottom26() {
  static const auto resource = GetEmbeddedSprite("roundedBottom26.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::SpeechBalloon() {
  static const auto resource = GetEmbeddedSprite("speechBalloon.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::ThoughtBalloon() {
  static const auto resource = GetEmbeddedSprite("thoughtBalloon.png");
  return resource;
}

const Ref<HighlightResource>& Embedded::HighlightRect() {
  static const auto resource = MakeHighlight("highlightRect.png");
  return resource;
}

const Ref<HighlightResource>& Embedded::HighlightRRect4() {
  static const auto resource = MakeHighlight("highlightRRect4.png");
  return resource;
}

const Ref<HighlightResource>& Embedded::HighlightRRect8() {
  static const auto resource = MakeHighlight("highlightRRect8.png");
  return resource;
}

const Ref<HighlightResource>& Embedded::HighlightRRect10() {
  static const auto resource = MakeHighlight("highlightRRect10.png");
  return resource;
}

const Ref<HighlightResource>& Embedded::HighlightRRect14() {
  static const auto resource = MakeHighlight("highlightRRect14.png");
  return resource;
}

const Ref<HighlightResource>& Embedded::HighlightRRect16() {
  static const auto resource = MakeHighlight("highlightRRect16.png");
  return resource;
}

const Ref<HighlightResource>& Embedded::HighlightRRect21() {
  static const auto resource = MakeHighlight("highlightRRect21.png");
  return resource;
}

const Ref<HighlightResource>& Embedded::HighlightRRect26() {
  static const auto resource = MakeHighlight("highlightRRect26.png");
  return resource;
}

const Ref<HighlightResource>& Embedded::HighlightCircle64() {
  static const auto resource = MakeHighlight("highlightCircle64.png");
  return resource;
}

const Ref<HighlightResource>& Embedded::HighlightCircle132() {
  static const auto resource = MakeHighlight("highlightCircle132.png");
  return resource;
}

const Ref<HighlightResource>& Embedded::HighlightCircle164() {
  static const auto resource = MakeHighlight("highlightCircle164.png");
  return resource;
}

const Ref<HighlightResource>& Embedded::HighlightEllipse96By59() {
  static const auto resource = MakeHighlight("highlightEllipse96x59.png");
  return resource;
}

const Ref<DialogResource>& Embedded::Window() {
  static const auto resource =
      Make<DialogResource>(RoundedRect26(), RoundedBottom26(), Padding(18, 66, 18, 18));
  return resource;
}

const Ref<SpriteResource>& Embedded::WindowPopup() {
  static const auto resource = GetEmbeddedSprite("windowPopup.png");
  return resource;
}

const Ref<ButtonResource>& Embedded::BtnSettings() {
  static const auto resource = GetEmbeddedButton("btnSettings.png");
  return resource;
}

const Ref<ButtonResource>& Embedded::BtnSettings2() {
  static const auto resource = Make<ButtonResource>(Instance(), "", "btnSettings2", Size(42, 42));
  return resource;
}

const Ref<SpriteResource>& Embedded::IconClear() {
  static const auto resource = GetEmbeddedSprite("iconClear.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::IconX() {
  static const auto resource = GetEmbeddedSprite("iconX.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::IconPower() {
  static const auto resource = GetEmbeddedSprite("iconPower.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::IconSettings() {
  static const auto resource = GetEmbeddedSprite("iconSettings.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::IconHelp() {
  static const auto resource = GetEmbeddedSprite("iconHelp.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::IconInfo() {
  static const auto resource = GetEmbeddedSprite("iconInfo.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::IconDebug() {
  static const auto resource = GetEmbeddedSprite("iconDebug.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::IconLeft() {
  static const auto resource = GetEmbeddedSprite("iconLeft.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::IconRight() {
  static const auto resource = GetEmbeddedSprite("iconRight.png");
  return resource;
}

const Ref<SpriteResource>& Embedded::TreeClosed() {
  static const auto resource = Make<SpriteResource>(Instance(), "", "treeClosed", Size(12, 12));
  return resource;
}

const Ref<SpriteResource>& Embedded::TreeExpanded() {
  static const auto resource = Make<SpriteResource>(Instance(), "", "treeExpanded", Size(12, 12));
  return resource;
}

const Ref<SpriteResource>& Embedded::RadioOn() {
  static const auto resource = GetEmbeddedSprite("radioOn");
  return resource;
}

const Ref<SpriteResource>& Embedded::RadioOff() {
  static const auto resource = GetEmbeddedSprite("radioOff");
  return resource;
}

const Ref<SpriteResource>& Embedded::CheckOn() {
  static const auto resource = GetEmbeddedSprite("checkOn");
  return resource;
}

const Ref<SpriteResource>& Embedded::CheckOff() {
  static const auto resource = GetEmbeddedSprite("checkOff");
  return resource;
}

const Ref<SpriteResource>& Embedded::PlexaLogo() {
  static const auto resource = GetEmbeddedSprite("plexaLogo");
  return resource;
}

const Ref<SpriteResource>& Embedded::Connection() {
  static const auto resource = GetEmbeddedSprite("connection.png");
  return resource;
}

const Ref<ButtonResource>& Embedded::ExitButton1() {
  static const auto resource = Make<ButtonResource>(
      Instance(), "", "btnExit.png", HighlightShape::Ellipse96x59, Rect(2, 2, 96, 59));
  return resource;
}

const Ref<ButtonResource>& Embedded::ExitButton2() {
  static const auto resource = GetEmbeddedButton("btnExit2.png");
  return resource;
}

const Ref<Resource>& Embedded::EnglishWords3000() {
  static const auto resource = Make<Resource>(Instance(), "", "english-words3000.txt");
  return resource;
}

const Ref<Resource>& Embedded::EnglishWords10000() {
  static const auto resource = Make<Resource>(Instance(), "", "english-words10000.txt");
  return resource;
}

const Ref<XmlResource>& Embedded::Credentials() {
  static const auto resource = GetEmbeddedXml("credentials.xml");
  return resource;
}

}  // namespace Quendry

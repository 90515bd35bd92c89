/*
 * Builds pictures and the captions on them from XML. An illustration reads its own attributes and
 * then makes its captions. A caption first lets Paragraph read the element as ordinary text, then
 * adds its place, size and style. Since a paragraph reads its illustrations in turn, the two types
 * nest.
 */
#include "talkingbook/document/illustration.h"

#include <algorithm>

#include "frame/logs/error.h"
#include "frame/utils/xml_utils.h"

namespace Quendry {
namespace {

// Case matters here, and a missing or unknown name gives None.
IllustrationPlacement ParsePlacement(std::string_view text) {
  if (text == "top") return IllustrationPlacement::Top;
  if (text == "left") return IllustrationPlacement::Left;
  if (text == "right") return IllustrationPlacement::Right;
  return text == "bottom" ? IllustrationPlacement::Bottom : IllustrationPlacement::None;
}

}  // namespace

void IllustrationCaption::Init(pugi::xml_node element, const Ref<Vocabulary>& vocabulary,
                               std::string_view actor) {
  using namespace XmlUtils;
  const bool balloon = IsBalloon(element);
  // The style has to be known first, because the words look up their recordings while the
  // paragraph is read; a box passes no vocabulary, so its words look up none.
  Paragraph::Init(element, balloon ? vocabulary : nullptr, actor, false);
  _style = balloon ? IllustrationCaptionStyle::Balloon : IllustrationCaptionStyle::Box;
  // The base class reads the same attribute with a default of false, while the justification
  // centres unless told otherwise.
  _justification = GetBoolAttribute(element, "center", true) ? TalkingJustify::Center
                                                             : TalkingJustify::LeftNoIndent;
  // A negative size becomes 0, the usual size.
  _fontSize = std::max(0, GetIntAttribute(element, "fontSize", 0));
  _bounds = Rect(GetIntAttribute(element, "x", 0), GetIntAttribute(element, "y", 0),
                 GetIntAttribute(element, "width", 0), GetIntAttribute(element, "height", 0));
}

bool IllustrationCaption::IsBalloon(pugi::xml_node element) {
  return XmlUtils::GetAttribute(element, "style") == "balloon";
}

void Illustration::Init(std::string filename, IllustrationPlacement placement, double scale) {
  _filename = std::move(filename);
  _placement = placement;
  _scale = scale;
}

void Illustration::Init(pugi::xml_node element, const Ref<Vocabulary>& vocabulary,
                        std::string_view actor) {
  using namespace XmlUtils;
  if (!element.attribute("filename")) {
    Error::WriteLine("Illustration misssing filename: " + Xml::InnerText(element));
  }
  Init(GetAttribute(element, "filename"), ParsePlacement(GetAttribute(element, "placement")),
       GetDoubleAttribute(element, "scale", 1));
  for (const pugi::xml_node caption : element.children("caption")) {
    _captions.push_back(Make<IllustrationCaption>(caption, vocabulary, actor));
  }
}

}  // namespace Quendry

#pragma once

#include "talkingbook/document/paragraph.h"

namespace Quendry {

enum class IllustrationPlacement { None, Top, Left, Right, Bottom, Center };
enum class IllustrationCaptionStyle { Balloon, Box };

/// A paragraph that lies on a picture. Its talking text shows no play arrow.
class IllustrationCaption : public Paragraph {
 public:
  /// Reads a `caption` element. Only the words of a balloon get recordings of their own.
  void Init(pugi::xml_node element, const Ref<Vocabulary>& vocabulary, std::string_view actor);

  static bool IsBalloon(pugi::xml_node element);

  /// 0 stands for the usual size.
  int FontSize() const { return _fontSize; }
  void SetFontSize(int size) { _fontSize = size; }
  const Rect& Bounds() const { return _bounds; }
  void SetBounds(const Rect& bounds) { _bounds = bounds; }
  IllustrationCaptionStyle Style() const { return _style; }
  void SetStyle(IllustrationCaptionStyle style) { _style = style; }
  TalkingJustify Justification() const { return _justification; }
  void SetJustification(TalkingJustify justification) { _justification = justification; }

 private:
  int _fontSize = 0;
  Rect _bounds;
  IllustrationCaptionStyle _style = IllustrationCaptionStyle::Box;
  TalkingJustify _justification = TalkingJustify::Center;
};

/// A picture that goes with a paragraph.
class Illustration : public Object {
 public:
  void Init(std::string filename, IllustrationPlacement placement, double scale);
  /// Reads an `illustration` element. A missing file name is logged and stays empty.
  void Init(pugi::xml_node element, const Ref<Vocabulary>& vocabulary, std::string_view actor = {});

  const std::string& Filename() const { return _filename; }
  void SetFilename(std::string filename) { _filename = std::move(filename); }
  IllustrationPlacement Placement() const { return _placement; }
  void SetPlacement(IllustrationPlacement placement) { _placement = placement; }
  double Scale() const { return _scale; }
  void SetScale(double scale) { _scale = scale; }
  const std::vector<Ref<IllustrationCaption>>& GetCaptions() const { return _captions; }
  void SetCaptions(std::vector<Ref<IllustrationCaption>> list) { _captions = std::move(list); }

 private:
  std::string _filename;
  IllustrationPlacement _placement = IllustrationPlacement::None;
  double _scale = 1;
  std::vector<Ref<IllustrationCaption>> _captions;
};

}  // namespace Quendry

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "talkingbook/document/phrase.h"
#include "talkingbook/talking_modes.h"
#include "ui/values/geometry.h"

namespace Quendry {

class Illustration;
class SpriteResource;

/// Where a paragraph sits on its page.
enum class ParagraphLayout {
  None,
  Top,
  Left,
  Right,
  Bottom,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
};

/// What one talking text shows and reads: phrases, and the pictures that go with them.
class Paragraph : public Object {
 public:
  /// Without phrases.
  void Init() {}
  /// Reads an element of any name; `actor` is the narrator unless it names one. Throws
  /// `std::invalid_argument` for a null element and `TimeCodeError` for a word's bad range.
  void Init(pugi::xml_node paragraph, const Ref<Vocabulary>& vocabulary, std::string_view actor,
            bool ignoreTimeCode);
  /// Both log an empty list of phrases.
  void Init(std::string id, std::vector<Ref<Phrase>> phrases, std::string actor);
  void Init(std::string id, std::vector<Ref<Phrase>> phrases,
            std::vector<Ref<Illustration>> illustrations);
  /// Clones every phrase and shares the illustrations.
  void Init(const Paragraph& clone);
  Ref<Paragraph> Clone() const;

  /// Takes the other's id and shares its phrases and illustrations; its own layout stays.
  void Create(const Paragraph& paragraph, std::string actor);
  void Create(const Paragraph& paragraph) { Create(paragraph, paragraph.Actor()); }

  const std::vector<Ref<Phrase>>& GetPhrases() const { return _phrases; }
  const Ref<Phrase>& GetPhrase(int index) const { return _phrases.at(index); }
  int Count() const { return static_cast<int>(_phrases.size()); }
  const std::vector<Ref<Illustration>>& GetIllustrations() const { return _images; }
  const Ref<Illustration>& GetIllustration(int index) const { return _images.at(index); }
  virtual std::string ToString() const;

  /// Whether all phrases do.
  bool Talks() const;
  bool SupportsTalkingWord() const;
  /// From the first phrase with a range to the last; 0 to 0 without any.
  TimeCode TimeCodeAll() const;

  const std::string& Id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }
  /// The narrator of the words' own recordings.
  const std::string& Actor() const { return _actor; }
  void SetActor(std::string actor) { _actor = std::move(actor); }
  int Wordcount() const { return _wordcount; }
  void SetWordcount(int count) { _wordcount = count; }

  /// Factors.
  double Spacing() const { return _spacing; }
  void SetSpacing(double spacing) { _spacing = spacing; }
  double LineHeight() const { return _lineHeight; }
  void SetLineHeight(double height) { _lineHeight = height; }

  ParagraphLayout Layout() const { return _layout; }
  void SetLayout(ParagraphLayout layout) { _layout = layout; }
  /// Whether the screen centres it on its page.
  bool Center() const { return _center; }
  void SetCenter(bool center) { _center = center; }
  TalkingJustify Justify() const { return _justify; }
  void SetJustify(TalkingJustify justify) { _justify = justify; }
  Point Offset() const { return _offset; }
  void SetOffset(Point offset) { _offset = offset; }

 private:
  void SetPhrases(std::vector<Ref<Phrase>> phrases);

  std::vector<Ref<Phrase>> _phrases;
  std::vector<Ref<Illustration>> _images;
  std::string _id;
  std::string _actor;
  int _wordcount = 0;
  double _spacing = 1;
  double _lineHeight = 1;
  ParagraphLayout _layout = ParagraphLayout::None;
  TalkingJustify _justify = TalkingJustify::Left;
  Point _offset;
  bool _center = false;
};

/// A title with its picture.
class Opener : public Paragraph {
 public:
  void Init(std::string id, std::vector<Ref<Phrase>> clause, Ref<SpriteResource> image);

  const Ref<SpriteResource>& Image() const { return _image; }
  void SetImage(Ref<SpriteResource> image) { _image = std::move(image); }

 private:
  Ref<SpriteResource> _image;
};

}  // namespace Quendry

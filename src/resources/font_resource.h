#pragma once

#include <optional>

#include "resources/asset_types.h"
#include "resources/resource.h"

namespace Quendry {

/// A face that texts can be drawn in.
class IFontResource {
 public:
  virtual ~IFontResource() = default;

  virtual const std::string& FamilyName() const = 0;
  /// Whether the face is bold by itself.
  virtual bool AlreadyBold() const = 0;
  virtual FontFacePtr FontSource() const = 0;
};

/// A font among the assets.
class FontResource : public Resource, public IFontResource {
 public:
  static const Ref<FontResource>& ItcStone();
  static const Ref<FontResource>& LucidaSans();
  static const Ref<FontResource>& Emoji();
  static const Ref<FontResource>& AvenirLight();
  static const Ref<FontResource>& AvenirMedium();
  static const Ref<FontResource>& AvenirHeavy();

  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            std::string familyName, bool alreadyBold = false);

  const std::string& FamilyName() const override { return _familyName; }
  bool AlreadyBold() const override { return _alreadyBold; }
  FontFacePtr FontSource() const override;

 private:
  std::string _familyName;
  bool _alreadyBold = false;
};

/// A font of the operating system.
class OsFontResource : public Object, public IFontResource {
 public:
  void Init(std::string familyName, int size, bool alreadyBold);

  const std::string& FamilyName() const override { return _familyName; }
  bool AlreadyBold() const override { return _alreadyBold; }
  int GetSize() const { return _size; }

  /// Null after `Purge`.
  FontFacePtr FontSource() const override { return _font; }
  void Purge() { _font.reset(); }

 private:
  std::string _familyName;
  bool _alreadyBold = false;
  int _size = 0;
  FontFacePtr _font;
};

/// A TrueType file that is embedded into printed reports.
class PrintFontResource : public Resource {
 public:
  /// A name that does not end in ".ttf.bytes" is logged.
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name);

  /// The name without its final ".bytes".
  const std::string& FontName() const { return _fontName; }
  /// The file's content; a failure is logged.
  std::optional<std::string> Bytes() const;

 private:
  std::string _fontName;
};

}  // namespace Quendry

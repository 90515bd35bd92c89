/*
 * Offers file operations in a static form that takes the file as an argument, and mostly in a
 * member form that passes `this` to it. The class adds no fields of its own, so an operation works
 * on the path that one of the Init overloads has set, and Init has to come first. CopyTo and
 * MoveTo make this object the source and their argument the destination.
 */
#pragma once

#include <memory>
#include <optional>

#include "base/routine.h"
#include "base/xml.h"
#include "users/datatree/user_data_item.h"

namespace Engine {
// A forward declaration is enough here, since a shared_ptr can name an incomplete type.
class Texture;
}

namespace Quendry {

/// A file of the user data tree. Each routine reports progress 0, does its work and reports 100,
/// with what it loaded. A failure is logged; a missing item or content leaves the work out; a
/// handler may be empty.
class UserDataFile : public UserDataItem {
 public:
  using Picture = std::shared_ptr<Engine::Texture>;
  using ProgressDelegate = std::function<void(int progress)>;
  using LoadXmlDelegate = std::function<void(int progress, XmlDocument xml)>;
  using LoadTextDelegate = std::function<void(int progress, std::optional<std::string> text)>;
  using LoadTextureDelegate = std::function<void(int progress, Picture texture)>;

  using UserDataItem::Init;
  // The whole filename becomes the root and the relative path stays empty, so FullPath() gives the
  // filename back unchanged. For "/data/a.xml", Path() is "" and Name() is "a.xml". The using line
  // above is needed because this overload would otherwise hide the inherited ones.
  void Init(const std::string& filename) { Init(filename, ""); }

  static Routine LoadXml(LoadXmlDelegate handler, Ref<UserDataFile> file);
  static Routine LoadTextDocument(LoadTextDelegate handler, Ref<UserDataFile> file);
  static Routine LoadTexture(LoadTextureDelegate handler, Ref<UserDataFile> file);
  static Routine SaveXml(ProgressDelegate handler, Ref<UserDataFile> file, XmlDocument xml);
  static Routine SaveTextDocument(ProgressDelegate handler, Ref<UserDataFile> file,
                                  std::optional<std::string> content);
  static Routine SaveTexture(ProgressDelegate handler, Ref<UserDataFile> file, Picture texture);
  static Routine Delete(ProgressDelegate handler, Ref<UserDataFile> file);
  static Routine CopyFile(ProgressDelegate handler, Ref<UserDataFile> source,
                          Ref<UserDataFile> destination);
  static Routine Move(ProgressDelegate handler, Ref<UserDataFile> source,
                      Ref<UserDataFile> destination);

  Routine Exists(ExistsDelegate result);
  Routine LoadXml(LoadXmlDelegate handler) { return LoadXml(handler, this); }
  Routine LoadTextDocument(LoadTextDelegate handler) { return LoadTextDocument(handler, this); }
  Routine LoadTexture(LoadTextureDelegate handler) { return LoadTexture(handler, this); }
  // The members take the content first and the handler last, while the static forms start with the
  // handler.
  Routine SaveXml(XmlDocument xml, ProgressDelegate handler) { return SaveXml(handler, this, xml); }
  Routine SaveTextDocument(std::optional<std::string> content, ProgressDelegate handler) {
    return SaveTextDocument(handler, this, std::move(content));
  }
  Routine SaveTexture(Picture texture, ProgressDelegate handler) {
    return SaveTexture(handler, this, texture);
  }
  Routine CopyTo(Ref<UserDataFile> to, ProgressDelegate handler) {
    return CopyFile(handler, this, to);
  }
  Routine MoveTo(Ref<UserDataFile> to, ProgressDelegate handler) { return Move(handler, this, to); }
};

}  // namespace Quendry

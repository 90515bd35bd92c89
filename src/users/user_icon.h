#pragma once

#include <string>

#include "base/object.h"

namespace Quendry {

class NativeSprite;
class SpriteResource;
class TextResource;
class View;

/// A user as the rest of the program sees one. The guest is no user: it is an empty `Ref`.
class UserIcon : public Object {
 public:
  void Init(std::string name, Ref<SpriteResource> icon = nullptr);

  /// The name of `user`, or the empty text for the guest.
  static std::string NameOf(const Ref<UserIcon>& user) { return user ? user->ToString() : ""; }

  const Ref<TextResource>& Name() const { return _name; }
  std::string ToString() const;

  /// The user's picture, or none.
  const Ref<SpriteResource>& Icon() const { return _icon; }

  /// Empty when the user is no Plexa student. Held in memory only.
  const std::string& PlexaStudentId() const { return _plexaStudentId; }
  void SetPlexaStudentId(std::string id) { _plexaStudentId = std::move(id); }

  /// Two entries stand for the same user when their names are identical, case included.
  bool Equals(const Ref<UserIcon>& other) const { return other && other->ToString() == ToString(); }

  bool HasAvatar(const Ref<View>& view);

  /// What lists and dialogs show of the user: the picture shrunk to fit, else the head of the
  /// avatar in a frame, else an empty canvas.
  Ref<NativeSprite> CreateSprite(const Ref<View>& view, int width, int height);

 private:
  Ref<TextResource> _name;
  Ref<SpriteResource> _icon;
  std::string _plexaStudentId;
};

}  // namespace Quendry

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/xml.h"
#include "frame/events/command_info.h"
#include "ui/views/view.h"

namespace Quendry {

class Avatar;

/// A strip of the stock avatars, of which one is picked by a tap. It changes no user's settings.
/// The figures are made while it loads, a few a frame, and it shows once all of them are there.
class AvatarPane : public View {
 public:
  static constexpr int StockAvatars = 8;
  static constexpr double AvatarY = 25;

  /// The prompt names `userName`, when there is one.
  void Init(View& dialog, const Rect& bounds, const std::optional<std::string>& userName);

  /// Queued at every pick, carrying the `Avatar`.
  const CommandInfo& CommandDone() const { return _commandDone; }

  bool HasAvatar() const { return static_cast<bool>(_result.Figure); }
  /// The picked figure and its settings document; empty before the first pick.
  const Ref<Avatar>& Result() const { return _result.Figure; }
  const XmlDocument& ResultSource() const { return _result.Source; }

  void OnMouseDown(Point mouse, int clicks) override;
  Routine Load() override;

 private:
  struct Choice {
    Ref<Avatar> Figure;
    XmlDocument Source;
  };

  void AddAvatar(int number);
  Ref<Avatar> GetAvatar(int number);
  double CalcDestX(const Avatar& figure, int position) const;
  void Pick(const Choice& choice);
  void PulseAvatar(Avatar& figure) const;

  CommandInfo _commandDone = CommandInfo::New();
  std::vector<Choice> _avatars;
  Choice _result;
  double _avatarScale = 1;
};

}  // namespace Quendry

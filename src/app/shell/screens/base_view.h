#pragma once

#include <optional>

#include "app/shell/content/question_type.h"
#include "talkingbook/talking_view.h"

namespace Quendry {
class Button;
class IScannable;
class Text;
class TextResource;
}  // namespace Quendry

namespace Vesk {

class Question;
class Story;
class VeskWindow;

/// The base of every screen: a talking page with the open story's narration, glossary and symbols,
/// a title and an exit button. A subclass ends its `HandleCommand` with this one.
class BaseView : public TalkingView, public ICommandHandler {
 public:
  static constexpr Color TitleColor = Colors::White;
  /// From the screen's bottom edge to the bottom row of controls.
  static constexpr int Bottom = 15;
  /// From the screen's sides to the page arrows.
  static constexpr int Margin = 215;

  /// A question that a screen asks by itself, and whether answering it saves the record.
  struct OwnQuestion {
    /// May be empty.
    Ref<Question> Asked;
    bool MaySave = false;
  };

  /// The bare backdrop with the logo.
  void Init(VeskWindow& owner);
  /// `exit` is queued to leave the screen. Without it there is no exit button; `title` may be
  /// empty too.
  void Init(VeskWindow& owner, const Ref<TextResource>& title, bool musicInBackground,
            CommandInfo exit);

  VeskWindow& GetVeskWindow() const;
  /// The story that was open when the screen was made, if any.
  const Ref<Story>& GetStory() const { return _story; }
  bool IsWriting() const;
  bool MusicInBackground() const { return _musicInBackground; }

  void SetShowVersion(bool show);
  /// Replaces the line under the title. An empty handle or `TextResource::Empty` removes it.
  void SetSubtitle(const Ref<TextResource>& subtitle);

  /// Without an exit button, both put it first.
  void AddScanningAfterExit(const Ref<IScannable>& scan);
  void AddScanningBeforeExit(const Ref<IScannable>& scan);

  /// Whether the exit button asks before it leaves.
  virtual bool AskToExit() const { return false; }
  /// What `VeskWindow::SetAnswered` judges by when the story has no question of the type. With
  /// none, such an answer is an error.
  virtual std::optional<OwnQuestion> GetOwnQuestion(QuestionType /*type*/) const { return {}; }

  bool HandleCommand(const CommandInfo& command) override;
  /// A press anywhere but on a talking text silences the narration.
  void OnMouseDown(Point mouse, int clicks) override;
  Ref<IFontResource> LoadSpecialFont(const std::string& name) override;

 protected:
  /// Takes the narration and the glossary of the story's chosen part.
  void BindStory();

 private:
  void InitPage(VeskWindow& owner, const Ref<SpriteResource>& backdrop);
  void AddExitButton();
  Ref<Text> AddCenteredText(const Ref<TextResource>& text, const Ref<FontDef>& font, double y,
                            int z);

  Weak<VeskWindow> _veskWindow;
  Ref<Story> _story;
  Ref<Text> _title;
  Ref<Text> _subtitle;
  Ref<Text> _version;
  Ref<Button> _exit;
  CommandInfo _exitCommand;
  bool _musicInBackground = false;
};

}  // namespace Vesk

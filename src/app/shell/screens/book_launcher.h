#pragma once

#include <vector>

#include "app/shell/screens/base_view.h"
#include "app/shell/screens/prediction_recap.h"

namespace Quendry {
class Sprite;
}

namespace Vesk {

class TocButton;

/// The title page of the open story. It shows either the list of a book's chapters, or the chosen
/// part's picture with the buttons of its activities. A story that cannot be loaded leads back to
/// the shelf.
class BookLauncher : public BaseView {
 public:
  static constexpr Color TitleTextColor{67, 132, 185};

  /// With either flag it opens on the activities. After the preview it also repeats the student's
  /// prediction, and then goes on to the reading.
  void Init(VeskWindow& owner, bool fromExit, bool finishedPreview);

  /// Shows the list of chapters, or else the activities as soon as their content is there.
  void SetMode(bool tableOfContents);
  /// Cancels whatever the page is doing, or about to do, by itself.
  void KillAutoCommands();

  Routine Load() override;
  void Purge() override;
  bool AskToExit() const override;
  bool HandleCommand(const CommandInfo& command) override;
  void OnButtonClick() override;
  void StopAudio() override;

 private:
  /// False when a file is missing or wrong.
  RoutineOf<bool> LoadStory();
  void AddActivityButtons();
  void LayOut();
  void Main();

  Routine SwitchMode(bool tableOfContents);
  void RetireBookContents();
  void ShowActivityButtons(bool show);
  void AddChapterButtons();
  void AddTitle(bool tableOfContents);
  Ref<TalkingText> AddBookText(const Ref<Paragraph>& paragraph, const Ref<FontDef>& font, Size room,
                               Point center, Color color);
  void ChooseChapter(int part);
  void Leave();

  Ref<Sprite> _book;
  Ref<Sprite> _image;
  Ref<TalkingText> _title;
  Ref<TalkingText> _byLine;
  std::vector<Ref<TocButton>> _tableOfContents;
  /// What the book showed before, which stays until its replacement has loaded.
  std::vector<Ref<NativeSprite>> _retired;

  Ref<Button> _btnVocabulary;
  /// Pre-Teach for a writing story, and Prediction for any other.
  Ref<Button> _btnPrepare;
  Ref<Button> _btnRead;

  CommandInfo _leaveCommand = CommandInfo::New();
  CommandInfo _tocCommand = CommandInfo::New();
  CommandInfo _cmdAutoRead = CommandInfo::New();
  CommandInfo _cmdClickStoryRead = CommandInfo::New();
  PredictionRecap _recap;
  RoutineHandle _setMode;
  /// The chosen chapter's name is to be read as soon as it is shown.
  bool _announceChapter = false;
  bool _fromExit = false;
  bool _finishedPreview = false;
};

}  // namespace Vesk

#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/shell/content/question_type.h"
#include "app/shell/window/vesk_commands.h"
#include "app/shell/window/vesk_preferences.h"
#include "frame/window/window.h"

namespace Quendry {
class Paragraph;
class ResultGroup;
class TextToSpeechVoice;
}  // namespace Quendry

namespace Vesk {

class AltText;
class Question;

/// The literacy app. It builds every screen, on the commands of `VeskCommands`, and holds what
/// outlives a screen: the open story, the music, and the answers of the run with their record.
class VeskWindow : public Window {
 public:
  static constexpr Color BackgroundBlue{187, 214, 233};
  static constexpr Color BackgroundGreen{193, 220, 201};

  const Ref<VeskPreferences>& GetPreferences() const { return _preferences; }
  /// The current screen. Empty while the next one is being built.
  const Ref<View>& CurrentView() const { return _view; }

  // The open story

  /// Empty until a book has been opened.
  const Ref<Story>& CurrentStory() const { return _currentStory; }
  void SetCurrentStory(Ref<Story> story) { _currentStory = std::move(story); }
  /// Whether the title page has read the title since the book was opened.
  bool CurrentStorySaid() const { return _currentStorySaid; }
  void SetCurrentStorySaid(bool said) { _currentStorySaid = said; }
  /// The narrator's prompts; empty until a book has been opened.
  const Ref<AltText>& GetAltText() const { return _altText; }
  void SetAltText(Ref<AltText> altText) { _altText = std::move(altText); }
  bool VocabFinished() const { return _vocabFinished; }
  void SetVocabFinished(bool finished) { _vocabFinished = finished; }

  /// Fades the page's screen in. The current one stays when the page needs a story and none is
  /// open. Screens do not call this, but queue `VeskCommands::LoadPage`.
  void LoadPage(VeskPage page);

  // Sound

  /// Plays the music while the About box or a screen that wants it is on top, and else stops it.
  void UpdateMusicLoop();
  /// Silences the current screen. A second call in a frame does nothing, so that the screen and the
  /// narrator's prompts may stop each other.
  void StopAudio();
  const Ref<TextToSpeechVoice>& GetTextToSpeechVoice();

  // Answers. A run has one record, which is rebuilt after every answer and saved over its last
  // copy. The guest's record is never saved.

  /// The types of a test's record, in order. The opinion types are there when the part asks them.
  std::vector<QuestionType> TestQuestionTypes() const;
  bool HasOpinionQuestions() const;
  /// Such as "9. Main Idea"; the caption alone for a type that no test asks.
  std::string TestQuestionWithNumber(QuestionType type) const;
  static std::string GetLastSentence(std::string_view text);

  /// Begins a new run of the open story's current part.
  void ResetResults();
  /// An empty record for the current user and part. Needs an open story.
  Ref<Results> CreateResults() const;
  /// The record of the run; empty before the first.
  const Ref<Results>& OpenResults() const { return _results; }

  bool HasAnswers() const { return !_answered.empty(); }
  /// Every choice that was made for the type, oldest first.
  std::vector<Ref<Paragraph>> GetAnswered(QuestionType type) const;
  void RemoveAnswer(QuestionType type) { _answered.erase(type); }
  void SetHintUsed(QuestionType type) { _hints.insert(type); }
  /// Whether any try was right. Every opinion is.
  bool IsCorrect(QuestionType type) const;

  /// Judges a choice, records it with the earlier tries, and tells whether it was right. Only a
  /// first try earns the point. A type that neither the story nor the screen asks is logged.
  bool SetAnswered(QuestionType type, const Ref<Paragraph>& choice);
  /// Keeps a group that a screen has made, or forgets the type's group for an empty one. With
  /// `save`, the record is rebuilt over `types`, which are `TestQuestionTypes` in the short form.
  void SetResultData(const std::vector<QuestionType>& types, QuestionType type,
                     const Ref<ResultGroup>& group, bool save);
  void SetResultData(QuestionType type, const Ref<ResultGroup>& group, bool save);

  // The framework's hooks

  std::string PlexaId() const override { return "VESK-W"; }
  Ref<TextResource> ProgramTitle() const override;
  Ref<PdfResource> UsersGuide() const override;
  bool UsesSoundInput() const override { return false; }
  bool UsesSoundMusic() const override { return true; }
  bool UseAvatars() const override { return true; }
  bool AutoLoginAsGuestIfNoUsers() const override { return false; }

  Ref<Preferences> InitPreferences() override;
  void OnStartup() override;
  void OnAbout() override;
  void OnLoadOptions(const Ref<TabControl>& tabs) override;
  void OnLogin(const Ref<UserIcon>& user) override;
  void LogOff() override;
  void UserManagement() override;
  void UpdateZOrder() override;
  bool HandleCommand(const CommandInfo& command) override;
  void OnDestroy() override;

 private:
  void LoadBook(const Ref<Story>& story);
  /// Empty when the page cannot be shown.
  Ref<View> CreateScreen(VeskPage page);
  /// Makes what `create` gives the current screen, unless that is empty.
  void FadeTo(const std::function<Ref<View>()>& create);
  void ShowPlainScreen();
  bool IsMusicWanted() const;
  void RebuildResults(const std::vector<QuestionType>& types, bool save);

  Ref<VeskPreferences> _preferences;
  Ref<View> _view;
  Ref<Story> _currentStory;
  Ref<AltText> _altText;
  Ref<Sound> _loop;
  Ref<TextToSpeechVoice> _textToSpeechVoice;
  TimeSpan _lastStop;
  bool _currentStorySaid = false;
  bool _vocabFinished = false;

  std::map<QuestionType, std::vector<Ref<Paragraph>>> _answered;
  std::set<QuestionType> _hints;
  std::map<QuestionType, Ref<ResultGroup>> _resultData;
  Ref<Results> _results;
};

}  // namespace Vesk

// Judging answers, and keeping the run's record up to date.

#include <algorithm>

#include "app/shell/assets/english.h"
#include "app/shell/content/question.h"
#include "app/shell/content/story.h"
#include "app/shell/screens/base_view.h"
#include "app/shell/window/answer_report.h"
#include "app/shell/window/vesk_window.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "data/tree/results.h"
#include "frame/logs/error.h"

namespace Vesk {
namespace {

using enum QuestionType;

// The number is the type's place in the given list, counted from 1, so the same type can carry
// another number when a screen passes a shorter list.
std::string NumberedCaption(const std::vector<QuestionType>& types, QuestionType type) {
  const std::string& caption = English::GetTypeCaption(type)->Text();
  const auto place = std::ranges::find(types, type);
  return place == types.end() ? caption : fmt::format("{}. {}", place - types.begin() + 1, caption);
}

/// These begin with an explanation that the report leaves out.
bool AsksInLastSentence(QuestionType type) {
  constexpr std::array Types{MainIdea, Application, MainCharacter, Setting,
                             Problem,  Solution,    Opinion};
  return std::ranges::find(Types, type) != Types.end();
}

/// The question has a phrase for each opinion, "A" and "B", of which the student hears one.
std::string TextForOpinion(const Question& question, const std::string& opinionId) {
  // An empty id counts as "A", so "B" is left out; an id other than "A" leaves out "A". Phrases
  // tagged with neither letter stay in both cases.
  const std::string other = opinionId.empty() || opinionId == "A" ? "B" : "A";
  std::vector<std::string> phrases;
  for (const Ref<Phrase>& phrase : question.GetPhrases()) {
    if (phrase->Id() != other) phrases.push_back(phrase->ToString());
  }
  return Join(phrases, " ");
}

/// A fact supports the opinions whose ids its own id contains.
void JudgeSupport(AnswerReport& report, const Ref<Question>& question, const Paragraph& opinion,
                  const Story& story) {
  // Needs at least one try. `SetAnswered` adds the choice before it calls this, so the last try is
  // the fact being judged.
  const std::string& factId = report.Tries.back()->Id();
  // An empty opinion id must be caught here, because an empty string is contained in every string
  // and would make each fact right. After the log line, `report.Correct` keeps the verdict that
  // `SetAnswered` reached by comparing choices.
  if (opinion.Id().empty() || factId.empty()) {
    Error::WriteLine("Support Opinion doesn't have proper id tagging! " + story.Title());
  } else {
    // A fact with the id "AB" is right for opinion "A" and for opinion "B"; a fact with the id "B"
    // is right for "B" alone.
    report.Correct = Contains(factId, opinion.Id());
  }
  if (question) report.QuestionText = TextForOpinion(*question, opinion.Id());
}

// Needs an open story. The story's own question wins and may be saved; otherwise the current
// screen is asked, and its answer also says whether saving is allowed.
std::optional<BaseView::OwnQuestion> FindQuestion(const VeskWindow& window, QuestionType type) {
  if (const Ref<Question> question = window.CurrentStory()->GetQuestion(type)) {
    return BaseView::OwnQuestion{question, true};
  }
  const Ref<BaseView> screen = window.CurrentView().As<BaseView>();
  return screen ? screen->GetOwnQuestion(type) : std::nullopt;
}

}  // namespace

bool VeskWindow::HasOpinionQuestions() const {
  return _currentStory && _currentStory->HasOpinionQuestions();
}

std::vector<QuestionType> VeskWindow::TestQuestionTypes() const {
  // The order sets both the numbers in the headings and the order of the groups in the record.
  std::vector types{Prediction,   VocabularyId,  VocabularyMeaning, SequenceFirst, SequenceNext,
                    SequenceLast, LiteralRecall, Inferential,       MainIdea,      Application,
                    Analysis,     MainCharacter, Setting,           Problem,       Solution};
  // The opinion types go last, as 16 and 17, so that the fifteen before them keep their numbers
  // whether or not a part asks for opinions.
  if (HasOpinionQuestions()) types.insert(types.end(), {Opinion, SupportOpinion});
  return types;
}

std::string VeskWindow::TestQuestionWithNumber(QuestionType type) const {
  return NumberedCaption(TestQuestionTypes(), type);
}

// Cuts off one sentence after another from the front. "Tom hid. Why?" leaves "Why?" after the
// first cut; nothing follows the next mark, so that is returned. A text without an end mark comes
// back whole, only trimmed.
std::string VeskWindow::GetLastSentence(std::string_view text) {
  std::string rest = Trim(text);
  for (;;) {
    // The rest is measured in UTF-16 units, not bytes, because a curly closing quote is one unit
    // but three bytes in UTF-8.
    const size_t mark = rest.find_first_of(".?!");
    // One more character may close a quotation.
    if (mark == std::string::npos || Utf16Length(rest.substr(mark + 1)) <= 1) return rest;
    rest = Trim(rest.substr(mark + 1));
  }
}

Ref<Results> VeskWindow::CreateResults() const {
  const Story& story = *_currentStory;
  // For a story of several parts the main title names the activity and the part's title goes in
  // the last argument; otherwise the story's title is the activity and that argument stays empty.
  std::string activity = story.HasMultiParts() ? story.MainTitle() : story.Title();
  if (story.UseTextToSpeech()) activity += " TTS";
  return Make<Results>(User(), ProgramTitle()->Text(), activity,
                       story.HasMultiParts() ? story.Title() : "");
}

void VeskWindow::ResetResults() {
  // The old record must be replaced here, not just its answers cleared: `RebuildResults` takes the
  // start time and the ids from `_results`, so the new run would otherwise go on under those of
  // the old one.
  _results = CreateResults();
  _resultData.clear();
  _answered.clear();
  _hints.clear();
  _vocabFinished = false;
}

std::vector<Ref<Paragraph>> VeskWindow::GetAnswered(QuestionType type) const {
  // Looks the type up without `[]`, which would add an empty entry and make `HasAnswers` true for
  // a type that nobody has answered.
  const auto tries = _answered.find(type);
  return tries == _answered.end() ? std::vector<Ref<Paragraph>>() : tries->second;
}

bool VeskWindow::IsCorrect(QuestionType type) const {
  const Ref<Question> question = _currentStory ? _currentStory->GetQuestion(type) : nullptr;
  // Without a try the result is false, for an opinion too.
  return question && std::ranges::any_of(GetAnswered(type), [&](const Ref<Paragraph>& choice) {
           return type == Opinion || Question::AreSameChoices(choice, question->Answer());
         });
}

bool VeskWindow::SetAnswered(QuestionType type, const Ref<Paragraph>& choice) {
  const auto source = FindQuestion(*this, type);
  // Checked before the choice is stored, so that a refused type leaves no trace in the answers.
  if (!source) {
    Error::WriteLine("VeskWindow.SetAnswered question is null??");
    return false;
  }
  const Ref<Question>& question = source->Asked;
  // Stored before the report is filled, so that the tries in it end with this choice. The question
  // itself may be empty when it comes from a screen, hence the checks below.
  _answered[type].push_back(choice);

  AnswerReport report{.Type = type,
                      .Heading = TestQuestionWithNumber(type),
                      .QuestionText = question ? question->ToString() : "",
                      .HintUsed = _hints.contains(type),
                      .Tries = _answered[type],
                      .RightAnswer = question ? question->Answer() : nullptr};
  // This first verdict compares the choice with the question's answer. For a supporting fact it
  // stands only while no opinion has been given, or when ids are lacking.
  report.Correct = type == Opinion || Question::AreSameChoices(choice, report.RightAnswer);
  if (AsksInLastSentence(type)) report.QuestionText = GetLastSentence(report.QuestionText);
  // The latest opinion counts, so a student who changes from "A" to "B" is then asked for, and
  // judged by, facts for "B".
  if (const auto opinions = GetAnswered(Opinion); type == SupportOpinion && !opinions.empty()) {
    JudgeSupport(report, question, *opinions.back(), *_currentStory);
  }

  // Replaces the group of the earlier tries, so the record has one group for each type however
  // often it is answered.
  _resultData[type] = report.ToGroup();
  RebuildResults(TestQuestionTypes(), source->MaySave);
  return report.Correct;
}

void VeskWindow::SetResultData(QuestionType type, const Ref<ResultGroup>& group, bool save) {
  SetResultData(TestQuestionTypes(), type, group, save);
}

void VeskWindow::SetResultData(const std::vector<QuestionType>& types, QuestionType type,
                               const Ref<ResultGroup>& group, bool save) {
  // `RebuildResults` makes a new record, which needs an open story.
  if (!_currentStory) return;
  // Without `save` the group waits here and enters the record at the next rebuild that lists its
  // type.
  _resultData[type] = group;
  if (save) RebuildResults(types, true);
}

void VeskWindow::RebuildResults(const std::vector<QuestionType>& types, bool save) {
  const Ref<Results> record = CreateResults();
  for (const QuestionType type : types) {
    const Ref<ResultGroup>& group = _resultData[type];
    // A type without a group gets a placeholder, so the record has an entry for each listed type
    // from the first answer on.
    record->Add(group ? group : AnswerReport::Placeholder(type, NumberedCaption(types, type)));
  }

  if (_results) {
    // The new record takes over the identity of the one it replaces. The ids have to be copied
    // before the test below, which reads them from the new record.
    record->SetStartTime(_results->StartTime());
    record->SetId(_results->Id());
    record->SetPlexaId(_results->PlexaId());
    if (!record->Id().empty() || !record->PlexaId().empty()) record->Plexa_ResaveAll();
  }
  // The run's record is replaced even when nothing is saved, so `OpenResults` shows the answers of
  // guests too.
  _results = record;
  if (save && !IsUserGuest()) record->Save(/*setTime=*/true);
}

}  // namespace Vesk

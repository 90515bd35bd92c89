// The members of WritingPopup that prepare paragraphs for display.

#include <functional>

#include "app/shell/content/story_resources.h"
#include "app/writing/writing_alt.h"
#include "app/writing/writing_popup.h"
#include "base/strings.h"
#include "base/unicode.h"

namespace Vesk {
namespace {

using Words = std::vector<Ref<Word>>;

constexpr double IconScale = 0.8;
constexpr const char* AnswerPrefix = "answer_";
/// The key of the silent recording, and the clear picture.
constexpr const char* SilentWord = "_";
constexpr const char* ClearIcon = "_.png";

// Null for a plain word, and also for a talking word whose icon is empty.
Ref<TalkingWord> AsPictureWord(const Ref<Word>& word) {
  const auto talking = word.As<TalkingWord>();
  return talking && !talking->Icon().empty() ? talking : nullptr;
}

// The list is new but the words are the paragraph's own, which is what lets FixIcons change them
// in place.
Words AllWords(const Paragraph& paragraph) {
  Words words;
  for (const Ref<Phrase>& phrase : paragraph.GetPhrases()) {
    words.insert(words.end(), phrase->GetWords().begin(), phrase->GetWords().end());
  }
  return words;
}

Ref<TalkingWord> FirstPictureWord(const Paragraph& paragraph) {
  for (const Ref<Word>& word : AllWords(paragraph)) {
    if (const auto picture = AsPictureWord(word)) return picture;
  }
  return nullptr;
}

/// The paragraph with each phrase's list of words edited, or itself when no list has changed. The
/// words are shared rather than cloned, so that they keep their ids.
Ref<Paragraph> EditPhrases(const Ref<Paragraph>& paragraph,
                           const std::function<void(Words&)>& edit) {
  std::vector<Ref<Phrase>> phrases = paragraph->GetPhrases();
  for (Ref<Phrase>& phrase : phrases) {
    Words words = phrase->GetWords();
    edit(words);
    // The lists are compared by reference, so an edit has to put a new word in the place of the
    // old. Changing a word itself would go unnoticed here, and would alter the shared content.
    if (words == phrase->GetWords()) continue;

    const auto edited = Make<Phrase>(phrase->Id(), phrase->GetTimeCode(), std::move(words),
                                     phrase->NewLine(), phrase->Spacing(), phrase->Indent());
    // Not among the constructor's arguments, so it has to be carried over separately.
    edited->SetSupportsTalkingWord(phrase->SupportsTalkingWord());
    phrase = edited;
  }
  if (phrases == paragraph->GetPhrases()) return paragraph;
  return Make<Paragraph>(paragraph->Id(), std::move(phrases), paragraph->Actor());
}

Ref<Paragraph> RespellFirstWord(const Ref<Paragraph>& paragraph,
                                const std::function<std::string(const std::string&)>& respell) {
  // Kept outside the edit, which runs once for each phrase, so that only the first word of the
  // whole paragraph is respelled.
  bool found = false;
  return EditPhrases(paragraph, [&](Words& words) {
    for (Ref<Word>& word : words) {
      if (found || IsBlank(word->Text())) continue;
      found = true;
      // Cloned before its text is set, because the original still belongs to the unedited
      // paragraph.
      word = word->Clone();
      word->SetText(respell(word->Text()));
    }
  });
}

Ref<Word> MakeIconWord(const char* text, std::string icon, const std::string& actor) {
  const auto word = Make<TalkingWord>(text, TimeCode(), false, false, false, "");
  // The added words get a silent recording where there is a vocabulary to take it from.
  if (const Ref<Vocabulary>& recordings = StoryResources::Instance()->GetVocabulary()) {
    word->SetVocabulary(recordings->GetSound(actor, SilentWord));
  }
  word->SetIcon(std::move(icon), IconScale, IconPlacement::Center, /*backing=*/false);
  return word;
}

}  // namespace

bool WritingPopup::HasIcon(const Ref<Paragraph>& paragraph) {
  return static_cast<bool>(FirstPictureWord(*paragraph));
}

// Each picture word is replaced by one with the same text, timing, style and id, but no icon.
Ref<Paragraph> WritingPopup::RemoveIcons(const Ref<Paragraph>& paragraph) {
  return EditPhrases(paragraph, [](Words& words) {
    for (Ref<Word>& word : words) {
      if (const auto picture = AsPictureWord(word)) {
        word = Make<TalkingWord>(picture->Text(), picture->GetTimeCode(), picture->Italic(),
                                 picture->Bold(), picture->IsGlossaryWord(), picture->Id());
      }
    }
  });
}

Ref<Paragraph> WritingPopup::MoveIconToFront(const Ref<Paragraph>& paragraph) {
  const Ref<TalkingWord> picture = FirstPictureWord(*paragraph);
  if (!picture) return paragraph;

  const std::string& icon = picture->Icon();
  // The prefix is added only once: "cat.png" becomes "answer_cat.png", which itself would stay as
  // it is.
  Words front{MakeIconWord("", icon.starts_with(AnswerPrefix) ? icon : AnswerPrefix + icon,
                           paragraph->Actor()),
              MakeIconWord(" ", ClearIcon, paragraph->Actor())};
  // The old icons are removed before the new words go in, or the new icon would be lost too.
  // Clearing `front` after the first phrase leaves nothing to insert in the later ones.
  return EditPhrases(RemoveIcons(paragraph), [&front](Words& words) {
    words.insert(words.begin(), front.begin(), front.end());
    front.clear();
  });
}

// Unlike the other functions here, this one changes the paragraph's own words, so everything that
// shares them sees the new scale and placement.
void WritingPopup::FixIcons(const Ref<Paragraph>& paragraph) {
  for (const Ref<Word>& word : AllWords(*paragraph)) {
    if (const auto picture = AsPictureWord(word)) {
      picture->SetIcon(picture->Icon(), IconScale, IconPlacement::Top, /*backing=*/false);
    }
  }
}

Ref<Paragraph> WritingPopup::ChangePunctuation(const Ref<Paragraph>& paragraph, char replacement) {
  return EditPhrases(paragraph, [replacement](Words& words) {
    // Checked for each phrase, so every phrase that ends in a period is changed, not just the
    // last.
    if (words.empty() || !words.back()->Text().ends_with('.')) return;
    words.back() = words.back()->Clone();
    words.back()->ChangePunctuation(replacement);
  });
}

Ref<Paragraph> WritingPopup::CapitalizeFirstWord(const Ref<Paragraph>& paragraph) {
  return RespellFirstWord(paragraph, [](const std::string& word) {
    // Works on whole code points, as an accented first letter takes more than one byte in UTF-8.
    // RespellFirstWord passes no blank word, so there is a first letter.
    std::u32string letters = ToUtf32(word);
    letters.front() = ToUpper(letters.front());
    return ToUtf8(letters);
  });
}

Ref<Paragraph> WritingPopup::LowerFirstWord(const Ref<Paragraph>& paragraph,
                                            const WritingAlt& names) {
  return RespellFirstWord(paragraph, [&names](const std::string& word) {
    // The name check needs the word without surrounding spaces, but the text is returned with
    // them. Other words are lowered as a whole, not just in their first letter.
    return names.KeepsCapital(Trim(word)) ? word : ToLower(word);
  });
}

}  // namespace Vesk

/*
 * Gathers the strings that the code looks up in, or writes into, the XML, so that both sides spell
 * them alike. XML names are case-sensitive, so the mix of `AudioSource`, `actor` and `icon_scale`
 * has to stay as the content files have it. The constants are plain C strings: compare them with a
 * `std::string`, because `==` between two of them compares addresses.
 */
#pragma once

/// The names and fixed values of a story part's XML file.
namespace Vesk::StoryXml {

// Both pictures are looked up in the folder of a part that has its own; otherwise the part takes
// the story's main image and no icon.
inline constexpr const char* IconFile = "icon.png";
inline constexpr const char* ImageFile = "image.png";

// The root element that `StoryPart::Fetch` asks for.
inline constexpr const char* Story = "story";
inline constexpr const char* Id = "id";
inline constexpr const char* AudioSource = "AudioSource";
inline constexpr const char* Actor = "actor";
inline constexpr const char* Preview = "preview";
inline constexpr const char* Opener = "ePubOpener";
inline constexpr const char* Style = "style";
// `StoryPart::ReadOpener` uses these three values to tell which caption a paragraph of the opener
// is. A paragraph with another style is skipped there.
inline constexpr const char* StyleTitle = "title";
inline constexpr const char* StylePartTitle = "partTitle";
inline constexpr const char* StyleByLine = "byline";

inline constexpr const char* Body = "body";
inline constexpr const char* P = "p";
inline constexpr const char* Phrase = "phrase";
inline constexpr const char* Word = "word";
inline constexpr const char* Instruction = "instruction";
inline constexpr const char* Icon = "icon";
inline constexpr const char* IconPlacement = "icon_placement";
inline constexpr const char* IconPlacementTop = "top";
// Set on a picture that is not centred; a centred one gets no placement attribute.
inline constexpr const char* IconPlacementAbove = "above";
inline constexpr const char* IconScale = "icon_scale";
inline constexpr const char* LineHeight = "line_height";
inline constexpr const char* RepeatPhrase = "RepeatPhrase";
inline constexpr const char* ChapterStart = "ChapterStart";
inline constexpr const char* NewPage = "newPage";
inline constexpr const char* Bold = "bold";
inline constexpr const char* Center = "center";
inline constexpr const char* Hidden = "hidden";
inline constexpr const char* True = "true";
// The start belongs to a phrase and the end to a word. When leading words are taken out, the end
// of the last one becomes the phrase's new start.
inline constexpr const char* FrameStart = "FrameStart";
inline constexpr const char* FrameEnd = "FrameEnd";

// Read twice: with the opening for the actor, and with the full content for the questions.
inline constexpr const char* Activities = "activities";
inline constexpr const char* SequenceGroup = "sequenceGroup";
inline constexpr const char* Item = "item";
inline constexpr const char* Class = "class";
inline constexpr const char* Question = "question";
inline constexpr const char* Answer = "answer";
inline constexpr const char* Illustration = "illustration";
inline constexpr const char* Status = "status";
inline constexpr const char* StatusCorrect = "correct";
inline constexpr const char* StatusIncorrect = "incorrect";
inline constexpr const char* YouPredicted = "youPredicted";
inline constexpr const char* AltQuestion = "altQuestion";

inline constexpr const char* Prediction = "prediction";
inline constexpr const char* LiteralRecall = "literalRecall";
inline constexpr const char* Inferential = "inferential";
inline constexpr const char* MainIdea = "mainIdea";
inline constexpr const char* Application = "application";
inline constexpr const char* Analysis = "analysis";
inline constexpr const char* MainCharacter = "mainCharacter";
inline constexpr const char* Setting = "setting";
inline constexpr const char* Problem = "problem";
inline constexpr const char* Solution = "solution";
inline constexpr const char* Opinion = "opinion";
inline constexpr const char* SupportOpinion = "supportOpinion";

}  // namespace Vesk::StoryXml

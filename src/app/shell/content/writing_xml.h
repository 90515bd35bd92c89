/*
 * Holds nothing but string constants, grouped by whether a name occurs in both kinds of writing
 * XML, only in a story part's or only in the narrator's. Being inline and constexpr, they can be
 * included in many source files without clashing at link time.
 */
#pragma once

/// The names in the writing XML of a story part and in that of the narrator.
namespace Vesk::WritingXml {

// These are plain pointers, so == between two of them compares addresses; compare through a string
// type to match the characters.
inline constexpr const char* Writing = "writing";
// XML names are case-sensitive, so the capitals count here.
inline constexpr const char* AudioSource = "AudioSource";
inline constexpr const char* Actor = "actor";
inline constexpr const char* Introduction = "introduction";
inline constexpr const char* Instruction = "instruction";
inline constexpr const char* Intro = "intro";
inline constexpr const char* Opinion = "opinion";
inline constexpr const char* Reason1 = "reason1";
inline constexpr const char* Reason2 = "reason2";
inline constexpr const char* Conclusion = "conclusion";

// Only in a story part
inline constexpr const char* Topic1 = "topic1";
inline constexpr const char* Topic2 = "topic2";
inline constexpr const char* Name = "name";
inline constexpr const char* Chapter = "chapter";
inline constexpr const char* Choice = "choice";
inline constexpr const char* Opinion1 = "opinion1";
inline constexpr const char* Opinion2 = "opinion2";

// Only in the narrator's file
inline constexpr const char* Topic = "topic";
inline constexpr const char* TopicIdea = "topicIdea";
inline constexpr const char* TopicSetting = "topicSetting";
inline constexpr const char* TopicCharacter = "topicCharacter";
inline constexpr const char* IntroWrong = "intro_wrong";
inline constexpr const char* OpinionWrong = "opinion_wrong";
// The word order is the reverse of the constant's name and of "intro_wrong", so a string can't be
// derived from its constant.
inline constexpr const char* StoryWrong = "wrong_story";
inline constexpr const char* TryAgain = "try_again";
inline constexpr const char* Reason2Is = "reason2_is";
inline constexpr const char* ReasonWrong = "reason_wrong";
inline constexpr const char* StillThink1 = "still_think1";
inline constexpr const char* StillThink2 = "still_think2";
inline constexpr const char* StillThinkYes = "still_think_yes";
inline constexpr const char* StillThinkNo1 = "still_think_no1";
inline constexpr const char* StillThinkNo2 = "still_think_no2";

}  // namespace Vesk::WritingXml

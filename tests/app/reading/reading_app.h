#pragma once

#include "app/reading/questions/question_view.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/screens/story_view.h"
#include "controls/button.h"
#include "support/vesk_app.h"
#include "talkingbook/controls/play_sprite.h"

namespace Testing {

/// The app, with a student's eye for the pages and the buttons of an activity.
class ReadingApp : public VeskApp {
 public:
  Ref<PageView> Page() const { return Screen<StoryView>()->CurrentPage(); }
  Ref<QuestionView> Asked() const { return Page().As<QuestionView>(); }

  /// Each is empty while that arrow is hidden.
  Ref<Button> Next() const { return ButtonCalled(VeskResources::Scanning::Next()); }
  Ref<Button> Back() const { return ButtonCalled(VeskResources::Scanning::Back()); }
  Ref<Button> Exit() const { return ButtonCalled(VeskResources::Scanning::Exit()); }

  Ref<TalkingRadioButton> Choice(const std::string& text) const {
    for (const Ref<TalkingRadioButton>& radio : Asked()->Radios()) {
      if (radio->Reference()->ToString() == text) return radio;
    }
    throw TestStuck("No such choice: " + text);
  }

  Ref<TalkingRadioButton> RightChoice() const {
    for (const Ref<TalkingRadioButton>& radio : Asked()->Radios()) {
      if (Question::AreSameChoices(radio->Reference(), Asked()->GetQuestion()->Answer())) {
        return radio;
      }
    }
    throw TestStuck("The question has no right choice");
  }

  void Pick(const Ref<TalkingRadioButton>& choice) { Click(choice->PlayButton()); }
  void Pick(const std::string& text) { Pick(Choice(text)); }

  /// Empty while nothing is being read.
  Ref<TalkingText> Speaking() const {
    for (const Ref<TalkingText>& text : FindAll<TalkingText>()) {
      if (text->IsSpeechPlaying()) return text;
    }
    return nullptr;
  }

  /// Each text that is read in that time, in order.
  std::vector<Ref<TalkingText>> ListenFor(double seconds) {
    std::vector<Ref<TalkingText>> heard;
    const auto note = [&] {
      const Ref<TalkingText> text = Speaking();
      if (text && (heard.empty() || heard.back() != text)) heard.push_back(text);
      return false;
    };
    (void)RunUntil(note, seconds);
    return heard;
  }

  /// The file of each sound that starts until the condition holds, in order.
  std::vector<std::string> SoundsUntil(const std::function<bool()>& condition) {
    std::vector<std::string> heard;
    std::vector<std::string> before;
    WaitFor([&] {
      if (condition()) return true;
      const std::vector<std::string> playing = Playing();
      for (const std::string& file : playing) {
        if (std::ranges::count(before, file) == 0) heard.push_back(file);
      }
      before = playing;
      return false;
    });
    return heard;
  }

 private:
  Ref<Button> ButtonCalled(const Ref<SoundResource>& name) const {
    for (const Ref<Button>& button : FindAll<Button>()) {
      if (button->ScanSpeakSounds() == std::vector{name}) return button;
    }
    return nullptr;
  }
};

}  // namespace Testing

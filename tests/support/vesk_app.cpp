/*
 * Drives the real app to a known screen by sending the commands that its own controls use, and
 * reads back what it plays and stores. Construction starts the window, clears modal views and
 * signs the student in; the navigation calls rely on that order, and settle after each command
 * before they look at the screen.
 */
#include "support/vesk_app.h"

#include "app/shell/content/story_resources.h"
#include "app/shell/screens/toc_button.h"
#include "data/store/xml_data_repository.h"
#include "data/tree/results.h"
#include "engine/scene/scene.h"
#include "resources/media/sound.h"
#include "ui/kestro/kestro_event_handler.h"

namespace Testing {

VeskApp::VeskApp(const std::string& student) : TestApp(notStarted) {
  Start<VeskWindow>();
  for (const Ref<View>& view : Main().ReversedViews()) {
    if (view->IsModal()) view->Purge();
  }
  SignIn(student);
}

// The title must match exactly, and the first match on the shelf wins.
Ref<Story> VeskApp::ShelvedStory(const std::string& title) {
  for (const Ref<Story>& story : StoryResources::Stories()) {
    if (story->MainTitle() == title) return story;
  }
  throw std::out_of_range("No story is called " + title);
}

Ref<Story> VeskApp::FixtureStory() {
  return Make<Story>(StoryResources::Instance(), "The Lost Kite", /*useTextToSpeech=*/false);
}

Ref<Story> VeskApp::OpenStory(const Ref<Story>& story, int part) {
  Send(VeskCommands::LoadBook(story));
  Settle();
  // Parts count from 0, so 2 picks the third button, and a part that does not exist throws from
  // `at`. A story without several parts ignores the number.
  if (story->HasMultiParts()) Send(FindAll<TocButton>().at(part)->Command());
  // The contents buttons vanish once the part's own page has taken over.
  WaitFor([this] { return !Find<TocButton>(); });
  return story;
}

Ref<Story> VeskApp::OpenStory(const std::string& title, int part) {
  return OpenStory(ShelvedStory(title), part);
}

void VeskApp::GoTo(VeskPage page) {
  Send(VeskCommands::LoadPage(page));
  Settle();
}

std::vector<std::string> VeskApp::Playing() {
  std::vector<std::string> names;
  for (const Ref<Engine::Node>& node : GetScene().Nodes()) {
    const auto* events = node->Find<KestroEventHandler>();
    // Handlers of another kind give an empty reference here and are skipped.
    const Ref<Sound> sound = events ? events->Handler().As<Sound>() : nullptr;
    if (sound && sound->IsPlaying()) names.push_back(sound->GetResource()->Filename());
  }
  return names;
}

std::vector<Ref<Results>> VeskApp::StoredResults() const {
  const std::vector<Ref<Results>> records = XmlDataRepository::GetResults(Main().User());
  // Loading through the shared references fills the very records that are returned.
  for (const Ref<Results>& record : records) record->Load();
  return records;
}

}  // namespace Testing

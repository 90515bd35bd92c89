/*
 * Runs scripts against the test clock and tells from the commands they send how far they have
 * come. Steps run one after the other, each starting when the one before has ended, and the
 * command given to Start follows the last. Came asks whether a command has been sent so far.
 */
#include "ui/scripting/script.h"

#include "resources/media/sound.h"
#include "support/test_content.h"
#include "ui/animations/animations.h"
#include "ui/scripting/script_steps.h"
#include "ui/view_fixture.h"

namespace Quendry {
namespace {

class ScriptTest : public ViewFixture {
 protected:
  bool Came(const CommandInfo& command) const { return !app.Dispatched(command).empty(); }

  Ref<Script> script = Make<Script>();
  CommandInfo middle = CommandInfo::New();
  CommandInfo finish = CommandInfo::New();
};

TEST_F(ScriptTest, RunsItsStepsInTurn) {
  Testing::TestContent content;
  const auto tone =
      Make<SoundResource>(content.AddTone("builtin/tone.wav", 2).string(), SoundType::Effect);
  const auto box = Box({0, 0, 10, 10});
  script->Add(TimeSpan::FromSeconds(1));
  // Plays only the second between 0.5 and 1.5 of the tone, so the middle command is due after 1 +
  // 1 = 2 seconds.
  script->Add(Make<ScriptSound>(*view, tone, ScriptSound::Range{0.5, 1.5}));
  script->Add(middle);
  script->Add(Make<ScriptAnimation>(Make<ScaleAnimation>(*box, TimeSpan::FromSeconds(1), 2)));
  script->Start(finish);
  // Added after Start, this long wait does not hold back the finish, which comes once the
  // animation ends at about 3 seconds.
  script->Add(TimeSpan::FromSeconds(60));

  app.AdvanceSeconds(1.9);
  EXPECT_FALSE(Came(middle));
  app.AdvanceSeconds(0.6);
  EXPECT_TRUE(Came(middle));
  EXPECT_FALSE(Came(finish));
  app.AdvanceSeconds(1);
  EXPECT_EQ(box->ScaleX(), 2);
  EXPECT_TRUE(Came(finish));
}

TEST_F(ScriptTest, APauseHoldsTheNextStep) {
  script->Add(TimeSpan::FromSeconds(0.1));
  script->Start(finish);
  script->SetPaused(true);
  app.AdvanceSeconds(1);
  EXPECT_FALSE(Came(finish));
  script->SetPaused(false);
  // The wait ran out during the pause, so the script ends almost at once.
  app.WaitForCommand(finish, 0.1);
}

TEST_F(ScriptTest, AStepMayClearItsOwnScript) {
  // The script is emptied while it runs this very step, and neither the next step nor the finish
  // may follow.
  script->Add(Make<ScriptEvent>([this] { script->Clear(); }));
  script->Add(middle);
  script->Start(finish);
  app.Step(5);
  EXPECT_FALSE(Came(middle) || Came(finish));
  EXPECT_FALSE(script->Item(0));
  EXPECT_THROW(script->Item(-1), std::invalid_argument);

  // An empty script can still be started and finishes right away.
  script->Start(finish);
  app.Step();
  EXPECT_TRUE(Came(finish));
}

}  // namespace
}  // namespace Quendry

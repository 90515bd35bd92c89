/*
 * Exercises the avatar figure in a running app: its layers and colours, the wheelchair offset,
 * saving and copying, the voice, the label, and its movements, balloon and lip sync. Most tests
 * edit one figure and then build a second for the same user, since the second shows only what has
 * been kept. Timed behaviour is checked by moving the app's clock and reading sprite properties,
 * so the order of the waits matters.
 */
#include "users/avatar/avatar.h"

#include <gmock/gmock.h>

#include <map>

#include "resources/embedded.h"
#include "resources/media/sound.h"
#include "support/test_app.h"
#include "support/test_content.h"
#include "ui/text/text.h"
#include "users/avatar/avatar_body.h"
#include "users/avatar/avatar_colors.h"
#include "users/avatar/speech_balloon.h"
#include "users/preferences/preferences.h"
#include "users/user_manager.h"

namespace Testing {
namespace {

using Ids = AvatarLayer::Ids;

class AvatarTest : public ::testing::Test {
 protected:
  // Builds a new figure for Ann on each call, so comparing two calls sets unsaved edits against
  // the kept look.
  Ref<Avatar> Figure(bool canBlink = false) { return Make<Avatar>(*view, ann, canBlink); }

  /// The place in the window of every picture under an element, by name.
  static std::multimap<std::string, double> Heights(const NativeElement& element) {
    // A multimap, because pictures in different branches may share a name and each of their places
    // has to be compared.
    std::multimap<std::string, double> heights;
    for (const Ref<NativeElement>& child : element.ChildElements()) {
      if (child->Destroyed()) continue;
      heights.emplace(child->Name(), child->AbsoluteY());
      heights.merge(Heights(*child));
    }
    return heights;
  }

  TestContent content;
  TestApp app;
  Ref<UserIcon> ann = app.SignIn("Ann");
  Ref<View> view = app.Show();
};

TEST_F(AvatarTest, ChangesShowAtOnceAndAreKeptOnlyWhenSaved) {
  const Ref<Avatar> figure = Figure();
  figure->HairColor()->SetValue(Colors::Gold);
  // The colour was set before this hair was chosen, so the layers made for the new id have to pick
  // it up, the one behind the head included.
  figure->HairId()->SetValue("bhair9");
  EXPECT_EQ(figure->GetLayerSprite(Ids::Hair)->BackColor(), Colors::Gold);
  EXPECT_EQ(figure->GetLayerSprite(Ids::HairBack)->BackColor(), Colors::Gold);
  figure->HairId()->SetValue("bhair1");
  // This hair has no back part, so the layer left by bhair9 has to disappear.
  EXPECT_FALSE(figure->GetLayerSprite(Ids::HairBack));

  EXPECT_EQ(figure->MouthId()->GetSprite()->BackColor(), Colors::White) << "it has red lips";
  figure->MouthId()->SetValue("mouth2");
  EXPECT_EQ(figure->MouthId()->GetSprite()->BackColor(), AvatarColors::Skin::Default);
  figure->EyeColor()->SetValue(Colors::Green);
  figure->EyeId()->SetValue("eyes2");
  EXPECT_EQ(figure->EyeId()->GetSprite()->BackColor(), Colors::Green);
  // The eye colour goes to the first layer only; the second stays white.
  EXPECT_EQ(figure->EyeId()->Layer2()->BackColor(), Colors::White);

  EXPECT_FALSE(ann->HasAvatar(view));
  // The edits above live in the first figure alone, so a second one still has bhair5 until
  // SaveChanges runs.
  EXPECT_EQ(Figure()->HairId()->Value(), "bhair5");
  figure->SaveChanges();
  EXPECT_TRUE(ann->HasAvatar(view));
  EXPECT_EQ(Figure()->GetLayerSprite(Ids::Hair)->BackColor(), Colors::Gold);
}

TEST_F(AvatarTest, AnUnknownIdIsRefusedWhenSetAndKeptWhenStored) {
  app.ExpectLog("AvatarPreference missing key: crown");
  app.ExpectLog("AvatarPreference.UpdateValue  not found: tiara");
  const Ref<Avatar> figure = Figure();
  figure->HatId()->SetValue("crown");
  EXPECT_FALSE(figure->HatId()->GetSprite());

  // SetBaseValue takes an id that SetValue would refuse, which is how the test gets an unknown id
  // into the store.
  figure->HatId()->SetBaseValue("tiara");
  figure->SaveChanges();
  const Ref<AvatarPreference> hat = Figure()->HatId();
  EXPECT_EQ(hat->Value(), "tiara");
  // The stored id survives loading unchanged, and the figure still draws a hat instead of leaving
  // the layer empty.
  EXPECT_EQ(hat->GetSprite()->Location(), Point(16, -14));
  hat->SetValue("none");
  EXPECT_FALSE(hat->GetSprite());
}

TEST_F(AvatarTest, SittingLowersTheWholeHeadAndStandingRestoresEveryPlace) {
  const Ref<Avatar> figure = Figure();
  const auto standing = Heights(*figure);
  const double talkY = figure->MouthTalk()->Y();
  figure->SetWheelchair(true);
  // Repeated on purpose: a second call must not lower the head by another 40.
  figure->SetWheelchair(true);
  // Eyes chosen while seated are placed afresh, so the offset has to be added for them too: 85 +
  // 40 = 125.
  figure->EyeId()->SetValue("eyes11");
  EXPECT_EQ(figure->EyeId()->GetSprite()->AbsoluteY(), 85 + 40);
  EXPECT_EQ(figure->MouthTalk()->Y(), talkY + 40);
  // The shoes take the same drop of 40 but are drawn up by 63, which gives 397, or 23 higher than
  // when standing.
  EXPECT_EQ(figure->GetLayerSprite(Ids::Shoes)->AbsoluteY(), 420 + 40 - 63);
  figure->SaveChanges();
  EXPECT_EQ(Heights(*Figure()), Heights(*figure));

  figure->SetWheelchair(false);
  EXPECT_EQ(Heights(*figure), standing);
}

TEST_F(AvatarTest, CopiesTheLookOfAFigureThatHasGoneOrOfADocument) {
  // Edits to a figure made from a document go into that document, as Bob's figure shows below by
  // getting eyes4 from stock. The clone keeps them out of the embedded original.
  const XmlDocument stock = Xml::Clone(Embedded::GetEmbeddedXml("Avatars/Xml/2.xml")->Document());
  const auto master = Make<Avatar>(*view, stock, true);
  master->EyeId()->SetValue("eyes4");
  master->SetWheelchair(true);
  // The figure is gone from the window after this, but the held reference must still give its
  // settings to CopySettings.
  master->Purge();
  app.Step(2);

  const Ref<Avatar> copy = Figure();
  copy->CopySettings(*master);
  copy->SaveChanges();
  const Ref<UserIcon> bob = app.SignIn("Bob");
  // Building the figure with a document is enough to give Bob that look; the loop builds him again
  // without it.
  Make<Avatar>(*view, bob, false, stock);
  for (const Ref<Avatar>& figure : {Figure(), Make<Avatar>(*view, bob, false)}) {
    EXPECT_EQ(figure->EyeId()->Value(), "eyes4");
    EXPECT_EQ(figure->AvatarColor()->Value(), master->AvatarColor()->Value());
    EXPECT_TRUE(figure->Wheelchair());
  }
}

TEST_F(AvatarTest, OnlyAUsersOwnFigureDecidesTheirVoice) {
  const Ref<Preferences> settings = app.GetWindow().ProgramPreferences();
  // Bob is not the signed-in user and the next figure belongs to no user, so neither may settle
  // the voice. Ann's own figure then does.
  Make<Avatar>(*view, app.GetWindow().GetUserManager()->AddUser("Bob", ""), false);
  Make<Avatar>(*view, Embedded::GetEmbeddedXml("Avatars/Xml/1.xml")->Document(), false);
  EXPECT_EQ(settings->GetAvatarVoice(), AvatarVoice::NotDetermined);
  Figure();
  EXPECT_EQ(settings->GetAvatarVoice(), AvatarVoice::Boy);
}

TEST_F(AvatarTest, ALongLabelShrinksAndIsThenCut) {
  const Ref<Avatar> figure = Figure();
  figure->SetBodyLabel(Make<TextResource>("Zoë-Éléonore Featherstone"));
  const Ref<Text> label = figure->Body()->CaptionText();
  EXPECT_EQ(label->Font()->GetSize(), 19);
  EXPECT_THAT(label->ToString(), ::testing::StartsWith("Zoë-"));
  // The label may take 85 percent of the body's width, so a body 100 wide would leave it 85.
  EXPECT_LE(label->Width(), 0.85 * figure->Body()->Width());
}

TEST_F(AvatarTest, BlinksAgainAndAgainOnlyWhenAllowed) {
  // Both figures show the same user and differ only in the flag, so the still one serves as the
  // control during each blink.
  const Ref<Sprite> still = Figure(false)->EyeId()->Layer2();
  const Ref<Sprite> eyes = Figure(true)->EyeId()->Layer2();
  for (int blink = 0; blink < 2; ++blink) {
    app.WaitFor([&] { return eyes->ScaleY() < 0.5; }, 4.5);
    EXPECT_EQ(still->ScaleY(), 1);
    app.WaitFor([&] { return eyes->ScaleY() == 1; }, 0.5);
  }
}

TEST_F(AvatarTest, AClapBringsTheHandsTogetherAndApartAgain) {
  const Ref<Avatar> figure = Figure();
  const Ref<Sprite> hand = figure->GetLayerSprite(Ids::ArmLeftClap);
  figure->SetIsClapping(true);
  EXPECT_TRUE(hand->Visible());
  EXPECT_FALSE(figure->GetLayerSprite(Ids::ArmLeft)->Visible());
  figure->Clap(TimeSpan::FromSeconds(1));
  // The arm swings through zero to a negative angle when the hands meet. The clap lasts one
  // second, so after the further 1.5 it must rest at 20 again.
  app.WaitFor([&] { return hand->Rotate() < 0; }, 1.1);
  app.SaveScreenshot("avatar-clap");
  app.AdvanceSeconds(1.5);
  EXPECT_NEAR(hand->Rotate(), 20, 0.01);
}

TEST_F(AvatarTest, WalksAndBearsBeingEmptyOrScaledToNothing) {
  const CommandInfo arrived = CommandInfo::New();
  const Ref<Avatar> figure = Figure();
  figure->WalkHorizontal(200, arrived);
  EXPECT_TRUE(figure->IsWalking());
  app.WaitForCommand(arrived, 0.6);
  figure->WalkHorizontal(5000, arrived);
  EXPECT_FALSE(figure->IsWalking());

  const Ref<AvatarBody> body = figure->Body();
  body->SetWalkCycle(0.9);
  body->OnMove(1.6 * body->DistancePerStride());
  figure->SetScale(0);
  figure->SetWalkX(0);
  // At scale 0 a stride may cover no distance, and a division by it would give a value that is not
  // a number. EXPECT_NEAR fails on such a value, so this also proves that the cycle stays finite.
  EXPECT_NEAR(body->WalkCycle(), 0.7, 1e-9);

  // A document without settings yields a figure with no layers, and each call below has to cope
  // with their absence.
  const auto empty = Make<Avatar>(*view, Xml::Parse("<Data/>"), true);
  empty->SetWheelchair(true);
  empty->SetOnlyTalk(true);
  empty->WalkHorizontal(10, nullptr);
  app.Step();
  EXPECT_THAT(empty->ChildElements(), ::testing::IsEmpty());
}

TEST_F(AvatarTest, ABalloonKeepsItsSizeAndReportsOnlyItsTimeRunningOut) {
  const CommandInfo closed = CommandInfo::New();
  const Ref<Avatar> figure = Figure();
  figure->Place(100, 200);
  // Replaced at once by the next balloon. The clock later passes the time of both, yet only one
  // command arrives, so a replaced balloon reports nothing.
  figure->SetSpeechBalloon(Make<TextResource>("Hi"), SpeechBalloonType::SpeechAlert, 100, closed);
  figure->SetSpeechBalloon(Make<TextResource>("Hello"), SpeechBalloonType::SpeechBalloon, 1000,
                           closed);
  figure->SetScale(0.5);
  figure->SetPointing(true);
  app.AdvanceSeconds(0.5);
  app.SaveScreenshot("avatar-balloon");
  const Ref<SpeechBalloon> balloon = figure->GetSpeechBalloon();
  // The figure is at half scale, but the balloon's width on screen equals its own width, so the
  // scale does not reach it.
  EXPECT_NEAR(balloon->ActualBounds().Width, balloon->Width(), 0.01);
  EXPECT_NEAR(balloon->ActualBounds().Bottom(), 200, 0.01);
  app.AdvanceSeconds(0.6);
  EXPECT_EQ(app.Dispatched(closed).size(), 1u);
  EXPECT_FALSE(app.Shows("Hello"));
}

TEST_F(AvatarTest, TheMouthOfAReplacementHeadFollowsASoundsLevels) {
  content.AddTone("builtin/Speech/hello.mp3", 1);
  // Twenty samples at level 15 come before forty at 0. At 0.2 seconds the mouth is fully open at
  // scale 1, and at 0.7 it has sunk to 0.3. Once the sound is over, the still mouth returns.
  content.Add("builtin/Speech/hello.mp3.sync.txt", std::string(20, 15) + std::string(40, 0));
  const auto sound = Make<Sound>(
      *view, Make<SoundResource>(Make<ResourceFile>("Speech"), "", "hello.mp3", SoundType::Speech));
  namespace Head = AvatarLayer::Head;
  const auto figure = Make<Avatar>(
      *view, ann, true,
      Avatar::AltHead{Head::Heads().at("head_pear"), Head::Eyebrows().at("eyebrow2"),
                      Head::Eyes().at("eyes8"), Head::Mouth().at("mouth3"), Head::Talk()});
  figure->SetLipSyncSound(sound);
  sound->Play();
  app.AdvanceSeconds(0.2);
  EXPECT_FALSE(figure->MouthId()->GetSprite()->Visible());
  EXPECT_NEAR(figure->MouthTalk()->ScaleY(), 1, 1e-6);
  app.AdvanceSeconds(0.5);
  EXPECT_NEAR(figure->MouthTalk()->ScaleY(), 0.3, 1e-6);
  app.AdvanceSeconds(1);
  EXPECT_FALSE(figure->MouthTalk()->Visible());
  EXPECT_TRUE(figure->MouthId()->GetSprite()->Visible());

  // Saving a figure with a replacement head must not count as an avatar of Ann's.
  figure->SaveChanges();
  EXPECT_FALSE(ann->HasAvatar(view)) << "it has a file of its own";
}

TEST_F(AvatarTest, AUsersSpriteIsAPortraitOnceThereIsAnAvatar) {
  EXPECT_EQ(ann->CreateSprite(view, 90, 90)->GetSize(), Size(90, 90));
  app.Settle();
  EXPECT_FALSE(app.Find<Avatar>());

  Figure()->SaveChanges();
  ann->CreateSprite(view, 120, 120)->Place(300, 100);
  app.Settle();
  app.SaveScreenshot("avatar-portrait");
  // The sprite covers x 300 to 420 and y 100 to 220, so this point lies 42 across and 83 down
  // inside it. The point at y 250 is 30 below its edge and must match the background far to the
  // right.
  EXPECT_EQ(app.ColorAt({342, 183}).r, AvatarColors::Skin::Default.R) << "a cheek";
  EXPECT_EQ(app.ColorAt({360, 250}), app.ColorAt({600, 250})) << "the body is cut off";
}

}  // namespace
}  // namespace Testing

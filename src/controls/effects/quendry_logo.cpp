/*
 * Plays a logo animation with four sprites: this one, the hand and the name on it, and the company
 * on the name. `Init` puts them in their starting state, turned, transparent or scaled to nothing,
 * and begins the first fade. From there the completion of one stage starts the next: the hand
 * shows, the parts turn upright, the company grows, and the finish command is queued.
 */
#include "controls/effects/quendry_logo.h"

#include "resources/embedded.h"
#include "resources/media/sound.h"
#include "ui/animations/animations.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr int LogoZ = 4;
constexpr TimeSpan StepTime = TimeSpan::FromMilliseconds(1000);
constexpr TimeSpan HandTime = TimeSpan::FromMilliseconds(500);
constexpr TimeSpan FinishDelay = TimeSpan::FromMilliseconds(250);
constexpr double HalfShown = 0.5;
constexpr double CompanyScale = 0.9;

void Turn(NativeElement& layer, double degrees, Point center) {
  layer.SetRotateCenter(center);
  layer.SetRotate(degrees);
}

// Returns the running animation, so that the caller can still attach what comes after it.
Ref<Animation> TurnUpright(NativeElement& layer) {
  const auto turn = Make<RotationAnimation>(layer, StepTime, 0);
  turn->Begin();
  return turn;
}

}  // namespace

void QuendryLogo::Init(View& owner, CommandInfo onFinish, std::optional<Point> centeredAt,
                       double scale, bool music) {
  Sprite::Init(owner, Embedded::GetEmbeddedSprite("quendry2.png"));
  _finish = std::move(onFinish);
  SetOpacity(0);
  SetScale(scale);

  _hand = AddLayer("quendry1.png", this, 1);
  _name = AddLayer("quendry3.png", this, 2);
  _company = AddLayer("quendry4.png", _name, -1);
  _hand->SetOpacity(0);
  _name->SetOpacity(0);

  const Point center = centeredAt.value_or(Rect(owner.GetSize()).Center());
  // Centres the name's width across but this picture's height down. With the centre at 400, a name
  // 300 wide and a scale of 0.5, the left edge is at 325.
  Place(center.X - _name->Width() * scale / 2, center.Y - Height() * scale / 2, LogoZ);
  Turn(*this, -67, {114, 129});
  Turn(*_hand, 70, {57, 28});
  // Cancels the -67 degrees of the parent, so the name is level from the start. Both turn back to
  // 0 in the same time, which keeps it level on the way.
  Turn(*_name, 67, {108, 57});
  _company->SetScaleCenter({248, 86});
  // Hidden by its scale rather than its opacity, as it appears by growing.
  _company->SetScale(0);

  if (music) {
    _music = Make<Sound>(owner, Embedded::GetEmbeddedSound("quendryLogo.mp3", SoundType::Music));
    _music->Play();
  }
  Fade(1, StepTime, [this] { ShowHand(); });
}

Ref<Sprite> QuendryLogo::AddLayer(const char* picture, const Ref<NativeSprite>& parent, int z) {
  auto layer = Make<Sprite>(*Owner(), Embedded::GetEmbeddedSprite(picture));
  layer->MoveWith(parent, 0, 0, z);
  return layer;
}

void QuendryLogo::ShowHand() {
  _hand->Fade(HalfShown, HandTime, [this] { SwingIntoPlace(); });
}

void QuendryLogo::SwingIntoPlace() {
  TurnUpright(*this);
  TurnUpright(*_name);
  // The three turns take equally long, so one completion stands for all; hooking up more would
  // start the next stage more than once.
  TurnUpright(*_hand)->Completed.Add(this, &QuendryLogo::ShowCompany);
  _name->Fade(HalfShown, StepTime);
}

void QuendryLogo::ShowCompany() {
  _name->Fade(1, StepTime);
  _hand->Fade(1, StepTime);
  const auto grow = Make<ScaleAnimation>(*_company, StepTime, CompanyScale);
  grow->SetAccelerationRatio(1);
  grow->Completed.Add(this, &QuendryLogo::Finish);
  grow->Begin();
}

void QuendryLogo::Finish() {
  // Comes 3.75 seconds after the start: 1 for the fade, 0.5 for the hand, 1 for the turn, 1 for
  // the growth and 0.25 of delay. The music is not waited for.
  if (const Ref<View> owner = Owner()) owner->QueueCommand(_finish, FinishDelay);
}

void QuendryLogo::Purge() {
  for (const Ref<Sprite>& layer : {_hand, _name, _company}) layer->Purge();
  if (_music) {
    _music->Stop();
    _music->Purge();
  }
  Sprite::Purge();
}

}  // namespace Quendry

#include "ui/moves/move_handler.h"

#include "ui/elements/native_sprite.h"
#include "ui/views/view.h"

namespace Quendry {

void MoveHandler::Init(NativeSprite& sprite, CommandInfo onFinish) {
  _sprite = &sprite;
  _originalHandler = sprite.GetMoveHandler();
  if (_originalHandler) _originalHandler->SetOriginalHandler(nullptr);
  _finishCommand = std::move(onFinish);
}

void MoveHandler::SetSprite(NativeSprite& sprite) {
  const Ref self(this);
  Stop();
  _sprite = &sprite;
}

void MoveHandler::Stop() {
  if (_anim) _anim->Stop();
  // Last, because the sprite may be all that holds this handler.
  const auto sprite = GetSprite();
  if (sprite && sprite->GetMoveHandler() == this) sprite->SetMoveHandler(nullptr);
}

void MoveHandler::BeginAnimation(Ref<Animation> animation) {
  const auto sprite = _sprite.Live();
  if (!sprite) return;
  const Ref<MoveHandler> running = sprite->GetMoveHandler();
  if (running) running->Stop();
  sprite->SetMoveHandler(this);

  _anim = std::move(animation);
  _anim->Completed.Add(this, &MoveHandler::OnLegCompleted);
  _anim->Begin();
}

void MoveHandler::OnLegCompleted() {
  const auto sprite = _sprite.Live();
  if (sprite && sprite->GetMoveHandler() == this) OnCompleted(*sprite);
}

void MoveHandler::OnCompleted(NativeSprite& sprite) {
  if (const auto owner = sprite.Owner()) owner->QueueCommand(_finishCommand);
  Stop();
}

}  // namespace Quendry

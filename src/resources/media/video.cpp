/*
 * Plays a video into a texture that the sprite's image shows. Both forms of `Play` lead to
 * `BeginPlayback`, whose coroutine opens the video, seeks if asked and starts the player. From
 * then on `Update` moves the captions along and watches for the player to halt, which `ReportEnd`
 * turns into the queued command. `_finished` is cleared as soon as playing is asked for, but
 * `_awaitsEnd` is set only once the player has started, so the time spent opening is not taken for
 * the end.
 */
#include "resources/media/video.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/paths.h"
#include "engine/graphics/image_graphic.h"
#include "engine/image/texture.h"
#include "engine/video/video_player.h"
#include "frame/scanning/scan_manager.h"
#include "frame/window/window.h"
#include "resources/media/playback_preferences.h"
#include "resources/text_resource.h"
#include "resources/video_resource.h"
#include "ui/elements/sprite.h"
#include "ui/text/text.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

/// The folder of the content that holds the videos.
constexpr const char* StreamingAssetsFolder = "streaming";

constexpr int CaptionAlpha = 180;
constexpr double CaptionSidePadding = 10;
constexpr double CaptionBottomMargin = 10;
constexpr int CaptionStripZ = 10;

// An address is used as it stands; another name is looked up in the content's streaming folder.
std::string UrlOf(const VideoResource& resource) {
  const std::string& name = resource.FullPathname();
  return Resource::IsAddress(name) ? name
                                   : (Paths::Content() / StreamingAssetsFolder / name).string();
}

}  // namespace

Video::Video() = default;

Video::~Video() = default;

void Video::Init(View& view, std::string filename, const Rect& bounds, bool exitOnClick,
                 bool exitOnKeydown) {
  _exitOnClick = exitOnClick;
  _exitOnKeydown = exitOnKeydown;
  // No native size is known for a bare file name, so the texture takes the size of the bounds.
  SetUp(view, std::move(filename), Size(bounds.Width, bounds.Height), bounds);
}

void Video::Init(View& view, const Ref<VideoResource>& resource, const Rect& bounds,
                 bool exitOnClick, bool exitOnKeydown) {
  _exitOnClick = exitOnClick;
  _exitOnKeydown = exitOnKeydown;
  SetUp(view, UrlOf(*resource), Size(resource->NativeWidth(), resource->NativeHeight()), bounds);
}

void Video::SetUp(View& view, std::string url, Size pictureSize, const Rect& bounds) {
  using Scaling = Engine::VideoPlayer::Scaling;

  // Empty bounds give a texture of the view's size and no scaling. Otherwise the texture keeps the
  // picture's size, so a resource of 640 by 360 keeps that in bounds of 320 by 240.
  const bool coversView = bounds.IsEmpty();
  if (coversView) pictureSize = view.GetSize();
  const auto texture =
      std::make_shared<Engine::Texture>(ToInt(pictureSize.Width), ToInt(pictureSize.Height));
  // The player and the image share this one texture.
  _player = std::make_unique<Engine::VideoPlayer>(std::move(url), texture,
                                                  coversView ? Scaling::None : Scaling::FitInside);

  const Ref<Engine::ImageGraphic> image = CreateImage();
  image->SetTexture(texture);
  image->SetPreservesAspect(true);
  NativeSprite::Init(view, image);
  SetBounds(coversView ? Rect(pictureSize) : bounds);
  SetZ(Sprite::TopMost);
}

void Video::Play() {
  BeginPlayback(std::nullopt);
}

void Video::Play(TimeSpan position) {
  BeginPlayback(position);
}

void Video::BeginPlayback(std::optional<TimeSpan> position) {
  if (Destroyed()) return;
  // `Stop` would lose the place of a paused video. It has to come before the steps below, since it
  // sets `_finished` and leaves the quiet list.
  if (!_isPaused) Stop();
  if (IsAuditoryScanning()) GetWindow()->GetScanManager()->AddQuietDuringPlayback(this);
  _isPaused = false;
  _finished = false;
  _playRoutine = Window::RunCoroutine(PlayRoutine(position));
}

Routine Video::PrepareRoutine() {
  if (Destroyed()) co_return;
  _player->Prepare();
  // Failure and destruction end the wait too, or a video that never opens would hold its caller
  // forever.
  co_await WaitUntil([this] { return IsOk() || _player->HasFailed() || Destroyed(); });
}

Routine Video::PlayRoutine(std::optional<TimeSpan> position) {
  co_await PrepareRoutine();
  // The video may have been destroyed during the wait.
  if (Destroyed()) co_return;
  if (!IsOk()) {
    // Whoever waits for the ended command goes on even though nothing was played.
    ReportEnd();
    co_return;
  }
  if (position) _player->Seek(FrameAt(*position));
  _player->Play();
  _awaitsEnd = true;
  // Holds the sleep timer off for what remains of the video.
  Window::DelaySleepTimer(Duration() - Position());
}

void Video::Pause() {
  // Otherwise a video still being opened would start after the pause.
  _playRoutine.Stop();
  _player->Pause();
  // Without this, `Update` would report the halted player as the end.
  _awaitsEnd = false;
  _finished = true;
  _isPaused = true;
}

void Video::Resume() {
  Play();
}

void Video::Stop() {
  _playRoutine.Stop();
  _player->Stop();
  _awaitsEnd = false;
  _finished = true;
  _isPaused = false;
  LeaveQuietList();
}

void Video::ReportEnd() {
  // Cleared first, so that each playback is reported once.
  _awaitsEnd = false;
  _finished = true;
  LeaveQuietList();
  QueueOnOwner(_videoEndedCommand);
}

void Video::LeaveQuietList() {
  const Ref<Window> window = GetWindow();
  // The window may already be gone, or be without a scan manager.
  if (window && window->GetScanManager()) window->GetScanManager()->RemoveQuietDuringPlayback(this);
}

bool Video::IsOk() const {
  return _player->IsPrepared();
}

bool Video::IsVideoReadyToSeek() const {
  return _player->Frame() > 0;
}

TimeSpan Video::Position() const {
  // The frame rate is used only once the video is open. Frame 75 at 30 frames a second gives 2.5
  // seconds.
  if (!IsOk()) return {};
  return TimeSpan::FromSeconds(static_cast<double>(_player->Frame()) / _player->FrameRate());
}

void Video::SetPosition(TimeSpan position) {
  _player->Seek(IsVideoReadyToSeek() ? FrameAt(position) : 0);
}

std::int64_t Video::FrameAt(TimeSpan position) const {
  // The reverse of `Position`: 2500 ms at 30 frames a second is frame 75.
  return ToInt64(position.TotalMilliseconds() * _player->FrameRate() / 1000);
}

TimeSpan Video::Duration() const {
  if (!IsOk()) return {};
  return TimeSpan::FromSeconds(static_cast<double>(_player->FrameCount()) / _player->FrameRate());
}

void Video::SetVolume(int volume) {
  _volume = volume;
  _player->SetVolume(static_cast<double>(volume) / FullVolume);
}

void Video::AddVideoEndEvent(std::function<void()> handler) {
  _player->Ended.Add(std::move(handler));
}

void Video::SetVttContent(std::string_view content) {
  _cues = ParseWebVtt(content);
  // Makes the next `Update` search the new captions instead of keeping an old one up.
  _shownCue.reset();
}

bool Video::IsAuditoryScanning() const {
  const Ref<Window> window = GetWindow();
  return window && UsesAuditoryScanning(*window);
}

void Video::Update() {
  if (!Destroyed()) {
    UpdateCaptions();
    if (_awaitsEnd && !_player->IsPlaying()) ReportEnd();
  }
  NativeSprite::Update();
}

void Video::UpdateCaptions() {
  if (_finished || !_closedCaptioning) {
    // A pause counts as finished, so it removes the strip as well; `ShowCaption` makes a new one
    // when needed. The member is emptied before the purge.
    if (_captionStrip) std::exchange(_captionStrip, nullptr)->Purge();
    _shownCue.reset();
    return;
  }
  const TimeSpan position = Position();
  // A caption stays until its own end, even when another overlaps it. With cues at 0 to 5 and 3 to
  // 8 seconds, the second appears only after 5.
  if (_shownCue && _shownCue->IsShownAt(position)) return;

  const auto cue =
      std::ranges::find_if(_cues, [&](const VttInfo& info) { return info.IsShownAt(position); });
  if (cue != _cues.end()) {
    _shownCue = *cue;
    ShowCaption(cue->Caption);
  } else {
    _shownCue.reset();
    // Between two captions the strip is only hidden, and is used again for the next.
    if (_captionStrip) _captionStrip->SetVisible(false);
  }
}

void Video::ShowCaption(const std::string& caption) {
  if (!_captionStrip) {
    _captionStrip = Make<Text>(*Owner(), TextResource::Empty());
    _captionStrip->SetColor(Colors::White, Colors::Black.Alpha(CaptionAlpha));
    _captionStrip->SetPadding(Padding(CaptionSidePadding, 0));
  }
  _captionStrip->SetValue(Make<TextResource>(caption));
  // The text has to be set before this, because the strip's size decides its place. A strip of 200
  // by 30 on a video of 640 by 360 goes to 220, 320.
  _captionStrip->MoveWith(this, (Width() - _captionStrip->Width()) / 2,
                          Height() - _captionStrip->Height() - CaptionBottomMargin, CaptionStripZ);
  _captionStrip->SetVisible(true);
}

void Video::OnMouseDown(Point mouse, int clicks) {
  if (_exitOnClick) Stop();
  NativeSprite::OnMouseDown(mouse, clicks);
}

bool Video::HandleKeyDown(const KeyDownEvent&) {
  // A key also stops a video that was set to exit on a click. When neither is set, the key is
  // reported as not handled.
  const bool stops = _exitOnClick || _exitOnKeydown;
  if (stops) Stop();
  return stops;
}

void Video::Purge() {
  Stop();
  NativeSprite::Purge();
}

void Video::OnDestroy() {
  // The player itself is kept, so that calls which reach it after this still find it.
  Stop();
  _player->Ended.Clear();
  _videoEndedCommand = nullptr;
  _captionStrip = nullptr;
  NativeSprite::OnDestroy();
}

}  // namespace Quendry

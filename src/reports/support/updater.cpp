/*
 * Looks for a newer installer in a public storage bucket, prompts the user, then downloads and
 * opens it. FindUpdater queues a command carrying the installer's details, and Download opens the
 * prompt from such details. OK starts one coroutine that stores the file, checks it against the
 * listing and hands it to the system. Ownership of the file follows `_tempFile`: while it is set,
 * purging the dialog deletes the file, and handing the file over clears it.
 */
#include "reports/support/updater.h"

#include "base/crypto.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "engine/system/opener.h"
#include "frame/logs/error.h"
#include "frame/utils/file_path.h"
#include "frame/window/window.h"
#include "plexa/storage/s3.h"
#include "resources/languages/system_language.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"
#include "ui/widgets/progress_bar.h"
#include "users/preferences/system_preferences.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr int ExtraHeight = 40;
constexpr int ChunkSize = 256;
constexpr double BarShare = 0.75;
constexpr double BarHeight = 30;
constexpr double LabelGap = 12;
constexpr int ProgressZ = 100;
constexpr size_t Md5Digits = 32;

// The key must start with `prefix`, which FindUpdater has checked. With prefix "app/Setup" and
// suffix ".exe", the key "app/Setup1.2.3n.exe" leaves "1.2.3" to parse.
std::optional<VersionNumber> VersionInKey(std::string_view key, std::string_view prefix,
                                          std::string_view suffix) {
  key.remove_prefix(prefix.size());
  // Tested again without the prefix, because in a short key the prefix and suffix could overlap.
  if (!key.ends_with(suffix)) return std::nullopt;
  key.remove_suffix(suffix.size());
  if (key.ends_with('n')) key.remove_suffix(1);
  return VersionNumber::Parse(key);
}

// Missing tags, or none called "notes", give an empty text, for which PromptFor uses the plain
// prompt.
RoutineOf<std::string> FetchNotes(S3Object installer) {
  std::string notes;
  const auto takeNotes = [&](const S3ObjectRequest&,
                             const std::optional<std::vector<S3Tag>>& tags) {
    if (!tags) return;
    const auto tag = std::ranges::find(*tags, "notes", &S3Tag::Key);
    if (tag != tags->end()) notes = tag->Value;
  };
  co_await S3::GetObjectTagging(installer.Bucket, installer.Key, takeNotes);
  co_return notes;
}

/// The entity tag is the content's MD5 only for an object that was uploaded in one piece.
bool MatchesListing(std::string_view bytes, const S3Object& listed) {
  // Empty content is refused even if the listing also gives a size of 0.
  if (bytes.empty() || std::ssize(bytes) != listed.Size) return false;
  // The listing puts the tag in quotes; these go, and the case is made uniform for comparing with
  // the hex digest.
  const std::string tag = ToLower(Trim(listed.ETag, "\""));
  const bool isMd5 =
      tag.size() == Md5Digits && tag.find_first_not_of("0123456789abcdef") == std::string::npos;
  // A tag of another form, such as one with a part count after a hyphen, is no MD5 of the content,
  // so then the size alone decides.
  return !isMd5 || tag == Crypto::ToHex(Crypto::Md5(bytes));
}

Ref<TextResource> PromptFor(const UpdaterInfo& info) {
  if (info.Notes.empty()) return Teacher::NeedsUpdatePrompt();
  return Make<TextResource>(LanguageId::SystemLanguage,
                            Teacher::NeedsUpdatePrompt()->Text() + "\n\nWhat's new: " + info.Notes);
}

}  // namespace

bool Updater::HasAutoUpdate(const Window& window) {
  return !window.PlexaId().empty();
}

// The window and texts are held by value so that they last through the waits.
Routine Updater::FindUpdater(Ref<Window> window, std::string folder, std::string filename,
                             std::string ext, bool messageOnNoUpdate) {
  const std::string search = folder + "/" + filename;
  std::optional<S3Object> found;
  co_await S3::ListObjects(S3::PublicBucket, folder, [&](const std::optional<S3Object>& object) {
    if (!found && object && object->Key.starts_with(search) && object->Key.ends_with(ext)) {
      found = object;
    }
  });
  // Ends before the time is stored, so a search that found nothing does not count as a check.
  if (!found) co_return;

  const std::optional<VersionNumber> offered = VersionInKey(found->Key, search, ext);
  const std::optional<VersionNumber> running = VersionNumber::Parse(Window::ProgramVersion());
  // A version that cannot be parsed counts as no update. With 2.3.0 running, 2.4.0 is offered but
  // another 2.3.0 is not.
  if (offered && running && *running < *offered) {
    // The notes cost a further request, made only when there is an update to offer.
    const std::string notes = co_await FetchNotes(*found);
    const UpdaterInfo info{found->Key, *found, *offered, notes};
    window->QueueCommand(Window::Command::UpdateAvailableS3().SubCommand(info));
  } else if (messageOnNoUpdate) {
    window->QueueCommand(Window::Command::NoUpdateAvailableS3());
  }
  window->GetSystemPreferences()->SetLastUpdate(DateTime::Now().Ticks());
  window->GetSystemPreferences()->Save(true);
}

void Updater::Download(UpdaterInfo info) {
  if (const Ref<Window> window = Window::MainWindow()) Make<Updater>(*window, std::move(info));
}

void Updater::Init(Window& window, UpdaterInfo info) {
  // Stored first, since the title and prompt below are built from it.
  _info = std::move(info);
  const std::string title = Teacher::NeedsUpdateTitle()->Text() + ": " + _info.Version.ToString();
  MessageBox::Init(window, Make<TextResource>(LanguageId::SystemLanguage, title), PromptFor(_info),
                   CommandInfo::New(), CommandInfo::New(), Wording::OkCancel, ExtraHeight);
}

bool Updater::HandleCommand(const CommandInfo& command) {
  // OK is not passed to the base class, so the prompt stays up during the download; Cancel still
  // goes there.
  if (command != Ok()->Command()) return MessageBox::HandleCommand(command);
  // A repeated OK must not start a second download into the same file and stream.
  if (!_download.IsRunning()) {
    ShowProgress();
    _download = Window::RunCoroutine(Install());
  }
  return true;
}

void Updater::ShowProgress() {
  Ok()->SetActive(false);
  // Hides the prompt text, as the bar takes its place in the middle.
  SetTextColor(Colors::Transparent);
  _progress = Make<ProgressBar>(*this, ClickBounds().Width * BarShare, BarHeight);
  _progress->SetBar(Colors::Green);
  _progress->ShowText(false);
  _progress->SetValue(0);
  // The bar is placed before the label, whose position is worked out from the bar's top edge.
  PlacementUtils::PlaceCentered(*_progress, ClientBounds(), ProgressZ);

  const auto label =
      Make<Text>(*this, Make<TextResource>("Downloading…"), LookAndFeel::Fonts::Buttons::Small());
  PlacementUtils::PlaceXCentered(*label, ClientBounds(),
                                 _progress->Y() - LabelGap - label->Height(), ProgressZ);
}

Routine Updater::Install() {
  try {
    if (co_await Fetch()) {
      // Clearing `_tempFile` here keeps the later purge from deleting the installer that is being
      // opened. Opening runs as a routine of its own, because purging the dialog stops this one.
      Window::RunCoroutine(Engine::OpenWithSystem(std::exchange(_tempFile, {}).string()));
    } else {
      Error::WriteLine("Failed to download update file?? " + _info.S3.Key);
    }
  } catch (const FileError& failure) {
    Error::WriteLine("Failed to store the update file", failure);
  }
  Close();
}

RoutineOf<bool> Updater::Fetch() {
  // The file name may be a whole key with folders; only its last part is used, which keeps the
  // file directly in the data folder. A refused name returns before `_tempFile` is set, leaving
  // nothing to delete.
  const std::string name = std::filesystem::path(_info.Filename).filename();
  if (!Files::IsPlainName(name)) co_return false;
  _tempFile = Paths::Data() / name;
  Files::Write(_tempFile, "");
  _tempStream.open(_tempFile, std::ios::binary);

  // Writes into this object, so the download has to be stopped before the dialog goes away.
  const auto store = [this](const S3ObjectRequest&, std::optional<std::string_view> data,
                            int percentage) {
    if (data) _tempStream << *data;
    _percentage = percentage;
  };
  co_await S3::GetObject(_info.S3.Bucket, _info.S3.Key, store, ChunkSize);
  // Closing flushes the last bytes, which the check below needs when it reads the file back. The
  // stream does not throw on a failed write, so this comparison is what reveals an incomplete
  // file.
  _tempStream.close();
  co_return _percentage == S3::Finished&& MatchesListing(Files::Read(_tempFile), _info.S3);
}

// The order matters: stopping first means no more data arrives for the closed stream, and closing
// comes before deleting because some systems refuse to delete an open file. Calling it again is
// harmless, as `_tempFile` is then empty.
void Updater::DiscardDownload() {
  _download.Stop();
  _tempStream.close();
  if (!_tempFile.empty()) FilePath::Delete(std::exchange(_tempFile, {}));
}

void Updater::Update() {
  // The download only records its percentage; the bar picks it up here, and is touched only when
  // the value has changed.
  if (_progress && _progress->Value() != _percentage) _progress->SetValue(_percentage);
  MessageBox::Update();
}

void Updater::Purge() {
  DiscardDownload();
  MessageBox::Purge();
}

}  // namespace Quendry

#include "frame/logs/usage.h"

#include <algorithm>

#include "frame/utils/file_path.h"
#include "frame/window/window.h"
#include "resources/text_resource.h"

namespace Quendry {
namespace {

constexpr TimeSpan LongestPauseInUse = TimeSpan::FromMinutes(3);

Ref<Usage>& TheCurrent() {
  static Ref<Usage> usage;
  return usage;
}

}  // namespace

Ref<Usage> Usage::Current() {
  return TheCurrent();
}

void Usage::SetCurrent(Ref<Usage> usage) {
  TheCurrent() = std::move(usage);
}

void Usage::Notify(UsageEvent event, const std::string& user) {
  if (const Ref<Usage> current = Current()) current->HandleEvent(event, user);
}

void Usage::Init(int year, int month) {
  _month = {year, month};
  _suspendTime = DateTime::Now();
  Load();
}

void Usage::Load() {
  _document = FilePath::LoadXDocumentOrSetAside(Path());
  _canSave = static_cast<bool>(_document);
  if (!_document) _document = Xml::NewDocument();
  if (_document->document_element()) return;

  const Ref<Window> window = Window::MainWindow();
  const pugi::xml_node root = _document->append_child("Usage");
  Xml::SetAttribute(root, "Program", window ? window->ProgramTitle()->Text() : "");
  Xml::SetAttribute(root, "Year", std::to_string(Year()));
  Xml::SetAttribute(root, "Month", std::to_string(Month()));
  Xml::SetAttribute(root, "Plexa_AllUploaded", "false");
}

void Usage::SaveUsageXml() {
  if (_canSave) FilePath::SaveXDocument(Path(), _document);
}

std::vector<UsageData> Usage::GetData() const {
  std::vector<UsageData> records;
  for (const pugi::xml_node element :
       _document->document_element().children(UsageData::ElementName)) {
    if (UsageData record = UsageData::Read(element); record.Valid()) {
      records.push_back(std::move(record));
    }
  }
  return records;
}

void Usage::HandleEvent(UsageEvent event, const std::string& user) {
  const DateTime now = DateTime::Now();
  switch (event) {
    case UsageEvent::Login:
      SaveUsageData()->BeginRecord(user, now);
      break;
    case UsageEvent::Logoff:
    case UsageEvent::Quit:
      SaveUsageData()->_open.reset();
      break;
    case UsageEvent::Suspend:
      SaveUsageData()->_suspendTime = now;
      break;
    case UsageEvent::Update:
      SaveUsageData();
      break;
    case UsageEvent::Resume:
      if (_open && now - _suspendTime > LongestPauseInUse) BeginRecord(_open->data.User, now);
      break;
  }
}

Ref<Usage> Usage::BeginRecord(const std::string& user, DateTime start) {
  const OpenRecord record{UsageData::StartingAt(user, start), start.Date()};
  Ref<Usage> month = this;
  _open.reset();
  if (_month != YearMonth{start.Year(), start.Month()}) {
    month = Make<Usage>(start.Year(), start.Month());
    SetCurrent(month);
  }
  month->_open = record;
  return month;
}

Ref<Usage> Usage::SaveUsageData() {
  const Ref<Usage> self = this;
  if (!_open || !IsTracking()) return self;
  const DateTime now = DateTime::Now();

  if (now.Date() == _open->date) {
    const int stop = UsageData::GetTimestamp(now);
    if (stop <= std::max(_open->data.Start, _open->data.Stop)) return self;
    SaveOpenRecord(stop);
    if (IsUploading()) Window::RunCoroutine(PlexaUpdate(_open->data));
    return self;
  }
  if (now.Date() == _open->date.AddDays(1)) {
    SaveOpenRecord(UsageData::MinutesPerDay);
    return BeginRecord(_open->data.User, now.Date())->SaveUsageData();
  }
  // Days have passed, or the clock was set. All that is known is what was saved last.
  _open.reset();
  return self;
}

void Usage::SaveOpenRecord(int stop) {
  if (!_open->element) {
    _open->element = _document->document_element().append_child(UsageData::ElementName);
  }
  _open->data.Stop = stop;
  _open->data.Write(_open->element);
  SaveUsageXml();
}

void Usage::RemoveRecords(const std::vector<UsageData>& records) {
  pugi::xml_node root = _document->document_element();
  for (const pugi::xml_node element : Xml::Descendants(root, UsageData::ElementName)) {
    const bool isOpen = _open && _open->element == element;
    const bool isListed = std::ranges::find(records, UsageData::Read(element)) != records.end();
    if (isListed && !isOpen) root.remove_child(element);
  }
  if (root.first_child()) {
    SaveUsageXml();
  } else if (_canSave) {
    FilePath::Delete(Path());
  }
}

}  // namespace Quendry

/*
 * Drives HTTP requests through one libcurl multi handle that all transfers share. Each transfer
 * checks its request, sets up an easy handle and joins the multi handle; a refusal on the way
 * leaves it done at once, with a failure text. Polling one transfer moves them all, and a finished
 * one is found through the pointer stored in its easy handle. The write callback gathers body
 * bytes and reads the status, and TakeData empties that buffer between polls.
 */
#include "engine/net/http_transfer.h"

#include <curl/curl.h>

#include <utility>

#include "engine/net/url.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

constexpr long ConnectSeconds = 30;
constexpr long SilenceSeconds = 60;
constexpr long MaxRedirects = 8;
/// How much of a frame one poll may spend on moving data.
constexpr auto PollBudget = 3ms;

// Makes a C release function into a deleter without state, which unique_ptr calls only for a
// pointer that is not null.
template <auto Release>
struct Releaser {
  void operator()(auto* resource) const { Release(resource); }
};

/// The multi handle, which keeps connections open from one request to the next. Transfers share its
/// ownership, since one may still be under way when the program ends.
std::shared_ptr<CURLM> SharedMulti() {
  static const std::shared_ptr<CURLM> multi = [] {
    // Must run before other libcurl calls. As part of a static's initializer it runs once.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::shared_ptr<CURLM>(curl_multi_init(), curl_multi_cleanup);
  }();
  return multi;
}

// Names and values are escaped before they are joined, so the separators stay as written: a=1 and
// b=2 give "a=1&b=2".
std::string UrlEncoded(const HttpForm& form) {
  std::string body;
  for (const HttpField& field : form.Fields) {
    if (!body.empty()) body += '&';
    body += EscapeUrl(field.Name) + '=' + EscapeUrl(field.Value);
  }
  return body;
}

// Returns the reason for refusing a request, or an empty string, before libcurl sees any of it.
std::string Objection(const HttpRequest& request) {
  if (!IsWebUrl(request.Url)) return "Not an http or https address";
  if (request.Form && !IsPrivateUrl(request.Url)) return "Forms are posted over https only";
  for (const HttpField& header : request.Headers) {
    // Headers are separated by line breaks, so one inside a value would turn the rest of it into
    // another header.
    if ((header.Name + header.Value).find_first_of("\r\n") != std::string::npos) {
      return "A header holds a line break";
    }
  }
  return "";
}

}  // namespace

class HttpTransfer::Handle {
 public:
  // The members below are initialized before this body runs, so Start finds its easy handle ready.
  // Any failure sets Done, and Poll then never touches the multi handle.
  explicit Handle(const HttpRequest& request) : Failure(Objection(request)) {
    if (Failure.empty() && !Start(request)) Failure = "The request could not be started";
    Done = !Failure.empty();
  }

  // The easy handle has to leave the multi handle before it is cleaned up, which happens when the
  // members are destroyed after this body.
  ~Handle() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

  void Perform() {
    int running = 0;
    curl_multi_perform(_multi.get(), &running);
    int queued = 0;
    // Messages can concern any transfer on the multi handle, and each is read only once, so the
    // result is passed to the transfer it belongs to, not just to this one.
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &queued)) {
      Handle* ended = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &ended);
      ended->End(message->data.result);
    }
  }

  /// Whether a socket of any transfer became ready within the time.
  bool WaitForSocket(std::chrono::milliseconds time) {
    int ready = 0;
    curl_multi_poll(_multi.get(), nullptr, 0, static_cast<int>(time.count()), &ready);
    return ready > 0;
  }

  // Empty while the transfer is under way and after a whole reply, whatever its status.
  std::string Failure;
  bool Done = false;
  int Status = 0;
  std::optional<int64_t> ContentLength;
  // Body bytes that have arrived and have not been taken yet.
  std::string Data;

 private:
  bool Start(const HttpRequest& request) {
    if (!_multi || !_easy) return false;
    SetAddress(request);
    SetLimits();
    SetHeaders(request.Headers);
    if (request.Form) SetForm(*request.Form);
    // libcurl keeps this address, so the object must not move. HttpTransfer holds it through a
    // unique_ptr for that reason.
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Handle::OnData);
    // A single check covers every option, since Set and AddPart note a refusal in the flag and
    // carry on.
    return _optionsTaken && curl_multi_add_handle(_multi.get(), _easy.get()) == CURLM_OK;
  }

  void SetAddress(const HttpRequest& request) {
    Set(CURLOPT_URL, request.Url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    // A redirected form may go only to https, even when it was first posted to this machine over
    // plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, request.Form ? "https" : "http,https");
    // A post that a redirect turned into a GET would seem to succeed without having been made.
    Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    // An empty proxy name turns off proxies, including one named by the environment, so a local
    // address is reached directly.
    if (IsLoopbackUrl(request.Url)) Set(CURLOPT_PROXY, "");
  }

  void SetLimits() {
    Set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    // Together with the next option this ends a transfer that stays below 1 byte per second for 60
    // s. A slow but moving download has no overall time limit.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
    // Without this, cancelling waits for a name look-up that may take many seconds.
    Set(CURLOPT_QUICK_EXIT, 1L);
  }

  void SetHeaders(const std::vector<HttpField>& headers) {
    // A header name with nothing after the colon removes the header that libcurl would add itself.
    // Without it, a large post could first wait for the server's go-ahead.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    // libcurl does not copy the list, so it must live as long as the easy handle uses it.
    // Appending leaves the head where it is, so the pointer held here still covers the whole list.
    _headers.reset(list);
    for (const HttpField& header : headers) {
      curl_slist_append(list, (header.Name + ": " + header.Value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, list);
    Set(CURLOPT_USERAGENT, "Veskora");
  }

  void SetForm(const HttpForm& form) {
    if (!form.File) {
      // The encoded string is gone after this statement, so the option that makes libcurl copy it
      // is needed.
      Set(CURLOPT_COPYPOSTFIELDS, UrlEncoded(form).c_str());
      return;
    }
    _parts.reset(curl_mime_init(_easy.get()));
    for (const HttpField& field : form.Fields) AddPart(field.Name, field.Value);
    curl_mimepart* file = AddPart(form.File->Name, form.File->Bytes);
    // The file name marks the part as a file rather than a plain field. A part named "photo" is
    // sent as "photo.dat".
    curl_mime_filename(file, (form.File->Name + ".dat").c_str());
    curl_mime_type(file, "application/octet-stream");
    Set(CURLOPT_MIMEPOST, _parts.get());
  }

  curl_mimepart* AddPart(const std::string& name, const std::string& bytes) {
    curl_mimepart* part = curl_mime_addpart(_parts.get());
    curl_mime_name(part, name.c_str());
    // The explicit length lets the bytes contain zeros. libcurl copies them, so the request may be
    // cleared afterwards.
    if (curl_mime_data(part, bytes.data(), bytes.size()) != CURLE_OK) _optionsTaken = false;
    return part;
  }

  void Set(CURLoption option, auto value) {
    if (curl_easy_setopt(_easy.get(), option, value) != CURLE_OK) _optionsTaken = false;
  }

  // libcurl passes an element size of 1, so the third argument is the number of bytes. Returning
  // any other number would abort the transfer. An exception must not pass through C code, hence
  // noexcept.
  static size_t OnData(char* data, size_t, size_t size, void* self) noexcept {
    Handle& handle = *static_cast<Handle*>(self);
    // Read before the bytes are stored, so whoever takes them already knows the status that
    // decides where they go.
    handle.ReadReplyHead();
    handle.Data.append(data, size);
    return size;
  }

  void End(CURLcode result) {
    // A reply without a body never reaches OnData, so its status is read here.
    ReadReplyHead();
    if (result != CURLE_OK) Failure = curl_easy_strerror(result);
    Done = true;
  }

  void ReadReplyHead() {
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    Status = static_cast<int>(status);
    curl_off_t length = -1;
    curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl reports -1 for an unknown length, which leaves the optional unset; an announced 0 is
    // kept.
    if (length >= 0) ContentLength = length;
  }

  // The easy handle refers to the members above it, and so is released first.
  std::shared_ptr<CURLM> _multi = SharedMulti();
  std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> _headers;
  std::unique_ptr<curl_mime, Releaser<curl_mime_free>> _parts;
  std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> _easy{curl_easy_init()};
  bool _optionsTaken = true;
};

HttpTransfer::HttpTransfer(const HttpRequest& request)
    : _handle(std::make_unique<Handle>(request)) {}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Poll(std::chrono::milliseconds patience) {
  // With a patience of 20 ms the loop stops starting new rounds after 23 ms; with none, after 3
  // ms.
  const auto deadline = std::chrono::steady_clock::now() + PollBudget + patience;
  while (!_handle->Done) {
    _handle->Perform();
    if (_handle->Done || std::chrono::steady_clock::now() >= deadline) return;
    // Waits only while there is nothing to hand over. Once data is there, it merely asks whether
    // more is ready, and returns if not.
    if (!_handle->WaitForSocket(_handle->Data.empty() ? patience : 0ms)) return;
  }
}

bool HttpTransfer::Done() const {
  return _handle->Done;
}

int HttpTransfer::Status() const {
  return _handle->Status;
}

std::optional<int64_t> HttpTransfer::ContentLength() const {
  return _handle->ContentLength;
}

std::string HttpTransfer::TakeData() {
  // Leaves the buffer empty for certain, which a plain move would not promise, so no byte is
  // handed out twice.
  return std::exchange(_handle->Data, {});
}

const std::string& HttpTransfer::Failure() const {
  return _handle->Failure;
}

}  // namespace Engine

/*
 * Runs an HTTP or HTTPS server on the loopback address, inside the test's own process. A request
 * is recorded, matched against the test's orders, delayed or held if asked, and then answered by
 * the scripts or by the order. Server threads and the test share the tables, orders and requests,
 * so both sides take the listener's mutex. Waiting handlers let go of it, which lets a test
 * inspect or release a request in flight.
 */
#include "support/plexa/plexa_server.h"

#include <httplib.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "support/plexa/server_scripts.h"

namespace Testing {
namespace {

using nlohmann::json;

constexpr char Loopback[] = "127.0.0.1";
constexpr char PlainText[] = "text/plain";

/// A deviation from the normal answer, ordered by a test: a fault, or else a canned reply.
struct Order {
  // Empty matches any function.
  std::string Function;
  // Answers still to give. At 0 the order is spent.
  int Times = 1;
  // Matching requests to let pass before the first answer.
  int Skip = 0;
  std::optional<ServerFault> Fault = {};
  // The target address when the status is a redirect.
  std::string Body = {};
  int Status = 200;
};

// Keeps the order of the fields and any duplicates: "a=1&b&c=x+y" gives a = "1", b = "" and c = "x
// y".
ServerRequest::Pairs ParseForm(const std::string& text) {
  ServerRequest::Pairs fields;
  std::istringstream pairs(text);
  for (std::string pair; std::getline(pairs, pair, '&');) {
    // Without an equals sign `find` gives npos, which is capped to the length so that the whole
    // pair is the name. The first sign splits, so "k=a=b" has the value "a=b".
    const size_t equals = std::min(pair.find('='), pair.size());
    const std::string value = equals < pair.size() ? pair.substr(equals + 1) : "";
    fields.emplace_back(httplib::detail::decode_url(pair.substr(0, equals), true),
                        httplib::detail::decode_url(value, true));
  }
  return fields;
}

// httplib's own form reading loses the order of the fields and refuses long forms.
ServerRequest::Pairs ReadForm(const httplib::Request& request, const httplib::ContentReader& read) {
  ServerRequest::Pairs fields;
  if (request.is_multipart_form_data()) {
    read(
        [&](const httplib::MultipartFormData& part) {
          fields.emplace_back(part.name, "");
          return true;
        },
        [&](const char* data, size_t size) {
          // A part's content may come in several pieces, so each is appended to the field that its
          // header began.
          fields.back().second.append(data, size);
          return true;
        });
    return fields;
  }
  std::string body;
  read([&](const char* data, size_t size) {
    body.append(data, size);
    return true;
  });
  return ParseForm(body);
}

void SendByteByByte(std::string body, httplib::Response& response) {
  if (body.ends_with('\n')) body.pop_back();
  // The provider runs after this function has returned, so it keeps its own copy of the body.
  // `sent` counts the bytes already delivered and so is the index of the next one.
  response.set_chunked_content_provider(PlainText, [body](size_t sent, httplib::DataSink& sink) {
    if (sent == body.size()) {
      sink.done();
      return true;
    }
    // At 200 microseconds a byte, a body of 1000 bytes takes at least 0.2 seconds.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    return sink.write(&body[sent], 1);
  });
}

std::unique_ptr<httplib::Server> MakeHttpServer(const PlexaServer::Options& options) {
  if (options.CertificateFile.empty()) return std::make_unique<httplib::Server>();
  return std::make_unique<httplib::SSLServer>(options.CertificateFile.c_str(),
                                              options.KeyFile.c_str());
}

}  // namespace

/// The HTTP side of the server, and the state that its threads share with the test under `Mutex`.
class PlexaServer::Listener {
 public:
  // The order matters: routes are set before the loop starts, and the address needs the port that
  // Bind found. The prefix is written before the thread exists and so needs no lock.
  explicit Listener(const Options& options) : _http(MakeHttpServer(options)) {
    // Writing to a connection that the client has closed would otherwise end the whole test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    Route();
    const int port = Bind(options.Port);
    Address = (options.CertificateFile.empty() ? "http://" : "https://") + std::string(Loopback) +
              ":" + std::to_string(port);
    Scripts.Buckets.DownloadPrefix = Address + std::string(DownloadPath);

    _thread = std::thread([this] { _http->listen_after_bind(); });
    // httplib ignores a stop that comes before its loop runs.
    while (!_http->is_running()) std::this_thread::yield();
  }

  ~Listener() {
    {
      const std::lock_guard lock(Mutex);
      // Set under the mutex, so that a handler between its test and its wait cannot miss the
      // wake-up. The mutex is let go before the join, because woken handlers need it to finish.
      _stopping = true;
    }
    Changed.notify_all();
    _http->stop();
    _thread.join();
  }

  std::string Address;
  std::mutex Mutex;
  // Signals a change of `Held` or `_stopping`, the two things handlers wait on.
  std::condition_variable Changed;
  ServerScripts Scripts;
  std::vector<ServerRequest> Requests;
  std::vector<Order> Orders;
  std::chrono::milliseconds Delay{0};
  bool Held = false;

 private:
  void Route() {
    // One request per connection, so the client has to connect anew for the next.
    _http->set_keep_alive_max_count(1);
    // Sends small writes at once instead of gathering them, which the byte-by-byte answer depends
    // on.
    _http->set_tcp_nodelay(true);
    _http->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Answer(request, {request.params.begin(), request.params.end()}, response);
    });
    // The overload with a content reader leaves the body unread, so that ReadForm can take it.
    _http->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& read) {
      Answer(request, ReadForm(request, read), response);
    });
  }

  // Port 0 takes any free port. Another number must be free itself, or the constructor throws.
  int Bind(int port) {
    // httplib's default lets servers share a port, and tests run side by side.
    _http->set_socket_options([](socket_t) {});
    if (port == 0) {
      port = _http->bind_to_any_port(Loopback);
    } else if (!_http->bind_to_port(Loopback, port)) {
      port = -1;
    }
    if (port < 0) throw std::runtime_error("The stand-in server cannot open its port");
    return port;
  }

  void Answer(const httplib::Request& http, ServerRequest::Pairs fields,
              httplib::Response& response) {
    const ServerRequest request{
        http.path, std::move(fields), {http.headers.begin(), http.headers.end()}, http.target};
    std::unique_lock lock(Mutex);
    // Recorded before any waiting, so a test can see a request that is still held.
    Requests.push_back(request);
    // Taken before the waits, so a later Behave does not change the answer to this request.
    const std::optional<Order> order = TakeOrder(request.Function());
    // Both waits release the mutex and end early when the server stops. The delay runs out first
    // and the hold is looked at after it, so a request still in its delay is caught by a new hold.
    Changed.wait_for(lock, std::chrono::milliseconds(Delay), [this] { return _stopping; });
    Changed.wait(lock, [this] { return !Held || _stopping; });

    if (!order) {
      // Runs under the mutex, so scripts never work on the tables at the same time. No answer from
      // them becomes a 404.
      const std::optional<std::string> body = Scripts.Answer(request);
      response.status = body ? 200 : 404;
      response.set_content(body.value_or("Not found"), PlainText);
    } else if (order->Fault) {
      Misbehave(*order->Fault, request, response);
    } else if (order->Status / 100 == 3) {
      response.set_redirect(order->Body, order->Status);
    } else {
      response.status = order->Status;
      response.set_content(order->Body, PlainText);
    }
  }

  // The caller holds the mutex. The oldest matching order wins. With Skip 1 and Times 2, the first
  // request passes, the next two get the order and the fourth passes again. Spent orders stay in
  // the list until Behave clears it.
  std::optional<Order> TakeOrder(const std::string& function) {
    for (Order& order : Orders) {
      if (order.Times == 0 || (!order.Function.empty() && order.Function != function)) continue;
      if (order.Skip > 0) {
        --order.Skip;
        // A skipped request can still be taken by a later order in the list.
        continue;
      }
      --order.Times;
      return order;
    }
    return std::nullopt;
  }

  void Misbehave(ServerFault fault, const ServerRequest& request, httplib::Response& response) {
    switch (fault) {
      case ServerFault::Status500:
        response.status = 500;
        response.set_content("{\"message\":\"out of order\"}\n", PlainText);
        break;
      case ServerFault::ExceptionLine:
        response.set_content("Exception: refused", PlainText);
        break;
      case ServerFault::HtmlPage:
        response.set_content("<!doctype html>\n<html>\n<p>Back soon</p>\n</html>\n", "text/html");
        break;
      case ServerFault::CutConnection:
        // Promises 100 bytes and fails before the first, so the client gets headers and then a
        // broken connection.
        response.set_content_provider(100, PlainText,
                                      [](size_t, size_t, httplib::DataSink&) { return false; });
        break;
      case ServerFault::Stall:
        SendHalf(Scripts.Answer(request).value_or(""), response);
        break;
      case ServerFault::ByteByByte:
        SendByteByByte(Scripts.Answer(request).value_or(""), response);
        break;
    }
  }

  // Announces the full length but sends half, rounded down, and then keeps the connection open
  // until the server stops. The client has to give up by itself. The provider runs after Answer
  // has returned and let go of the mutex, so locking it here does not block on itself.
  void SendHalf(const std::string& body, httplib::Response& response) {
    response.set_content_provider(body.size(), PlainText,
                                  [this, body](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(body.data(), body.size() / 2);
                                    std::unique_lock lock(Mutex);
                                    Changed.wait(lock, [this] { return _stopping; });
                                    return false;
                                  });
  }

  std::unique_ptr<httplib::Server> _http;
  std::thread _thread;
  // Guarded by `Mutex`. Once true, no wait holds a handler back.
  bool _stopping = false;
};

PlexaServer::PlexaServer() : PlexaServer(Options()) {}

PlexaServer::PlexaServer(const Options& options) : _listener(std::make_unique<Listener>(options)) {}

// Defined here, where Listener is a complete type, as the unique_ptr needs.
PlexaServer::~PlexaServer() = default;

// Needs no lock, since the address does not change after construction.
const std::string& PlexaServer::Address() const {
  return _listener->Address;
}

std::string PlexaServer::AddTeacher(const std::string& username, const std::string& password,
                                    const std::string& email) {
  const json row = {{"username", username}, {"password", password}, {"email", email}};
  // The id is read from the row that Insert gives back, and `at` throws if it is not there.
  return AddRow("users", row).at("user_id");
}

std::string PlexaServer::AddStudent(const std::string& teacherId, const std::string& username,
                                    const std::string& password) {
  // The teacher's id links the student to its teacher under "plexa_id".
  const json row = {{"plexa_id", teacherId}, {"username", username}, {"home_password", password}};
  return AddRow("students", row).at("student_id");
}

json PlexaServer::AddRow(const std::string& table, const json& row) {
  const std::lock_guard lock(_listener->Mutex);
  return _listener->Scripts.Tables.Insert(table, row);
}

// Gives a copy made under the lock, so the result does not follow later changes.
json PlexaServer::Rows(const std::string& table) const {
  const std::lock_guard lock(_listener->Mutex);
  return _listener->Scripts.Tables.Rows(table);
}

// Replaces the whole table, so rows that are not passed in are lost.
void PlexaServer::SetRows(const std::string& table, const json& rows) {
  const std::lock_guard lock(_listener->Mutex);
  _listener->Scripts.Tables.Rows(table).assign(rows.begin(), rows.end());
}

void PlexaServer::SetNow(const std::string& now) {
  const std::lock_guard lock(_listener->Mutex);
  _listener->Scripts.Tables.SetNow(now);
}

void PlexaServer::PutObject(const std::string& bucket, const std::string& key,
                            const std::string& bytes, const ServerRequest::Pairs& tags) {
  ServerBuckets::StoredObject object{bytes};
  for (const auto& [name, value] : tags) object.Tags.push_back({{"Key", name}, {"Value", value}});
  const std::lock_guard lock(_listener->Mutex);
  // Bucket and key are joined, "b" and "x/y" to "b/x/y", and an object already stored there is
  // replaced. GetObject joins them in the same way.
  _listener->Scripts.Buckets.Objects[bucket + "/" + key] = std::move(object);
}

std::optional<std::string> PlexaServer::GetObject(const std::string& bucket,
                                                  const std::string& key) const {
  const std::lock_guard lock(_listener->Mutex);
  const auto& objects = _listener->Scripts.Buckets.Objects;
  const auto found = objects.find(bucket + "/" + key);
  return found == objects.end() ? std::nullopt : std::optional(found->second.Bytes);
}

// A copy, because server threads may append while the test reads.
std::vector<ServerRequest> PlexaServer::Requests() const {
  const std::lock_guard lock(_listener->Mutex);
  return _listener->Requests;
}

std::vector<std::string> PlexaServer::Functions() const {
  const std::lock_guard lock(_listener->Mutex);
  std::vector<std::string> functions;
  for (const ServerRequest& request : _listener->Requests) functions.push_back(request.Function());
  return functions;
}

void PlexaServer::ClearRequests() {
  const std::lock_guard lock(_listener->Mutex);
  _listener->Requests.clear();
}

// Orders add up: a new one queues behind those already given for the same function.
void PlexaServer::Misbehave(const std::string& function, ServerFault fault, int times, int skip) {
  const std::lock_guard lock(_listener->Mutex);
  _listener->Orders.push_back({.Function = function, .Times = times, .Skip = skip, .Fault = fault});
}

void PlexaServer::Reply(const std::string& function, const std::string& body, int times,
                        int status) {
  const std::lock_guard lock(_listener->Mutex);
  _listener->Orders.push_back(
      {.Function = function, .Times = times, .Body = body, .Status = status});
}

// Drops orders and the delay, but does not end a hold. Release does that.
void PlexaServer::Behave() {
  const std::lock_guard lock(_listener->Mutex);
  _listener->Orders.clear();
  _listener->Delay = {};
}

// Counts for requests that arrive from now on. One that is already waiting keeps its old delay.
void PlexaServer::SetDelay(std::chrono::milliseconds delay) {
  const std::lock_guard lock(_listener->Mutex);
  _listener->Delay = delay;
}

void PlexaServer::Hold() {
  const std::lock_guard lock(_listener->Mutex);
  _listener->Held = true;
}

void PlexaServer::Release() {
  const std::lock_guard lock(_listener->Mutex);
  _listener->Held = false;
  // Wakes all waiting handlers. Without it they would sleep on, though nothing holds them any
  // more.
  _listener->Changed.notify_all();
}

void PlexaServer::SetSessionExpiry(const std::string& expires) {
  const std::lock_guard lock(_listener->Mutex);
  _listener->Scripts.SessionExpiry = expires;
}

void PlexaServer::DropSessions() {
  const std::lock_guard lock(_listener->Mutex);
  _listener->Scripts.DropSessions();
}

}  // namespace Testing

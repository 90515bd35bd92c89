#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct HttpField {
  std::string Name;
  std::string Value;
};

/// Bytes sent as a file, after the form's fields.
struct HttpFilePart {
  std::string Name;
  std::string Bytes;
};

/// A form to post. Its fields travel in order: URL-encoded, or as a multipart form with a file.
struct HttpForm {
  std::vector<HttpField> Fields = {};
  std::optional<HttpFilePart> File = {};

  void Add(std::string name, std::string value) {
    Fields.push_back({std::move(name), std::move(value)});
  }
};

/// What to ask of an http or https address: a POST when there is a form, and otherwise a GET.
///
/// Forms carry passwords and students' data, so they go over plain http only to this machine.
struct HttpRequest {
  std::string Url;
  std::optional<HttpForm> Form = {};
  std::vector<HttpField> Headers = {};
};

enum class HttpOutcome {
  Success,
  /// The server answered with a status other than 2xx.
  HttpError,
  /// No whole reply arrived: a bad address or certificate, no connection, or one that was cut or
  /// stayed silent.
  NetworkError,
};

struct HttpResponse {
  HttpOutcome Outcome = HttpOutcome::NetworkError;
  /// 0 when no status line arrived.
  int Status = 0;
  /// What arrived of the reply and was not handed to a receiver.
  std::string Body = {};
  /// Says why the request failed. It never holds the address's query or the form.
  std::string Error = {};

  bool Succeeded() const { return Outcome == HttpOutcome::Success; }
};

}  // namespace Engine

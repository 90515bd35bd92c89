#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Whether the text is a well-formed http or https address.
bool IsWebUrl(const std::string& url);

/// Whether the text is an http or https address of this machine.
bool IsLoopbackUrl(const std::string& url);

/// Whether what is sent to the address is safe from eavesdroppers: https, or this machine.
bool IsPrivateUrl(const std::string& url);

/// Percent-encodes every byte other than letters, digits and "-._~". A blank becomes "%20".
std::string EscapeUrl(std::string_view text);

}  // namespace Engine

#pragma once
// Web addresses the program may talk to: https anywhere, plain http only to this
// machine (a local test server).
#include <cstddef>
#include <string>
#include <string_view>

namespace tov {

inline constexpr size_t kMaxAddressBytes = 2000;

struct WebAddress {
  std::string Scheme;  // lower case: "https" or "http"
  std::string Host;    // as written, IPv6 without brackets
  std::string Port;    // "" when none is given
  std::string Path;    // "/" at least
  bool HasUser = false;
  bool HasQuery = false;
  bool HasFragment = false;
};

// True for "localhost", 127.0.0.1 (any 127.x.y.z) and ::1.
bool IsLoopbackHost(std::string_view host);

// Splits an absolute address of the scheme https or http. Throws HttpError
// (BadAddress) when the text is no such address, holds characters outside
// printable ASCII, is longer than kMaxAddressBytes, or is plain http to another
// machine; the message echoes the address only when it is printable ASCII.
// A "?" or "#" with nothing after it still counts as a query or a fragment.
WebAddress ParseWebAddress(std::string_view url);

}  // namespace tov

#pragma once
#include <cstddef>
#include <string>

struct sockaddr;

namespace qrxsim {

// The simulator serves this machine only: it listens on loopback addresses
// and answers requests from loopback sources, whatever its access lines say.
//
//   if (!Loopback::IsLoopback(from, fromLength)) refuse();
namespace Loopback {

// "127.0.0.0/8, ::1": what the two checks accept, for messages.
inline constexpr const char* kAccepted = "127.0.0.0/8, ::1";

// True for an IPv4 address in 127.0.0.0/8 and for the IPv6 address ::1;
// false for any other address, an unknown family or a `length` too short for
// its family.
bool IsLoopback(const sockaddr* address, std::size_t length);

// The same for a numeric address text ("127.0.0.1", "::1"); false for text
// that is no numeric address.
bool IsLoopbackText(const std::string& text, bool ipv6);

} // namespace Loopback
} // namespace qrxsim

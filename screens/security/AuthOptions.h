#pragma once
#include <cstdint>

class NxOptionList;

// The authentication screens' shared values: method types of the login and
// enable lists, and the protocols of servers and group members.
namespace AuthMethod {
enum : int32_t {
    Tacacs = 1,
    Xtacacs = 2,
    TacacsPlus = 3,
    Radius = 4,
    ServerGroup = 5,
    Local = 6,
    LocalEnable = 7,
    None = 8,
    Other = 9
};
}

// tacacs(1) ... server-group(5), local(6), none(8), other(9).
extern const NxOptionList LoginMethodOptions;
// The same with local-enable(7) in place of local(6).
extern const NxOptionList EnableMethodOptions;
// A server's protocol: tacacs(1), xtacacs(2), tacacs-plus(3), radius(4).
extern const NxOptionList ServerProtocolOptions;
// A group member's protocol: the four, then none(5) for an empty slot, other(6).
extern const NxOptionList MemberProtocolOptions;

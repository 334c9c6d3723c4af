#pragma once
#include "snmp/SnmpStack.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// What a request sends to. The three value classes own their texts and are
// copied by value; each request copies SessionDefaults when it is created.
struct NxSNMPDevice {
    QString address = QStringLiteral("127.0.0.1");
    uint16_t port = 161;
};

struct NxSNMPScope {
    QString contextEngineId;
    QString contextName;
};

struct NxSNMPSecurity {
    uint8_t version = 0; // 0 = v1, 1 = v2c, 3 = v3; any other value is sent as a community version
    QString readCommunity = QStringLiteral("fennel");
    QString writeCommunity = QStringLiteral("harbour");
    int32_t securityModel = 1;
    int32_t securityLevel = 1; // 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv
    QString securityName;
    QString authPassPhrase;
    QString privPassPhrase;
    int32_t authProtocol = 1; // 1 none, 2 HMAC-MD5, 3 HMAC-SHA (further numbers: SHA-2)
    int32_t privProtocol = 1; // 1 none, 2 DES, 4 AES-128, 5 AES-192, 6 AES-256
};

struct NxSessionDefaults {
    NxSNMPDevice device;
    NxSNMPScope scope;
    NxSNMPSecurity security;
    int32_t timeout = 100; // hundredths of a second
};

// The library-wide defaults, filled with the built-in values when the global
// session is created and then overwritten by start-up only.
NxSessionDefaults& SessionDefaults();

// Creates the one session of the program, keeps the SNMPv3 boot counter in
// `bootCounterDirectory` ("" = working directory), fills SessionDefaults with
// the built-in values and starts the event pump. Throws NxException (-506,
// -507, -508) when it cannot finish. Calling it again is a no-op.
void CreateGlobalSession(const QString& bootCounterDirectory);

// The local SNMPv3 engine ID (the 21 characters as octets) and the name of the
// file that keeps its boots.
inline constexpr char kLocalEngineId[] = "NxSNMP_PP_Application";

// The target a request sends to, from its own copies of the settings. The
// address text (IPv4 address or DNS name) is resolved here; a name is looked
// up (waiting at most 3 s) unless it was resolved in the last minute, and
// one that did not resolve is refused at once for 30 s. An address that is
// not valid or does not resolve throws NxException -509 "Invalid IP Address
// or DNS name!" (for a name, with LibraryMessages entry 31 added: not
// resolved, asked again after 30 seconds). Version 3 makes a user-based
// target, every other version a community target.
NxTarget BuildTarget(const NxSNMPDevice& device, const NxSNMPScope& scope, const NxSNMPSecurity& security,
                     int32_t timeout, int32_t retries);

// Whether BuildTarget answers `address` without waiting: a numeric address,
// a text that is no valid name, or a name looked up a moment ago.
bool AgentAddressReady(const QString& address);
// Looks a name up in a helper thread; `done` runs later on the UI thread
// once BuildTarget answers it without waiting (resolved, not resolved, or
// not in time). UI thread only.
void ResolveAgentInBackground(const QString& address, std::function<void()> done);
// Forget what the look-ups learned (tests).
void ForgetResolvedNames();
// Replace the system's name look-up, e.g. by one whose name server does not
// answer (tests; runs in helper threads; an empty function restores it).
using NameLookUp = std::function<std::optional<QString>(const QString& name)>;
void ReplaceNameLookUp(NameLookUp lookUp);

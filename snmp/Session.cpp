#include "snmp/Session.h"

#include "snmp/BootCounter.h"
#include "snmp/EventProcessor.h"
#include "snmp/Log.h"
#include "snmp/Messages.h"

#include <QElapsedTimer>
#include <QHash>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

namespace {

// A name that takes longer than this to resolve counts as not resolving:
// the operator waits for this at most per send.
constexpr int kResolveTimeoutMs = 3000;
// A name once resolved is used again for a while without asking again.
constexpr qint64 kResolveCacheMs = 60 * 1000;

struct Resolved {
    QString address;
    bool ipv6 = false;
};

bool IsDottedNumbers(const QString& text) {
    for (QChar c : text)
        if (!(c.isDigit() || c == QLatin1Char('.')))
            return false;
    return true;
}

// A host name as DNS allows it (letters, digits, "-", "_" and dots, labels of
// 1..63 characters not starting or ending in "-", 253 in all).
bool IsHostName(const QString& text) {
    QString name = text;
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (name.isEmpty() || name.size() > 253)
        return false;
    for (const QString& label : name.split(QLatin1Char('.'))) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-')) ||
            label.endsWith(QLatin1Char('-')))
            return false;
        for (QChar c : label)
            if (!(c.unicode() < 128 &&
                  (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))))
                return false;
    }
    return true;
}

// Names under ".invalid" never resolve (RFC 6761): answer at once, without
// asking any name server.
bool IsReservedInvalid(const QString& text) {
    QString name = text.toLower();
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name == QLatin1String("invalid") || name.endsWith(QLatin1String(".invalid"));
}

std::optional<Resolved> NumericAddress(const QString& text) {
    const QByteArray latin = text.toLatin1();
    in_addr a4{};
    if (inet_pton(AF_INET, latin.constData(), &a4) == 1)
        return Resolved{text, false};
    QString inner = text;
    if (inner.startsWith(QLatin1Char('[')) && inner.endsWith(QLatin1Char(']')))
        inner = inner.mid(1, inner.size() - 2);
    in6_addr a6{};
    if (inner.contains(QLatin1Char(':')) && inet_pton(AF_INET6, inner.toLatin1().constData(), &a6) == 1) {
        char canon[INET6_ADDRSTRLEN] = {};
        inet_ntop(AF_INET6, &a6, canon, sizeof canon);
        return Resolved{QString::fromLatin1(canon), true};
    }
    return std::nullopt;
}

// Resolves a host name to an IPv4 address (the agent's address family), in
// a helper thread so that a slow name server cannot hold the program longer
// than kResolveTimeoutMs.
std::optional<Resolved> ResolveName(const QString& name) {
    struct Shared {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
        std::optional<Resolved> result;
    };
    auto shared = std::make_shared<Shared>();
    const QByteArray host = name.toLatin1();
    std::thread([shared, host] {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* list = nullptr;
        std::optional<Resolved> r;
        if (getaddrinfo(host.constData(), nullptr, &hints, &list) == 0 && list) {
            char text[INET_ADDRSTRLEN] = {};
            const auto* in = reinterpret_cast<const sockaddr_in*>(list->ai_addr);
            if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text))
                r = Resolved{QString::fromLatin1(text), false};
        }
        if (list)
            freeaddrinfo(list);
        std::lock_guard<std::mutex> lock(shared->m);
        shared->result = r;
        shared->done = true;
        shared->cv.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(shared->m);
    if (!shared->cv.wait_for(lock, std::chrono::milliseconds(kResolveTimeoutMs),
                             [&] { return shared->done; })) {
        qCDebug(lcSnmp) << "name resolution timed out for" << name;
        return std::nullopt;
    }
    return shared->result;
}

std::optional<Resolved> ResolveAgent(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    if (auto numeric = NumericAddress(text))
        return numeric;
    // "10.1.1.300" is a bad address, not a name to look up.
    if (IsDottedNumbers(text) || !IsHostName(text) || IsReservedInvalid(text))
        return std::nullopt;

    struct CacheEntry {
        Resolved resolved;
        QElapsedTimer age;
    };
    static QHash<QString, CacheEntry> cache;
    const QString key = text.toLower();
    auto it = cache.find(key);
    if (it != cache.end() && it->age.elapsed() < kResolveCacheMs)
        return it->resolved;
    auto r = ResolveName(text);
    if (r) {
        CacheEntry e{*r, {}};
        e.age.start();
        cache.insert(key, e);
    } else {
        cache.remove(key);
    }
    return r;
}

} // namespace

NxSessionDefaults& SessionDefaults() {
    static NxSessionDefaults defaults;
    return defaults;
}

void CreateGlobalSession(const QString& bootCounterDirectory) {
    if (SnmpStack::Instance())
        return;
    // 1. The stack's session on a free local port.
    SnmpStack& stack = SnmpStack::Create();
    // 2.-4. The boot counter: read, add one, store.
    const QByteArray engineId(kLocalEngineId);
    uint32_t boots = 0;
    try {
        boots = UpdateBootCounter(BootCounterPath(bootCounterDirectory), engineId);
    } catch (...) {
        SnmpStack::Shutdown(); // a later attempt starts from scratch
        throw;
    }
    // 5. SNMPv3 message processing with our engine ID and boots.
    stack.SetLocalEngine(engineId, boots);
    qCDebug(lcSnmp) << "global session created, engine boots" << boots;
    // 6. Built-in defaults.
    SessionDefaults() = NxSessionDefaults{};
    // 7. The event pump.
    SnmpEventProcessor::Instance().Start();
}

NxTarget BuildTarget(const NxSNMPDevice& device, const NxSNMPScope& scope, const NxSNMPSecurity& security,
                     int32_t timeout, int32_t retries) {
    const auto resolved = ResolveAgent(device.address);
    if (!resolved) {
        qCDebug(lcSnmp) << "invalid agent address" << device.address;
        ThrowLibraryError(LibInvalidAddress);
    }
    NxTarget t;
    t.address = resolved->address;
    t.ipv6 = resolved->ipv6;
    t.port = device.port;
    t.version = security.version;
    t.retries = retries;
    t.timeout = timeout;
    t.contextName = scope.contextName;
    t.contextEngineId = scope.contextEngineId;
    if (security.version == 3) {
        t.userBased = true;
        t.securityModel = security.securityModel;
        t.securityLevel = security.securityLevel;
        t.securityName = security.securityName;
        t.authProtocol = security.authProtocol;
        t.privProtocol = security.privProtocol;
        t.authPassPhrase = security.authPassPhrase;
        t.privPassPhrase = security.privPassPhrase;
    } else {
        t.userBased = false;
        t.readCommunity = security.readCommunity;
        t.writeCommunity = security.writeCommunity;
    }
    return t;
}

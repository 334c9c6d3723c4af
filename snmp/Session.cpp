#include "snmp/Session.h"

#include "snmp/BootCounter.h"
#include "snmp/EventProcessor.h"
#include "snmp/Log.h"
#include "snmp/Messages.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <net/if.h>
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
// A name that did not resolve is refused for this long without asking again.
constexpr qint64 kFailureMemoryMs = 30 * 1000;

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

// A zone ("%eth0", "%2") names the interface an address is reached through
// (link-local addresses need one): an interface this machine has, or an
// interface number.
bool IsZone(const QString& zone) {
    if (zone.isEmpty() || zone.size() > 15)
        return false;
    bool digits = true;
    for (QChar c : zone)
        digits = digits && c.isDigit() && c.unicode() < 128;
    if (digits)
        return zone.size() <= 10;
#ifdef _WIN32
    return false; // interfaces are numbered there
#else
    return if_nametoindex(zone.toLatin1().constData()) != 0;
#endif
}

// IPv4 dotted, or IPv6 with or without brackets and with or without a zone.
// IPv6 comes back in its canonical form, the zone kept ("fe80::1%eth0").
std::optional<Resolved> NumericAddress(const QString& text) {
    const QByteArray latin = text.toLatin1();
    in_addr a4{};
    if (inet_pton(AF_INET, latin.constData(), &a4) == 1)
        return Resolved{text, false};
    QString inner = text;
    if (inner.startsWith(QLatin1Char('[')) && inner.endsWith(QLatin1Char(']')))
        inner = inner.mid(1, inner.size() - 2);
    QString zone;
    if (const qsizetype percent = inner.indexOf(QLatin1Char('%')); percent >= 0) {
        zone = inner.mid(percent + 1);
        inner.truncate(percent);
        if (!IsZone(zone))
            return std::nullopt;
    }
    in6_addr a6{};
    if (inner.contains(QLatin1Char(':')) && inet_pton(AF_INET6, inner.toLatin1().constData(), &a6) == 1) {
        char canon[INET6_ADDRSTRLEN] = {};
        inet_ntop(AF_INET6, &a6, canon, sizeof canon);
        QString address = QString::fromLatin1(canon);
        if (!zone.isEmpty())
            address += QLatin1Char('%') + zone;
        return Resolved{address, true};
    }
    return std::nullopt;
}

// What the look-ups learned, on the UI thread only. A name once resolved is
// used for kResolveCacheMs; one that did not resolve (or not in time) is
// refused for kFailureMemoryMs without asking again, so that a name server
// that does not answer costs its wait once, not on every send.
struct CacheEntry {
    std::optional<Resolved> resolved;
    QElapsedTimer age;
};
QHash<QString, CacheEntry>& Cache() {
    static QHash<QString, CacheEntry> cache;
    return cache;
}
// Background look-ups still running, with what waits for each.
QHash<QString, std::vector<std::function<void()>>>& InFlight() {
    static QHash<QString, std::vector<std::function<void()>>> inFlight;
    return inFlight;
}

QString CacheKey(const QString& name) {
    return name.toLower();
}

const CacheEntry* Remembered(const QString& key) {
    auto it = Cache().constFind(key);
    if (it == Cache().constEnd())
        return nullptr;
    const qint64 keep = it->resolved ? kResolveCacheMs : kFailureMemoryMs;
    return it->age.elapsed() < keep ? &*it : nullptr;
}

// Stores a look-up's result and runs what waited for it.
void Record(const QString& key, const std::optional<Resolved>& r) {
    const CacheEntry* known = Remembered(key);
    if (!r && known && known->resolved)
        return; // a late failure does not undo a success
    CacheEntry e{r, {}};
    e.age.start();
    Cache().insert(key, e);
    if (!r)
        qCDebug(lcSnmp) << "name did not resolve:" << key << "- not asked again for"
                        << kFailureMemoryMs / 1000 << "s";
    const auto waiting = InFlight().take(key);
    for (const auto& done : waiting)
        done();
}

NameLookUp& ReplacedLookUp() {
    static NameLookUp lookUp;
    return lookUp;
}

// getaddrinfo for the agent's address, IPv4 first when the name has both;
// may take as long as the name server does, so it runs in a helper thread.
std::optional<Resolved> LookUp(const QByteArray& host) {
    if (const NameLookUp replaced = ReplacedLookUp()) {
        const std::optional<QString> address = replaced(QString::fromLatin1(host));
        if (!address)
            return std::nullopt;
        return NumericAddress(*address);
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* list = nullptr;
    std::optional<Resolved> r;
    if (getaddrinfo(host.constData(), nullptr, &hints, &list) == 0) {
        const addrinfo* v4 = nullptr;
        const addrinfo* v6 = nullptr;
        for (const addrinfo* a = list; a; a = a->ai_next) {
            if (a->ai_family == AF_INET && !v4)
                v4 = a;
            else if (a->ai_family == AF_INET6 && !v6)
                v6 = a;
        }
        char text[INET6_ADDRSTRLEN] = {};
        if (v4 && inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(v4->ai_addr)->sin_addr, text,
                            sizeof text))
            r = Resolved{QString::fromLatin1(text), false};
        else if (v6 && inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(v6->ai_addr)->sin6_addr,
                                 text, sizeof text))
            r = Resolved{QString::fromLatin1(text), true};
    }
    if (list)
        freeaddrinfo(list);
    return r;
}

// Resolves a host name, waiting at most kResolveTimeoutMs (the synchronous
// paths only; asynchronous sends use StartLookUp).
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
        std::optional<Resolved> r = LookUp(host);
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

// A look-up in a helper thread whose result comes back to the UI thread
// through the event loop; one per name however many sends wait for it.
void StartLookUp(const QString& name, std::function<void()> done) {
    const QString key = CacheKey(name);
    auto& inFlight = InFlight();
    const bool running = inFlight.contains(key);
    inFlight[key].push_back(std::move(done));
    if (running)
        return;
    QObject* home = &SnmpEventProcessor::Instance();
    const QByteArray host = name.toLatin1();
    std::thread([home, host, key] {
        const std::optional<Resolved> r = LookUp(host);
        QMetaObject::invokeMethod(
            home,
            [key, r] {
                if (InFlight().contains(key) || r)
                    Record(key, r);
            },
            Qt::QueuedConnection);
    }).detach();
    // A name server that does not answer: give up in time.
    QTimer::singleShot(kResolveTimeoutMs, home, [key] {
        if (InFlight().contains(key)) {
            qCDebug(lcSnmp) << "name resolution timed out for" << key;
            Record(key, std::nullopt);
        }
    });
}

enum class Syntax { Numeric, Invalid, Name };

Syntax Classify(const QString& text, std::optional<Resolved>& numeric) {
    if (text.isEmpty())
        return Syntax::Invalid;
    numeric = NumericAddress(text);
    if (numeric)
        return Syntax::Numeric;
    // "10.1.1.300" is a bad address, not a name to look up.
    if (IsDottedNumbers(text) || !IsHostName(text) || IsReservedInvalid(text))
        return Syntax::Invalid;
    return Syntax::Name;
}

// The address of `text`, or nullopt with `nameFailed` when it is a name
// that did not resolve (now or a moment ago).
std::optional<Resolved> ResolveAgent(const QString& text, bool& nameFailed) {
    nameFailed = false;
    std::optional<Resolved> numeric;
    switch (Classify(text, numeric)) {
    case Syntax::Numeric:
        return numeric;
    case Syntax::Invalid:
        return std::nullopt;
    case Syntax::Name:
        break;
    }
    const QString key = CacheKey(text);
    if (const CacheEntry* known = Remembered(key)) {
        nameFailed = !known->resolved;
        return known->resolved;
    }
    const std::optional<Resolved> r = ResolveName(text);
    Record(key, r);
    nameFailed = !r;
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

bool AgentAddressReady(const QString& address) {
    std::optional<Resolved> numeric;
    return Classify(address, numeric) != Syntax::Name || Remembered(CacheKey(address)) != nullptr;
}

void ResolveAgentInBackground(const QString& address, std::function<void()> done) {
    if (AgentAddressReady(address)) {
        QTimer::singleShot(0, &SnmpEventProcessor::Instance(), std::move(done));
        return;
    }
    StartLookUp(address, std::move(done));
}

void ForgetResolvedNames() {
    Cache().clear();
}

void ReplaceNameLookUp(NameLookUp lookUp) {
    ReplacedLookUp() = std::move(lookUp);
}

NxTarget BuildTarget(const NxSNMPDevice& device, const NxSNMPScope& scope, const NxSNMPSecurity& security,
                     int32_t timeout, int32_t retries) {
    bool nameFailed = false;
    const auto resolved = ResolveAgent(device.address, nameFailed);
    if (!resolved) {
        qCDebug(lcSnmp) << "invalid agent address" << device.address;
        if (!nameFailed)
            ThrowLibraryError(LibInvalidAddress);
        // Say that the failure is remembered, and for how long.
        QString note =
            FillPlaceholder(LibraryMessage(LibNameNotResolved), QStringLiteral("NAME"), device.address);
        note = FillPlaceholder(note, QStringLiteral("SECONDS"), QString::number(kFailureMemoryMs / 1000));
        throw NxException(LibraryMessage(LibInvalidAddress) + QLatin1Char(' ') + note,
                          LibraryError(LibInvalidAddress).code());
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

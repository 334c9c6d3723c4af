/*
 * Turns the simulator's argument list into SimOptions fields and refuses anything it cannot use.
 * Parse walks the arguments once and takes each option's value from the argument that follows it.
 * Numbers are checked with ParseCount and the listen address with ValidListenSpec. A repeated
 * option keeps its last value. The listen address is checked again after the loop, so the default
 * address also goes through the loopback check.
 */
#include "SimOptions.h"

#include "Loopback.h"

#include <charconv>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#endif

namespace qrxsim {

namespace {

// Accepts only a whole string of decimal digits in 0..max: "12x", "" and "+5" fail, and "-1"
// parses but is refused by v < 0. On failure `out` keeps its previous value.
bool ParseCount(const std::string& text, long max, long& out) {
    long v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || v < 0 || v > max)
        return false;
    out = v;
    return true;
}

} // namespace

const char* SimOptions::Usage() {
    return "usage: qrx5112-sim [--listen udp:127.0.0.1:PORT | udp6:[::1]:PORT] [--data DIR] [--config FILE]\n"
           "                   [--state DIR] [--fdb-rows N] [--synthetic-rows N]\n"
           "                   [--apply-silence-ms N] [--transfer-ms N]\n";
}

bool SimOptions::ValidListenSpec(const std::string& spec, std::string& error) {
    // The error is set first so that every early false return carries it; it is cleared only on
    // success.
    error = "bad listen address \"" + spec + "\" (expected udp:ADDRESS:PORT or udp6:[ADDRESS]:PORT)";
    std::string host, port;
    bool v6 = false;
    if (spec.rfind("udp:", 0) == 0) {
        std::string rest = spec.substr(4);
        size_t colon = rest.rfind(':');
        if (colon == std::string::npos)
            return false;
        host = rest.substr(0, colon);
        port = rest.substr(colon + 1);
    } else if (spec.rfind("udp6:[", 0) == 0) {
        v6 = true;
        std::string rest = spec.substr(6);
        // The closing bracket is required, so "udp6:[::1]:161" gives host "::1" and port "161";
        // without "]:" the spec is refused.
        size_t close = rest.find("]:");
        if (close == std::string::npos)
            return false;
        host = rest.substr(0, close);
        port = rest.substr(close + 2);
    } else {
        return false;
    }
    long p = 0;
    // Port 0 is refused, along with anything above 65535.
    if (!ParseCount(port, 65535, p) || p == 0)
        return false;
    in6_addr a6{};
    in_addr a4{};
    // inet_pton needs a numeric address, so a name such as "localhost" fails here, before the
    // loopback check.
    if (v6 ? inet_pton(AF_INET6, host.c_str(), &a6) != 1 : inet_pton(AF_INET, host.c_str(), &a4) != 1)
        return false;
    // Whoever reaches the simulator can change what it serves: this machine only.
    if (!Loopback::IsLoopbackText(host, v6)) {
        error = "refusing to listen on \"" + spec + "\": the simulator listens on loopback addresses only (" +
                Loopback::kAccepted + ")";
        return false;
    }
    error.clear();
    return true;
}

bool SimOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Consumes the following argument as the value; a missing or empty value is an error that
        // names the option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--listen") {
            if (!value(listen) || !ValidListenSpec(listen, error))
                return false;
        } else if (a == "--data") {
            if (!value(dataDir))
                return false;
        } else if (a == "--config") {
            if (!value(configFile))
                return false;
        } else if (a == "--state") {
            if (!value(stateDir))
                return false;
        } else if (a == "--fdb-rows" || a == "--synthetic-rows") {
            if (!value(v))
                return false;
            // Both row counts share one parse and one range; the reference picks which field
            // receives the number.
            long& target = a == "--fdb-rows" ? fdbRows : syntheticRows;
            if (!ParseCount(v, 10000000, target)) {
                error = a + ": expected a number 0..10000000, got \"" + v + "\"";
                return false;
            }
        } else if (a == "--apply-silence-ms" || a == "--transfer-ms") {
            if (!value(v))
                return false;
            long& target = a == "--apply-silence-ms" ? applySilenceMs : transferMs;
            if (!ParseCount(v, 600000, target)) {
                error = a + ": expected milliseconds 0..600000, got \"" + v + "\"";
                return false;
            }
        } else {
            error = "unknown argument \"" + a + "\"";
            return false;
        }
    }
    // Runs even without --listen so that the default address is checked too; on success it also
    // clears `error`.
    return ValidListenSpec(listen, error);
}

} // namespace qrxsim

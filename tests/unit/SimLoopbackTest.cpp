// The simulator's loopback rules: where it may listen and whom it answers.
#include "Loopback.h"
#include "SimOptions.h"

#include <arpa/inet.h>
#include <cstring>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace {

using qrxsim::SimOptions;
namespace Loopback = qrxsim::Loopback;

TEST(SimLoopbackTest, SourceAddresses) {
    struct Case {
        const char* address;
        bool loopback;
    } cases[] = {
        {"127.0.0.1", true},  {"127.0.0.2", true}, {"127.255.255.254", true},   {"126.255.255.255", false},
        {"128.0.0.1", false}, {"0.0.0.0", false},  {"10.0.0.1", false},         {"192.0.2.2", false},
        {"::1", true},        {"::", false},       {"::ffff:127.0.0.1", false}, {"fe80::1", false},
        {"fd00::2", false},   {"::2", false},
    };
    for (const Case& c : cases) {
        // A colon in the text decides the family, which picks the sockaddr layout that is filled
        // and the length passed.
        const bool v6 = std::strchr(c.address, ':') != nullptr;
        sockaddr_storage storage{};
        std::size_t length = 0;
        if (v6) {
            auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
            a->sin6_family = AF_INET6;
            ASSERT_EQ(inet_pton(AF_INET6, c.address, &a->sin6_addr), 1) << c.address;
            length = sizeof *a;
        } else {
            auto* a = reinterpret_cast<sockaddr_in*>(&storage);
            a->sin_family = AF_INET;
            ASSERT_EQ(inet_pton(AF_INET, c.address, &a->sin_addr), 1) << c.address;
            length = sizeof *a;
        }
        const auto* sa = reinterpret_cast<const sockaddr*>(&storage);
        EXPECT_EQ(Loopback::IsLoopback(sa, length), c.loopback) << c.address;
        EXPECT_EQ(Loopback::IsLoopbackText(c.address, v6), c.loopback) << c.address;
        // Too short for its family: never trusted.
        EXPECT_FALSE(Loopback::IsLoopback(sa, length - 1)) << c.address;
    }
    // A null address is refused whatever length is given.
    EXPECT_FALSE(Loopback::IsLoopback(nullptr, sizeof(sockaddr_in6)));
    // A Unix-domain address carries no IP and is never taken as loopback.
    sockaddr_un local{};
    local.sun_family = AF_UNIX;
    EXPECT_FALSE(Loopback::IsLoopback(reinterpret_cast<const sockaddr*>(&local), sizeof local));
    // Only numeric text counts: a host name and the short form 127.1 are refused.
    EXPECT_FALSE(Loopback::IsLoopbackText("localhost", false));
    EXPECT_FALSE(Loopback::IsLoopbackText("127.1", false));
}

// ValidListenSpec and Parse must accept and refuse the same specs. The error text must contain the
// expected fragment; an empty fragment matches any text, so accepted specs put no demand on it.
// Port 0, tcp and host names fail as bad addresses; non-loopback addresses are refused.
TEST(SimLoopbackTest, ListenAddresses) {
    struct Case {
        const char* spec;
        const char* error; // "" when accepted
    } cases[] = {
        {"udp:127.0.0.1:16161", ""},
        {"udp:127.3.2.1:161", ""},
        {"udp6:[::1]:16161", ""},
        {"udp:0.0.0.0:16161", "loopback addresses only (127.0.0.0/8, ::1)"},
        {"udp6:[::]:16161", "loopback addresses only"},
        {"udp:192.0.2.2:16161", "refusing to listen on \"udp:192.0.2.2:16161\""},
        {"udp:10.0.0.1:16161", "loopback addresses only"},
        {"udp6:[fd00::2]:16161", "loopback addresses only"},
        {"udp6:[::ffff:127.0.0.1]:16161", "loopback addresses only"},
        {"udp:localhost:16161", "bad listen address"},
        {"udp:127.0.0.1:0", "bad listen address"},
        {"tcp:127.0.0.1:16161", "bad listen address"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(SimOptions::ValidListenSpec(c.spec, error), *c.error == '\0') << c.spec;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.spec << ": " << error;
        SimOptions options;
        std::string parseError;
        EXPECT_EQ(options.Parse({"--listen", c.spec}, parseError), *c.error == '\0') << c.spec;
    }
}

} // namespace

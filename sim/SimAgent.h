#pragma once
#include "Behaviour.h"
#include "MibStore.h"

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

struct netsnmp_mib_handler_s;
struct netsnmp_handler_registration_s;
struct netsnmp_agent_request_info_s;
struct netsnmp_request_info_s;

namespace qrxsim {

// The SNMP side: net-snmp's agent library as a master agent on one UDP
// loopback address, with one handler over the store's subtrees. Requests
// from a source that is not a loopback address are refused, whatever the
// access lines allow.
class SimAgent {
public:
    struct Settings {
        std::string listen;                   // "udp:127.0.0.1:16161"
        std::string stateDir;                 // engine ID and boots live here
        std::vector<std::string> accessLines; // rocommunity, rwcommunity, createUser, rouser, rwuser
    };

    SimAgent(MibStore& store, std::vector<Behaviour*> behaviours);
    ~SimAgent();

    bool Start(const Settings& settings, std::string& error);
    // Serves requests until `stop` becomes non-zero.
    void Run(const volatile std::sig_atomic_t& stop);
    void Shutdown();

    // Reads an access file: only the tokens above, "#" comments and blank
    // lines. False with "FILE:LINE: ..." on anything else.
    static bool ReadAccessFile(const std::string& path, std::vector<std::string>& lines, std::string& error);
    // Without an access file: read "fennel", write "harbour", loopback only.
    static std::vector<std::string> DefaultAccess();

    uint64_t UptimeCs() const;

private:
    static int Handle(netsnmp_mib_handler_s* handler, netsnmp_handler_registration_s* reginfo,
                      netsnmp_agent_request_info_s* reqinfo, netsnmp_request_info_s* requests);
    void RefreshForRead();

    MibStore& store_;
    std::vector<Behaviour*> behaviours_;
    bool started_ = false;
    uint64_t lastRefreshCs_ = UINT64_MAX;
};

} // namespace qrxsim

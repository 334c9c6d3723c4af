#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qrxsim {

// The simulator's command line.
struct SimOptions {
    std::string listen = "udp:127.0.0.1:16161";
    std::string dataDir;
    std::string configFile;
    std::string stateDir;
    long fdbRows = -1;          // -1: the forwarding entries of the data files
    long syntheticRows = 20;    // rows of the test table .999.1
    long applySilenceMs = 3000; // how long the device is silent while it activates a configuration
    long transferMs = 2000;     // how long a file transfer runs

    // False with `error` set on a bad command line.
    bool Parse(const std::vector<std::string>& args, std::string& error);
    // "udp:ADDR:PORT" or "udp6:[ADDR]:PORT" with a numeric loopback address
    // (127.0.0.0/8 or ::1).
    static bool ValidListenSpec(const std::string& spec, std::string& error);
    static const char* Usage();
};

} // namespace qrxsim

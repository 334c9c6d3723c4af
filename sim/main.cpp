// qrx5112-sim: the QRX-5100-12 switch's SNMP agent, simulated on loopback.
#include "AacServerBehaviour.h"
#include "AclMaskBehaviour.h"
#include "AclRuleBehaviour.h"
#include "BulwarkBehaviour.h"
#include "ConfigControlBehaviour.h"
#include "CounterGrowth.h"
#include "DataLoader.h"
#include "DeviceBehaviour.h"
#include "FileTransferBehaviour.h"
#include "ImpbBehaviour.h"
#include "IpInterfaceBehaviour.h"
#include "LagBehaviour.h"
#include "Layer2ControlBehaviour.h"
#include "MbaBehaviour.h"
#include "Mib2Behaviour.h"
#include "MibSchema.h"
#include "MibStore.h"
#include "MirrorBehaviour.h"
#include "PingBehaviour.h"
#include "PortControlBehaviour.h"
#include "ProbeBehaviour.h"
#include "RmonBehaviour.h"
#include "RspanBehaviour.h"
#include "SimAgent.h"
#include "SimOptions.h"
#include "SnoopingBehaviour.h"
#include "StpPortBehaviour.h"
#include "SummerTimeBehaviour.h"
#include "TableGenerators.h"
#include "TimeRangeBehaviour.h"
#include "TrunkBehaviour.h"
#include "TrustedHostBehaviour.h"
#include "VlanBehaviour.h"
#include "VlanInfoBehaviour.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#ifndef QRX_SIM_DEFAULT_DATA_DIR
// The data directory used when neither the command line nor an installed share folder supplies
// one; a build may define its own.
#define QRX_SIM_DEFAULT_DATA_DIR "sim/data"
#endif

namespace {

// Set by OnSignal and polled by agent.Run; a volatile sig_atomic_t is the type a signal handler
// may portably write.
volatile std::sig_atomic_t gStop = 0;

void OnSignal(int) {
    gStop = 1;
}

// A fresh directory under the system's temporary directory.
std::string MakePrivateDir() {
    namespace fs = std::filesystem;
    std::random_device rd;
    std::error_code ec;
    // create_directory returns false when the random name already exists, so a collision just
    // tries another name; after 20 failures the empty string tells main to give up.
    for (int attempt = 0; attempt < 20; ++attempt) {
        fs::path dir = fs::temp_directory_path(ec) / ("qrx5112-sim-" + std::to_string(rd()));
        if (!ec && fs::create_directory(dir, ec) && !ec) {
            // Limits the directory to its owner; an error here is ignored and the directory is
            // still used.
            fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
            return dir.string();
        }
    }
    return std::string();
}

// An installed simulator finds its data in the share folder beside its bin
// folder; one run from the build folder finds the source tree's.
std::string DefaultDataDir() {
#ifdef QRX_SIM_INSTALLED_DATA_DIR
    namespace fs = std::filesystem;
    std::error_code ec;
    // /proc/self/exe names the running program on Linux; where it cannot be read, the build-tree
    // default is used.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path installed = (program.parent_path() / QRX_SIM_INSTALLED_DATA_DIR).lexically_normal();
        // The installed folder is taken only if it holds system.schema.
        if (fs::is_regular_file(installed / "system.schema", ec))
            return installed.string();
    }
#endif
    return QRX_SIM_DEFAULT_DATA_DIR;
}

// Exit code 2 is used for argument and data errors, and 1 for an agent that fails to start.
int Fail(const std::string& message, int code = 2) {
    std::fprintf(stderr, "qrx5112-sim: %s\n", message.c_str());
    return code;
}

} // namespace

int main(int argc, char** argv) {
    using namespace qrxsim;
    namespace fs = std::filesystem;

    SimOptions opt;
    std::string error;
    if (!opt.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::fputs(SimOptions::Usage(), stderr);
        return Fail(error);
    }
    // An empty dataDir means the option was not given.
    if (opt.dataDir.empty())
        opt.dataDir = DefaultDataDir();

    MibSchema schema;
    // The order matters: the store is built on the loaded schema, values go in before the
    // generators add rows, and the forwarding database is generated only when fdbRows is zero or
    // more.
    if (!DataLoader::LoadSchema(opt.dataDir, schema, error))
        return Fail(error);
    MibStore store(schema);
    if (!DataLoader::LoadValues(opt.dataDir, store, error))
        return Fail(error);
    if (opt.fdbRows >= 0 && !TableGenerators::FillForwardingDatabase(store, opt.fdbRows, error))
        return Fail(error);
    TableGenerators::FillDscpColourMap(store);
    if (!TableGenerators::FillSyntheticTable(store, opt.syntheticRows, error))
        return Fail(error);

    std::vector<std::string> access;
    if (opt.configFile.empty())
        access = SimAgent::DefaultAccess();
    else if (!SimAgent::ReadAccessFile(opt.configFile, access, error))
        return Fail(error);

    // Without --state the engine's boots live in a private directory that
    // goes away with the process.
    std::string tempState;
    // tempState is non-empty only when the directory was made here, so only such a directory is
    // removed at exit.
    if (opt.stateDir.empty()) {
        tempState = MakePrivateDir();
        if (tempState.empty())
            return Fail("cannot create a private state directory");
        opt.stateDir = tempState;
    }

    // Behaviours given the store may read it when constructed, so they are built after all data is
    // loaded.
    DeviceBehaviour device(store);
    VlanBehaviour vlans(store);
    VlanInfoBehaviour vlanInfo;
    TimeRangeBehaviour timeRanges;
    AclMaskBehaviour masks;
    AclRuleBehaviour rules;
    ImpbBehaviour bindings(store);
    BulwarkBehaviour bulwark;
    AacServerBehaviour aacServers;
    TrustedHostBehaviour trustedHosts;
    PingBehaviour pings;
    // Milliseconds become centiseconds, the unit of nowCs; 250 ms gives 25.
    FileTransferBehaviour files(uint64_t(opt.transferMs) / 10);
    ConfigControlBehaviour configs(uint64_t(opt.applySilenceMs) / 10);
    SummerTimeBehaviour summerTime;
    MbaBehaviour mba;
    PortControlBehaviour portControl;
    ProbeBehaviour probe;
    IpInterfaceBehaviour ipInterfaces;
    SnoopingBehaviour snooping;
    TrunkBehaviour trunks;
    MirrorBehaviour mirror;
    RspanBehaviour rspan;
    LagBehaviour lag;
    Layer2ControlBehaviour layer2Control;
    StpPortBehaviour stpPorts;
    Mib2Behaviour mib2(store);
    RmonBehaviour rmon(store); // after the device: it reads the port counters the device moved
    CounterGrowth counters(schema);
    // The behaviours go to the agent in this order, which the RMON remark relies on.
    SimAgent agent(store,
                   {&device,  &vlans,      &vlanInfo,      &timeRanges, &masks,       &rules,   &bindings,
                    &bulwark, &aacServers, &trustedHosts,  &pings,      &files,       &configs, &summerTime,
                    &mba,     &probe,      &ipInterfaces,  &snooping,   &portControl, &trunks,  &mirror,
                    &rspan,   &lag,        &layer2Control, &stpPorts,   &mib2,        &rmon,    &counters});

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
#ifdef SIGPIPE
    // Ignoring SIGPIPE makes a write to a closed socket fail with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
#endif

    int rc = 0;
    if (!agent.Start({opt.listen, opt.stateDir, access}, error)) {
        rc = Fail(error, 1);
    } else {
        std::printf("data from %s\nlistening on %s\n", opt.dataDir.c_str(), opt.listen.c_str());
        // Flushed so that a process reading stdout through a pipe sees both lines at once.
        std::fflush(stdout);
        agent.Run(gStop);
    }
    // Called whether or not Start succeeded.
    agent.Shutdown();
    if (!tempState.empty()) {
        std::error_code ec;
        // A failure to remove the private directory is ignored; the exit code stays rc.
        fs::remove_all(tempState, ec);
    }
    return rc;
}

/*
 * Runs the simulated device as an embedded net-snmp master agent. Start shuts out the host's SNMP
 * setup, registers one handler per schema root, installs a loopback-source check, feeds in the
 * access lines and opens the listening ports. Run keeps processing requests except while a
 * behaviour asks for silence. Handle answers GET and GETNEXT from the MibStore after a throttled
 * Refresh. For SETs, it drives a SetTransaction through the agent's phases, keeping it between
 * phases in the request's data list under a key for each registration.
 */
#include "SimAgent.h"

#include "Loopback.h"
#include "SetTransaction.h"

// net-snmp needs its configuration header first.
#include <net-snmp/net-snmp-config.h>

#include <net-snmp/net-snmp-includes.h>

#include <net-snmp/agent/net-snmp-agent-includes.h>

#include <net-snmp/agent/agent_callbacks.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace qrxsim {

namespace {

// The same name is passed to init_agent, init_snmp, snmp_store and snmp_shutdown, so the library
// finds one set of configuration and persistent files.
constexpr const char* kAppName = "qrx5112-sim";

// These are the only first words ReadAccessFile accepts on a line; anything else ends the read
// with an error.
constexpr const char* kAccessTokens[] = {"rocommunity", "rwcommunity", "rocommunity6", "rwcommunity6",
                                         "createUser",  "rouser",      "rwuser"};

// ValueType enumerators are passed as the ASN type code, so they must equal it. 32-bit types keep
// only the low 32 bits; for example, num 0x100000005 is sent as 5. Counter64 is split into a high
// and a low half, and Null and None both go out as an ASN null.
void SetVarValue(netsnmp_variable_list* var, const MibValue& v) {
    switch (v.type) {
    case ValueType::Integer: {
        long n = static_cast<long>(v.asInt());
        snmp_set_var_typed_value(var, ASN_INTEGER, &n, sizeof n);
        break;
    }
    case ValueType::Counter32:
    case ValueType::Gauge32:
    case ValueType::TimeTicks: {
        u_long n = static_cast<u_long>(v.num & 0xffffffffu);
        snmp_set_var_typed_value(var, static_cast<u_char>(v.type), &n, sizeof n);
        break;
    }
    case ValueType::Counter64: {
        counter64 c{};
        c.high = static_cast<u_long>(v.num >> 32);
        c.low = static_cast<u_long>(v.num & 0xffffffffu);
        snmp_set_var_typed_value(var, ASN_COUNTER64, &c, sizeof c);
        break;
    }
    case ValueType::OctetString:
    case ValueType::IpAddress:
        snmp_set_var_typed_value(var, static_cast<u_char>(v.type), v.bytes.data(), v.bytes.size());
        break;
    case ValueType::ObjectId: {
        Oid o = v.asOid();
        std::vector<oid> n(o.begin(), o.end());
        snmp_set_var_typed_value(var, ASN_OBJECT_ID, n.data(), n.size() * sizeof(oid));
        break;
    }
    case ValueType::Null:
    case ValueType::None:
        snmp_set_var_typed_value(var, ASN_NULL, nullptr, 0);
        break;
    }
}

// A SET varbind as a value; types the agent never serves come out as None,
// which no object accepts (wrongType).
MibValue FromVar(const netsnmp_variable_list* var) {
    // OBJECT IDENTIFIER length is val_len in bytes divided by sizeof(oid). Counter64 is rebuilt as
    // high shifted left by 32, ORed with the low 32 bits.
    switch (var->type) {
    case ASN_INTEGER:
        return MibValue::Int(*var->val.integer);
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
        return MibValue::Unsigned(static_cast<ValueType>(var->type), static_cast<u_long>(*var->val.integer));
    case ASN_COUNTER64:
        return MibValue::Unsigned(ValueType::Counter64,
                                  (static_cast<uint64_t>(var->val.counter64->high) << 32) |
                                      (var->val.counter64->low & 0xffffffffu));
    case ASN_OCTET_STR: {
        MibValue m =
            MibValue::Octets(std::string(reinterpret_cast<const char*>(var->val.string), var->val_len));
        return m;
    }
    case ASN_IPADDRESS: {
        MibValue m;
        m.type = ValueType::IpAddress;
        m.bytes.assign(reinterpret_cast<const char*>(var->val.string), var->val_len);
        return m;
    }
    case ASN_OBJECT_ID: {
        Oid o(var->val.objid, var->val.objid + var->val_len / sizeof(oid));
        return MibValue::FromOid(o);
    }
    case ASN_NULL: {
        MibValue m;
        m.type = ValueType::Null;
        return m;
    }
    default:
        return MibValue();
    }
}

Oid FromVarName(const netsnmp_variable_list* var) {
    return Oid(var->name, var->name + var->name_length);
}

void SetEnv(const char* name, const std::string& value) {
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    setenv(name, value.c_str(), 1);
#endif
}

void UnsetEnv(const char* name) {
#ifdef _WIN32
    // On Windows, _putenv_s with an empty value removes the variable.
    _putenv_s(name, "");
#else
    unsetenv(name);
#endif
}

// The access check every request passes first (before any view check). The
// access lines cannot limit SNMPv3 users by source (rouser, rwuser and
// createUser take none), and a --config file may give communities without
// one; so the source is checked here, once for every version and line. A
// refused v3 request gets authorizationError, a v1/v2c one is dropped, as
// for any request the access lines refuse.
int RefuseNonLoopbackSource(int, int, void* serverArg, void*) {
    auto* view = static_cast<view_parameters*>(serverArg);
    // Without a view or PDU nothing can be judged, so the request goes on to the normal access
    // checks.
    if (view == nullptr || view->pdu == nullptr)
        return 0;
    const netsnmp_pdu* pdu = view->pdu;
    // UDP keeps the sender's socket address at the start of the transport data.
    if (!Loopback::IsLoopback(static_cast<const sockaddr*>(pdu->transport_data),
                              pdu->transport_data_length > 0 ? size_t(pdu->transport_data_length) : 0)) {
        // Returning 1 with VACM_NOACCESS refuses the request before any view is consulted.
        view->errorcode = VACM_NOACCESS;
        return 1;
    }
    return 0;
}

// A SET in progress. requests holds the varbinds in the same order as the transaction's items, so
// a Failure's item indexes straight into it.
struct PendingSet {
    std::unique_ptr<SetTransaction> txn;
    std::vector<netsnmp_request_info*> requests;
};

// This is the free function given to the request's data list. Removing the entry, or the agent
// freeing the list, deletes the transaction.
void FreePendingSet(void* p) {
    delete static_cast<PendingSet*>(p);
}

} // namespace

SimAgent::SimAgent(MibStore& store, std::vector<Behaviour*> behaviours)
    : store_(store), behaviours_(std::move(behaviours)) {}

// Shutdown returns at once if the agent never started or was already shut down, so calling it
// again is harmless.
SimAgent::~SimAgent() {
    Shutdown();
}

// Read-only and read-write communities, each allowed only from the IPv4 or IPv6 loopback address.
std::vector<std::string> SimAgent::DefaultAccess() {
    return {"rocommunity fennel 127.0.0.1", "rwcommunity harbour 127.0.0.1", "rocommunity6 fennel ::1",
            "rwcommunity6 harbour ::1"};
}

// A trailing CR is dropped so files with CRLF line ends read the same, and blank lines and lines
// whose first word starts with # are skipped. The read stops at the first unknown token, or a
// token with nothing after it, and reports path:line. Lines accepted before the error stay in
// lines.
bool SimAgent::ReadAccessFile(const std::string& path, std::vector<std::string>& lines, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::string token;
        if (!(words >> token) || token[0] == '#')
            continue;
        bool known = false;
        for (const char* t : kAccessTokens)
            known = known || token == t;
        std::string rest;
        std::getline(words, rest);
        if (!known) {
            error = path + ":" + std::to_string(lineNo) + ": unknown token \"" + token +
                    "\" (rocommunity, rwcommunity, rocommunity6, rwcommunity6, createUser, rouser, rwuser)";
            return false;
        }
        if (rest.find_first_not_of(" \t") == std::string::npos) {
            error = path + ":" + std::to_string(lineNo) + ": \"" + token + "\" needs arguments";
            return false;
        }
        lines.push_back(line);
    }
    return true;
}

bool SimAgent::Start(const Settings& s, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The state directory holds persistent state, and its conf subdirectory serves as both
    // configuration and MIB directory; both are created before anything points at them.
    fs::create_directories(fs::path(s.stateDir) / "conf", ec);
    if (ec) {
        error = s.stateDir + ": cannot create the state directory: " + ec.message();
        return false;
    }
    // Nothing of the host's SNMP set-up may leak in: no MIB files, no system
    // or user configuration, persistent state only in our own directory.
    SetEnv("MIBS", "");
    SetEnv("MIBDIRS", (fs::path(s.stateDir) / "conf").string());
    UnsetEnv("SNMPCONFPATH");
    UnsetEnv("SNMP_PERSISTENT_FILE");
    UnsetEnv("SNMP_PERSISTENT_DIR");

    // Library messages go to stderr only at warning level or worse.
    snmp_disable_log();
    netsnmp_register_loghandler(NETSNMP_LOGHANDLER_STDERR, LOG_WARNING);

    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_ROLE, 0); // master
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_AGENTX_MASTER, 0);
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_NO_ROOT_ACCESS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_LOAD_HOST_FILES, 1);
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, s.stateDir.c_str());
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_CONFIGURATION_DIR,
                          (fs::path(s.stateDir) / "conf").string().c_str());
    // Listening addresses come from the settings and are read when init_master_agent opens the
    // ports.
    netsnmp_ds_set_string(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_PORTS, s.listen.c_str());

    // SMUX would listen on TCP 0.0.0.0:199 when run as root.
    static char noSmux[] = "-smux";
    add_to_init_list(noSmux);
    if (init_agent(kAppName) != 0) {
        error = "the agent library did not initialise";
        return false;
    }
    // Set as soon as the library is up, so Shutdown tears it down even when a later step of Start
    // fails.
    started_ = true;

    int n = 0;
    // Each schema root gets its own registration, named qrx-sim-1, qrx-sim-2 and so on. Handle
    // builds its SET key from that name, so each registration keeps its own transaction.
    for (const Oid& root : store_.Schema().Roots()) {
        std::vector<oid> r(root.begin(), root.end());
        std::string name = "qrx-sim-" + std::to_string(++n);
        netsnmp_handler_registration* reg = netsnmp_create_handler_registration(
            name.c_str(), &SimAgent::Handle, r.data(), r.size(), HANDLER_CAN_RWRITE);
        if (!reg) {
            error = "cannot register " + OidText(root);
            return false;
        }
        // Handle is static, so the agent object travels in the handler's myvoid.
        reg->handler->myvoid = this;
        if (netsnmp_register_handler(reg) != MIB_REGISTERED_OK) {
            error = "cannot register " + OidText(root);
            return false;
        }
    }

    if (snmp_register_callback(SNMP_CALLBACK_APPLICATION, SNMPD_CALLBACK_ACM_CHECK_INITIAL,
                               &RefuseNonLoopbackSource, nullptr) != SNMPERR_SUCCESS) {
        error = "cannot install the loopback source check";
        return false;
    }
    // Access lines are queued as heap copies before init_snmp, which reads them along with the
    // configuration.
    for (const std::string& line : s.accessLines)
        netsnmp_config_remember(strdup(line.c_str()));
    init_snmp(kAppName);
    if (init_master_agent() != 0) {
        error = "cannot listen on " + s.listen;
        return false;
    }
    // Save the new engine boots at once: a simulator killed without a clean
    // shutdown must still come back with a higher count.
    snmp_store(kAppName);
    return true;
}

void SimAgent::Run(const volatile std::sig_atomic_t& stop) {
    while (!stop) {
        // A busy device leaves requests waiting in the socket; they are
        // answered (too late for most managers) once it is back.
        uint64_t silentUntil = 0;
        for (const Behaviour* b : behaviours_)
            silentUntil = std::max(silentUntil, b->SilentUntilCs());
        const uint64_t now = UptimeCs();
        if (now < silentUntil) {
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::min<uint64_t>(50, (silentUntil - now) * 10)));
            continue;
        }
        agent_check_and_process(1);
    }
}

void SimAgent::Shutdown() {
    if (!started_)
        return;
    started_ = false;
    // The library is shut down with the same application name it was started with, then the agent
    // itself.
    snmp_shutdown(kAppName);
    shutdown_agent();
}

uint64_t SimAgent::UptimeCs() const {
    // This is agent up-time in centiseconds, the unit every behaviour and the transaction use.
    return netsnmp_get_agent_uptime();
}

void SimAgent::RefreshForRead() {
    uint64_t now = UptimeCs();
    // Walks send thousands of requests a second; once per tenth is plenty.
    if (lastRefreshCs_ != UINT64_MAX && now < lastRefreshCs_ + 10)
        return;
    lastRefreshCs_ = now;
    for (Behaviour* b : behaviours_)
        b->Refresh(store_, now);
}

int SimAgent::Handle(netsnmp_mib_handler* handler, netsnmp_handler_registration* reginfo,
                     netsnmp_agent_request_info* reqinfo, netsnmp_request_info* requests) {
    auto* self = static_cast<SimAgent*>(handler->myvoid);
    MibStore& store = self->store_;
    const Oid root(reginfo->rootoid, reginfo->rootoid + reginfo->rootoid_len);
    // The registration's name makes the key, so each registration's calls find only the
    // transaction built from their own varbinds.
    const std::string key = std::string("qrx-sim-set:") + reginfo->handlerName;

    switch (reqinfo->mode) {
    case MODE_GET:
        self->RefreshForRead();
        for (netsnmp_request_info* r = requests; r; r = r->next) {
            // Varbinds the agent has already marked processed belong to another handler or an
            // earlier error, and are left untouched.
            if (r->processed)
                continue;
            MibStore::Miss miss;
            const MibValue* v = store.Get(FromVarName(r->requestvb), miss);
            if (v)
                SetVarValue(r->requestvb, *v);
            else
                netsnmp_set_request_error(reqinfo, r,
                                          miss == MibStore::Miss::NoSuchObject ? SNMP_NOSUCHOBJECT
                                                                               : SNMP_NOSUCHINSTANCE);
        }
        return SNMP_ERR_NOERROR;

    case MODE_GETNEXT:
        self->RefreshForRead();
        for (netsnmp_request_info* r = requests; r; r = r->next) {
            if (r->processed)
                continue;
            Oid name;
            MibValue value;
            // Nothing left in this subtree: leave the varbind alone and the
            // agent goes on with the next registration (or ends the view).
            if (!store.Next(FromVarName(r->requestvb), r->inclusive != 0, root, name, value))
                continue;
            std::vector<oid> n(name.begin(), name.end());
            snmp_set_var_objid(r->requestvb, n.data(), n.size());
            SetVarValue(r->requestvb, value);
        }
        return SNMP_ERR_NOERROR;

    // The transaction is kept even when Check fails, so the later FREE phase can release it.
    case MODE_SET_RESERVE1: {
        auto pending = std::make_unique<PendingSet>();
        std::vector<SetTransaction::Item> items;
        for (netsnmp_request_info* r = requests; r; r = r->next) {
            if (r->processed)
                continue;
            items.push_back({FromVarName(r->requestvb), FromVar(r->requestvb)});
            pending->requests.push_back(r);
        }
        pending->txn = std::make_unique<SetTransaction>(store, self->behaviours_, std::move(items));
        SetTransaction::Failure f = pending->txn->Check();
        if (f.status)
            netsnmp_set_request_error(reqinfo, pending->requests[f.item], f.status);
        // Ownership passes to the request's data list; FreePendingSet deletes it when the entry
        // goes.
        netsnmp_agent_add_list_data(
            reqinfo, netsnmp_create_data_list(key.c_str(), pending.release(), &FreePendingSet));
        return SNMP_ERR_NOERROR;
    }
    case MODE_SET_RESERVE2: {
        auto* pending = static_cast<PendingSet*>(netsnmp_agent_get_list_data(reqinfo, key.c_str()));
        if (!pending) {
            // No transaction from RESERVE1 means the phases are out of step; the first varbind
            // gets genErr.
            netsnmp_set_request_error(reqinfo, requests, SNMP_ERR_GENERR);
            return SNMP_ERR_NOERROR;
        }
        SetTransaction::Failure f = pending->txn->CheckRows();
        if (f.status)
            netsnmp_set_request_error(reqinfo, pending->requests[f.item], f.status);
        return SNMP_ERR_NOERROR;
    }
    case MODE_SET_ACTION: {
        auto* pending = static_cast<PendingSet*>(netsnmp_agent_get_list_data(reqinfo, key.c_str()));
        // ACTION writes everything and records what it replaced; UNDO can still put it back.
        if (pending)
            pending->txn->Apply();
        return SNMP_ERR_NOERROR;
    }
    case MODE_SET_COMMIT: {
        auto* pending = static_cast<PendingSet*>(netsnmp_agent_get_list_data(reqinfo, key.c_str()));
        // Behaviours follow up with the current up-time, and then removing the entry frees the
        // transaction.
        if (pending)
            pending->txn->Commit(self->UptimeCs());
        netsnmp_agent_remove_list_data(reqinfo, key.c_str());
        return SNMP_ERR_NOERROR;
    }
    case MODE_SET_UNDO: {
        auto* pending = static_cast<PendingSet*>(netsnmp_agent_get_list_data(reqinfo, key.c_str()));
        // Restores the store; Undo does nothing if ACTION never ran.
        if (pending)
            pending->txn->Undo();
        netsnmp_agent_remove_list_data(reqinfo, key.c_str());
        return SNMP_ERR_NOERROR;
    }
    case MODE_SET_FREE:
        // FREE follows a refusal in the reserve phases: the transaction is released without
        // anything having been written.
        netsnmp_agent_remove_list_data(reqinfo, key.c_str());
        return SNMP_ERR_NOERROR;
    default:
        // No other mode is served.
        return SNMP_ERR_GENERR;
    }
}

} // namespace qrxsim

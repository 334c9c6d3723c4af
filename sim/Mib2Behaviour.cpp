/*
 * Keeps the standard SNMP, UDP, IP and ICMP counters and the bridge forwarding and static tables
 * in step with the rest of the simulated switch. The constructor records the loaded values of the
 * moving counters and builds both bridge tables. Each Refresh then copies the agent library's SNMP
 * statistics and sets the moving counters to their loaded value plus derived traffic. It rebuilds
 * the forwarding table only when the 802.1Q row count has changed, and the static table every
 * time.
 */
#include "Mib2Behaviour.h"

// net-snmp needs its configuration header first.
#include <net-snmp/net-snmp-config.h>

#include <net-snmp/net-snmp-includes.h>

namespace qrxsim {

namespace {

// snmpInPkts .. snmpProxyDrops by sub-identifier; the library numbers its
// counts in the same order (7 and 23 are unused in the group).
constexpr uint32_t kFirstSnmpStat = 1, kLastSnmpStat = 32;

// One echo request a second from the management network, each answered.
constexpr const char* kPerSecondIcmp[] = {"icmpInMsgs", "icmpInEchos", "icmpOutMsgs", "icmpOutEchoReps"};
// Counters that Refresh rewrites as their loaded value plus traffic.
constexpr const char* kMoving[] = {"icmpInMsgs",      "icmpInEchos",    "icmpOutMsgs",
                                   "icmpOutEchoReps", "udpInDatagrams", "udpOutDatagrams",
                                   "ipInReceives",    "ipInDelivers",   "ipOutRequests"};

// Counter32 wraps, so only the low 32 bits are stored; a scalar absent from the store is skipped.
void SetCounter(MibStore& store, const char* name, uint64_t value) {
    if (MibValue* v = store.Scalar(name))
        *v = MibValue::Unsigned(ValueType::Counter32, value & 0xffffffffu);
}

} // namespace

Mib2Behaviour::Mib2Behaviour(MibStore& store) {
    // Only counters present in the loaded data get a base; the others count from zero in Refresh.
    for (const char* name : kMoving)
        if (const MibValue* v = store.Scalar(name); v && v->present())
            loaded_[name] = v->num;
    MirrorForwarding(store);
    MirrorStatic(store);
}

void Mib2Behaviour::Refresh(MibStore& store, uint64_t nowCs) {
    const ObjectDef* inPkts = store.Schema().Object("snmpInPkts");
    if (inPkts) {
        Oid instance = inPkts->oid;
        instance.push_back(0);
        // Swaps the last sub-identifier of snmpInPkts' OID through 1..32 while keeping the
        // trailing .0; instances the schema lacks, or that are not Counter32, are skipped.
        for (uint32_t sub = kFirstSnmpStat; sub <= kLastSnmpStat; ++sub) {
            instance[instance.size() - 2] = sub;
            const ObjectDef* def = store.Schema().Resolve(instance);
            // The statistic read is STAT_SNMPINPKTS plus sub minus one, so sub 5 reads the fifth
            // statistic from STAT_SNMPINPKTS on.
            if (def && def->type == ValueType::Counter32)
                SetCounter(store, def->name.c_str(), snmp_get_statistic(int(STAT_SNMPINPKTS + sub - 1)));
        }
    }
    const uint64_t snmpIn = snmp_get_statistic(STAT_SNMPINPKTS);
    const uint64_t snmpOut = snmp_get_statistic(STAT_SNMPOUTPKTS);
    // One echo for each second: at nowCs 12345 this gives 123 echoes.
    const uint64_t echoes = nowCs / 100;
    auto loaded = [&](const char* name) {
        auto it = loaded_.find(name);
        return it == loaded_.end() ? uint64_t(0) : it->second;
    };
    for (const char* name : kPerSecondIcmp)
        SetCounter(store, name, loaded(name) + echoes);
    SetCounter(store, "udpInDatagrams", loaded("udpInDatagrams") + snmpIn);
    SetCounter(store, "udpOutDatagrams", loaded("udpOutDatagrams") + snmpOut);
    // IP receives both the SNMP datagrams and the echoes: with a loaded 1000, 40 SNMP packets in
    // and 123 echoes, ipInReceives reads 1163.
    SetCounter(store, "ipInReceives", loaded("ipInReceives") + snmpIn + echoes);
    SetCounter(store, "ipInDelivers", loaded("ipInDelivers") + snmpIn + echoes);
    SetCounter(store, "ipOutRequests", loaded("ipOutRequests") + snmpOut + echoes);

    // If the constructor's forwarding mirror found its tables or columns missing, Refresh mirrors
    // neither table.
    if (!mirrored_)
        return;
    const TableData* q = store.Table("dot1qTpFdbEntry");
    // Only a change in row count triggers a rebuild, so an edit that keeps the count is not
    // mirrored.
    if (q && q->rows.size() != mirroredFdbRows_)
        MirrorForwarding(store);
    MirrorStatic(store);
}

void Mib2Behaviour::MirrorForwarding(MibStore& store) {
    const TableData* q = store.Table("dot1qTpFdbEntry");
    TableData* d = store.Table("dot1dTpFdbEntry");
    const ObjectDef* qPort = store.Schema().Object("dot1qTpFdbPort");
    const ObjectDef* qStatus = store.Schema().Object("dot1qTpFdbStatus");
    const ObjectDef* dPort = store.Schema().Object("dot1dTpFdbPort");
    const ObjectDef* dStatus = store.Schema().Object("dot1dTpFdbStatus");
    if (!q || !d || !qPort || !qStatus || !dPort || !dStatus)
        return;
    d->rows.clear();
    // A MAC address learned in several VLANs shows once, as in the lowest.
    for (const auto& [index, row] : q->rows) {
        // Only seven-component indexes, a VLAN followed by six MAC bytes, are mirrored; the
        // leading VLAN component is dropped to form the bridge index.
        if (index.size() != 7)
            continue;
        Oid mac(index.begin() + 1, index.end());
        if (d->rows.count(mac))
            continue;
        Row r(d->def->columns.size());
        r[size_t(dPort->position)] = row[size_t(qPort->position)];
        r[size_t(dStatus->position)] = row[size_t(qStatus->position)];
        MibStore::FillFromIndex(*d->def, mac, r);
        d->rows.emplace(std::move(mac), std::move(r));
    }
    mirroredFdbRows_ = q->rows.size();
    mirrored_ = true;
}

void Mib2Behaviour::MirrorStatic(MibStore& store) {
    const TableData* q = store.Table("dot1qStaticUnicastEntry");
    TableData* d = store.Table("dot1dStaticEntry");
    const ObjectDef* qAllowed = store.Schema().Object("dot1qStaticUnicastAllowedToGoTo");
    const ObjectDef* qStatus = store.Schema().Object("dot1qStaticUnicastStatus");
    const ObjectDef* dAllowed = store.Schema().Object("dot1dStaticAllowedToGoTo");
    const ObjectDef* dStatus = store.Schema().Object("dot1dStaticStatus");
    if (!q || !d || !qAllowed || !qStatus || !dAllowed || !dStatus)
        return;
    d->rows.clear();
    for (const auto& [index, row] : q->rows) {
        // Eight components: the VLAN, six MAC bytes and the receive port; once the VLAN is
        // dropped, only the first row for each MAC and port is kept.
        if (index.size() != 8)
            continue;
        Oid key(index.begin() + 1, index.end()); // MAC, receive port
        if (d->rows.count(key))
            continue;
        Row r(d->def->columns.size());
        r[size_t(dAllowed->position)] = row[size_t(qAllowed->position)];
        r[size_t(dStatus->position)] = row[size_t(qStatus->position)];
        MibStore::FillFromIndex(*d->def, key, r);
        d->rows.emplace(std::move(key), std::move(r));
    }
}

} // namespace qrxsim

/*
 * Keeps what the switch derives from its IP-MAC bindings up to date: each binding's action, and
 * the four ipbind access tables. Derive is static and holds no state. It clears the access tables,
 * then rebuilds everything from the store. The constructor runs it once on the loaded data, and
 * Committed reruns it after any change to the binding or port table.
 */
#include "ImpbBehaviour.h"

namespace qrxsim {

namespace {

constexpr uint32_t kEtherProfile = 1, kIpProfile = 2;
constexpr int64_t kAclMode = 2, kInactive = 1, kActive = 2, kEnabled = 3, kPermit = 2;

// Ports with binding enabled, as a port list (port n at 0x80 >> (n-1)%8).
std::string EnabledPorts(MibStore& store) {
    // Eight bytes cover ports 1 to 64. Port 10 sets bit 0x40 of byte 1.
    std::string ports(8, '\0');
    TableData* t = store.Table("secImpbPortEntry");
    const ObjectDef* state = store.Schema().Object("secImpbPortState");
    if (!t || !state)
        return ports;
    for (const auto& [index, row] : t->rows) {
        const uint32_t port = index.front();
        // Rows for ports outside 1 to 64 are ignored.
        if (port >= 1 && port <= 64 && row[size_t(state->position)].asInt() == kEnabled)
            ports[(port - 1) / 8] = char(ports[(port - 1) / 8] | (0x80 >> ((port - 1) % 8)));
    }
    return ports;
}

bool Overlap(const std::string& a, const std::string& b) {
    // Only the length of the shorter list is compared; the extra bytes of the longer one are not
    // looked at.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] & b[i])
            return true;
    return false;
}

// A row of `table` with `cells` (column name, value); the rest empty.
void PutRow(MibStore& store, const char* table, const Oid& index,
            std::initializer_list<std::pair<const char*, MibValue>> cells) {
    TableData* t = store.Table(table);
    if (!t)
        return;
    // Columns not named stay default-constructed, and names the schema lacks are skipped. Index
    // columns come from the index, and an existing row at that index is replaced.
    Row row(t->def->columns.size());
    for (const auto& [name, value] : cells)
        if (const ObjectDef* c = store.Schema().Object(name))
            row[size_t(c->position)] = value;
    MibStore::FillFromIndex(*t->def, index, row);
    t->rows[index] = std::move(row);
}

} // namespace

ImpbBehaviour::ImpbBehaviour(MibStore& store) {
    Derive(store);
}

void ImpbBehaviour::Committed(MibStore& store, const std::vector<RowChange>& rows,
                              const std::vector<ScalarChange>& /*scalars*/, uint64_t /*nowCs*/) {
    for (const RowChange& rc : rows)
        if (rc.table->name == "secImpbBindingEntry" || rc.table->name == "secImpbPortEntry") {
            Derive(store);
            return;
        }
}

void ImpbBehaviour::Derive(MibStore& store) {
    TableData* bindings = store.Table("secImpbBindingEntry");
    const MibSchema& schema = store.Schema();
    const ObjectDef* mac = schema.Object("secImpbBindingMac");
    const ObjectDef* ports = schema.Object("secImpbBindingPorts");
    const ObjectDef* action = schema.Object("secImpbBindingAction");
    const ObjectDef* mode = schema.Object("secImpbBindingMode");
    if (!bindings || !mac || !ports || !action || !mode)
        return;
    // The tables are emptied first, so rules of bindings that were removed or left acl mode
    // disappear.
    for (const char* name : {"swIpbAclEtherEntry", "swIpbAclIpEntry", "swIpbAclEtherRuleEntry", "swIpbAclIpRuleEntry"})
        if (TableData* t = store.Table(name))
            t->rows.clear();

    const std::string enabled = EnabledPorts(store);
    uint32_t access = 0;
    for (auto& [index, row] : bindings->rows) {
        const std::string& list = row[size_t(ports->position)].bytes;
        row[size_t(action->position)] = MibValue::Int(Overlap(list, enabled) ? kActive : kInactive);
        // Every binding gets its action set, but only the first 128 in acl mode get rules.
        if (row[size_t(mode->position)].asInt() != kAclMode || access >= 128)
            continue;
        // Access IDs count from 1 in the order of the binding table's map.
        ++access;
        std::string portList = list;
        // The rule's port list is padded with zero bytes, or cut, to exactly 8 bytes.
        portList.resize(8, '\0');
        const uint32_t ip = (index[0] << 24) | (index[1] << 16) | (index[2] << 8) | index[3];
        PutRow(store, "swIpbAclEtherRuleEntry", {kEtherProfile, access},
               {{"swIpbAclEtherRuleType", MibValue::Octets("ARP (0806)")},
                {"swIpbAclEtherRulePermit", MibValue::Int(kPermit)},
                {"swIpbAclEtherRulePort", MibValue::Octets(portList)}});
        PutRow(store, "swIpbAclIpRuleEntry", {kIpProfile, access},
               {{"swIpbAclIpRuleSrcMac", row[size_t(mac->position)]},
                {"swIpbAclIpRuleSrcIp", MibValue::Ip(ip)},
                {"swIpbAclIpRulePermit", MibValue::Int(kPermit)},
                {"swIpbAclIpRulePort", MibValue::Octets(portList)}});
    }
    // The two profiles are created only when at least one rule exists.
    if (access == 0)
        return;
    PutRow(store, "swIpbAclEtherEntry", {kEtherProfile}, {{"swIpbAclEtherType", MibValue::Int(1)}});
    // The all-ones masks make the IP rules match the whole source MAC and the whole IP address.
    PutRow(store, "swIpbAclIpEntry", {kIpProfile},
           {{"swIpbAclIpSrcMacMask", MibValue::Octets(std::string(6, '\xff'))},
            {"swIpbAclIpSrcIpMask", MibValue::Ip(0xffffffffu)}});
}

} // namespace qrxsim

#pragma once
#include "snmp/VarDescriptor.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

class NxSNMPRequest2Edits;

// The switch's trunk groups (swTrunkTable) as the trunk and mirror screens
// both read them: the descriptor table, its columns and values, and the
// groups a binding's list view shows.
//
//   binding->Request.VarList.Assign(NxSNMPVarList(PortTrunk::kTable, MVT_UMV, 1));
//   ... after the walk:
//   for (const PortTrunk::Group& g : PortTrunk::ListedGroups(*binding)) ...
namespace PortTrunk {

enum Column { ColIndex, ColMaster, ColMembers, ColFlooding, ColType, ColState };
// The group's state is its row status: enable is active, disable notInService.
enum State : int32_t { Enable = 1, Disable = 2 };
enum Type : int32_t { Static = 2, Lacp = 3 };

extern const VarDescriptor kTable[];
// The member list is 4 octets: check box i stands for bit i.
constexpr int kMemberBits = 32;
// Groups are numbered 1 to this.
constexpr int kMaxGroups = 6;
constexpr int kMinMembers = 2;
constexpr int kMaxMembers = 8;

struct Group {
    int Index = 0;
    int Master = 0;
    QByteArray Members; // port n at bit 0x80 >> ((n - 1) % 8) of octet (n - 1) / 8
    bool Enabled = false;
};

// The groups in `binding`'s list view, as it shows them.
std::vector<Group> ListedGroups(const NxSNMPRequest2Edits& binding);
bool HasPort(const QByteArray& list, int port);
// The group other than `except` (an index) that has `port` among its
// members; nullptr when none has.
const Group* GroupWithPort(const std::vector<Group>& groups, int port, int except = 0);

} // namespace PortTrunk

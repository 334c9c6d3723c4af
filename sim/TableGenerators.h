#pragma once
#include "MibStore.h"

#include <string>

namespace qrxsim {

// Rows made at start-up instead of read from files: a large forwarding
// database for benchmarks, the synthetic rows of the test subtree and
// tables the switch fills itself.
class TableGenerators {
public:
    // Replaces dot1qTpFdbTable with `rows` learned entries in VLAN 1 on the
    // linked-looking ports; MACs 02:5b:00:hh:mm:ll counting up.
    static bool FillForwardingDatabase(MibStore& store, long rows, std::string& error);
    // Rows 1..`rows` of the test table 1.3.6.1.4.1.32473.999.1.
    static bool FillSyntheticTable(MibStore& store, long rows, std::string& error);
    // The DSCP colour map, when the data serves it without rows: every port
    // and DSCP value, priority DSCP/8, DSCP kept, green; expedited
    // forwarding (46) at priority 5 as the switch ships it.
    static void FillDscpColourMap(MibStore& store);
};

} // namespace qrxsim

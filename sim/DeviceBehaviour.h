#pragma once
#include "Behaviour.h"

#include <array>

namespace qrxsim {

// The switch's ports as they move: the link each port shows follows its
// cable (the port information rows of the data), its admin state and its
// speed setting; ifOperStatus, ifAdminStatus, ifSpeed and the front panel's
// LED status follow; traffic counters of linked ports grow; activity bits on
// the LEDs come and go; sysUpTime advances.
class DeviceBehaviour : public Behaviour {
public:
    static constexpr int kPorts = 12;
    static constexpr int kFirstCombo = 9;

    explicit DeviceBehaviour(MibStore& store);

    void Refresh(MibStore& store, uint64_t nowCs) override;
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;

    // Byte offsets of a port's state byte in the LED status (medium 1
    // copper, 2 fibre); -1 when the port has no such medium.
    static int LedOffset(int port, int medium);

private:
    struct Medium {
        bool present = false;
        bool cable = false; // a link partner is plugged in
        int cableNway = 9;  // speed-duplex the cable negotiates (portInfoNwayStatus code)
        bool up = false;
        int nway = 3;
    };
    struct Port {
        std::array<Medium, 2> media;
        std::array<double, 8> counters{}; // in: octets, ucast, mcast, bcast; out: the same
        int oper = 0;
    };

    void Derive(MibStore& store, uint64_t nowCs);
    void WriteLed(MibStore& store, uint64_t nowCs);
    void WriteCounters(MibStore& store);
    static int SpeedMbps(int nway);

    std::array<Port, kPorts + 1> ports_{}; // by port number; [0] unused
    uint64_t lastCs_ = 0;
};

} // namespace qrxsim

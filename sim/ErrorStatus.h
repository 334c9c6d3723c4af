#pragma once

namespace qrxsim {

// SNMP error statuses (RFC 3416); the agent library maps them to version 1.
enum ErrorStatus : int {
    kNoError = 0,
    kGenErr = 5,
    kWrongType = 7,
    kWrongLength = 8,
    kWrongValue = 10,
    kNoCreation = 11,
    kInconsistentValue = 12,
    kResourceUnavailable = 13,
    kCommitFailed = 14,
    kNotWritable = 17,
    kInconsistentName = 18,
};

} // namespace qrxsim

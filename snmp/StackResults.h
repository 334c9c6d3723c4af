#pragma once
#include "snmp/Oid.h"

#include <cstdint>
#include <span>

// The program's result numbering is the one its message tables were written
// for: 0 success, 1..18 agent error status, negative "class" codes (-5 time-out,
// -8 closing), 1401..1414 user-based security, -1402..-1418 v3 message
// processing. The SNMP stack reports its own codes; this table translates them
// once, so NormaliseResult turns every result into the right code and text.
namespace RawResult {
constexpr int Ok = 0;
constexpr int OperationFailed = -1;
constexpr int ResourceUnavailable = -2;
constexpr int InternalError = -3;
constexpr int Timeout = -5;
constexpr int Closing = -8;
constexpr int InvalidPdu = -11;
constexpr int InvalidTarget = -12;
constexpr int InvalidOid = -17;
constexpr int InvalidAddress = -18;
constexpr int TransportInUse = -21;
constexpr int TransportFailed = -22;
constexpr int UsmError = 1401;
constexpr int UsmUnsupportedSecurityLevel = 1403;
constexpr int UsmUnknownSecurityName = 1404;
constexpr int UsmEncryptionError = 1405;
constexpr int UsmDecryptionError = 1406;
constexpr int UsmAuthenticationFailure = 1408;
constexpr int UsmParseError = 1409;
constexpr int UsmUnknownEngineId = 1410;
constexpr int UsmNotInTimeWindow = 1411;
constexpr int UsmUnsupportedAuthProtocol = 1412;
constexpr int UsmUnsupportedPrivProtocol = 1413;
constexpr int MpUnsupportedSecurityModel = -1402;
constexpr int MpInvalidMessage = -1405;
constexpr int MpInvalidEngineId = -1406;
constexpr int MpParseError = -1408;
constexpr int MpCommunityFormatError = -1411;
constexpr int MpUnknownPduHandlers = -1415;
constexpr int MpUnavailableContext = -1416;
constexpr int MpUnknownContext = -1417;
// Lies outside every numbered range, so it reads "Unknown error code!".
constexpr int Unknown = 100000;
} // namespace RawResult

// One row: a result code of the SNMP stack and the program's raw result.
struct StackResultRow {
    int stackCode;
    int raw;
};

// The whole translation table (for inspection and tests).
std::span<const StackResultRow> StackResultTable();

// A stack result code (send failures, session errors and the report types of
// SNMPv3 reports) as the program's raw result. Codes missing from the table
// read as "Operation failed".
int RawFromStackCode(int stackCode);

// The agent's error status: 0..18 pass unchanged; anything else an agent may
// put there is unknown (it must not alias the security numbering).
int RawFromErrorStatus(long status);

// SNMPv3 reports whose counter the stack has no code for (contexts): the
// counter's object identifier decides. 0 when the OID is not one of them.
int RawFromReportOid(const Oid& oid);

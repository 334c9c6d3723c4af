/*
 * Translates results of the net-snmp stack into the program's raw numbering. A fixed table maps
 * the stack's own error codes, agent error statuses in range pass through unchanged, and
 * context-related report OIDs become message-processing codes. StackResultTable exposes the same
 * rows that RawFromStackCode searches, so both read one mapping. Unmatched input never fails:
 * unknown stack codes become OperationFailed, out-of-range statuses Unknown, and other report OIDs
 * 0.
 */
#include "snmp/StackResults.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <algorithm>
#include <array>

namespace {

using namespace RawResult;

// The stack's codes on the left; the right column is the text the operator
// sees (through NormaliseResult). Security failures keep the security texts;
// transport and encoding faults take the nearest "SNMPClass" text.
constexpr std::array<StackResultRow, 52> kTable{{
    {SNMPERR_SUCCESS, Ok},
    {SNMPERR_GENERR, OperationFailed},
    {SNMPERR_BAD_LOCPORT, TransportInUse},
    {SNMPERR_BAD_ADDRESS, InvalidAddress},
    {SNMPERR_BAD_SESSION, InternalError},
    {SNMPERR_TOO_LONG, InvalidPdu},
    {SNMPERR_NO_SOCKET, TransportFailed},
    {SNMPERR_V2_IN_V1, InvalidPdu},
    {SNMPERR_V1_IN_V2, InvalidPdu},
    {SNMPERR_BAD_ASN1_BUILD, InvalidPdu},
    {SNMPERR_BAD_SENDTO, TransportFailed},
    {SNMPERR_BAD_PARSE, MpParseError},
    {SNMPERR_BAD_VERSION, InvalidTarget},
    {SNMPERR_BAD_COMMUNITY, MpCommunityFormatError},
    {SNMPERR_NOAUTH_DESPRIV, UsmUnsupportedSecurityLevel},
    {SNMPERR_ABORT, Closing},
    {SNMPERR_UNKNOWN_PDU, MpUnknownPduHandlers},
    {SNMPERR_TIMEOUT, Timeout},
    {SNMPERR_BAD_RECVFROM, TransportFailed},
    {SNMPERR_BAD_ENG_ID, MpInvalidEngineId},
    {SNMPERR_BAD_SEC_NAME, UsmUnknownSecurityName},
    {SNMPERR_BAD_SEC_LEVEL, UsmUnsupportedSecurityLevel},
    {SNMPERR_ASN_PARSE_ERR, MpParseError},
    {SNMPERR_UNKNOWN_SEC_MODEL, MpUnsupportedSecurityModel},
    {SNMPERR_INVALID_MSG, MpInvalidMessage},
    {SNMPERR_UNKNOWN_ENG_ID, UsmUnknownEngineId},
    {SNMPERR_UNKNOWN_USER_NAME, UsmUnknownSecurityName},
    {SNMPERR_UNSUPPORTED_SEC_LEVEL, UsmUnsupportedSecurityLevel},
    {SNMPERR_AUTHENTICATION_FAILURE, UsmAuthenticationFailure},
    {SNMPERR_NOT_IN_TIME_WINDOW, UsmNotInTimeWindow},
    {SNMPERR_DECRYPTION_ERR, UsmDecryptionError},
    {SNMPERR_SC_GENERAL_FAILURE, UsmError},
    {SNMPERR_SC_NOT_CONFIGURED, UsmError},
    {SNMPERR_KT_NOT_AVAILABLE, UsmError},
    {SNMPERR_UNKNOWN_REPORT, OperationFailed},
    {SNMPERR_USM_GENERICERROR, UsmError},
    {SNMPERR_USM_UNKNOWNSECURITYNAME, UsmUnknownSecurityName},
    {SNMPERR_USM_UNSUPPORTEDSECURITYLEVEL, UsmUnsupportedSecurityLevel},
    {SNMPERR_USM_ENCRYPTIONERROR, UsmEncryptionError},
    {SNMPERR_USM_AUTHENTICATIONFAILURE, UsmAuthenticationFailure},
    {SNMPERR_USM_PARSEERROR, UsmParseError},
    {SNMPERR_USM_UNKNOWNENGINEID, UsmUnknownEngineId},
    {SNMPERR_USM_NOTINTIMEWINDOW, UsmNotInTimeWindow},
    {SNMPERR_USM_DECRYPTIONERROR, UsmDecryptionError},
    {SNMPERR_MAX_SUBID, InvalidOid},
    {SNMPERR_BAD_SUBID, InvalidOid},
    {SNMPERR_LONG_OID, InvalidOid},
    {SNMPERR_NULL_PDU, InvalidPdu},
    {SNMPERR_NO_VARS, InvalidPdu},
    {SNMPERR_VAR_TYPE, InvalidPdu},
    {SNMPERR_MALLOC, ResourceUnavailable},
    {SNMPERR_PROTOCOL, MpInvalidMessage},
}};

} // namespace

// The span views the static array, so it stays valid for the whole program.
std::span<const StackResultRow> StackResultTable() {
    return kTable;
}

int RawFromStackCode(int stackCode) {
    // A linear scan of the 52 rows on the left column only; several codes may share one raw value,
    // e.g. SNMPERR_TIMEOUT gives Timeout.
    auto it = std::find_if(kTable.begin(), kTable.end(),
                           [stackCode](const StackResultRow& r) { return r.stackCode == stackCode; });
    // A code absent from the table falls back to OperationFailed instead of being passed through.
    return it == kTable.end() ? OperationFailed : it->raw;
}

int RawFromErrorStatus(long status) {
    // Statuses 0..18 already equal their raw numbers (0 ok, 1..18 agent error status), e.g. status
    // 2 gives 2.
    if (status >= 0 && status <= 18)
        return int(status);
    // Negative statuses and those above 18 both become Unknown.
    return Unknown;
}

int RawFromReportOid(const Oid& oid) {
    // snmpUnavailableContexts and snmpUnknownContexts (SNMP-TARGET-MIB).
    static const Oid unavailable{1, 3, 6, 1, 6, 3, 12, 1, 4};
    // Both prefixes are built once, on the first call.
    static const Oid unknown{1, 3, 6, 1, 6, 3, 12, 1, 5};
    // A prefix match, so a report OID that carries an instance suffix below either prefix still
    // matches.
    if (OidStartsWith(oid, unavailable))
        return MpUnavailableContext;
    if (OidStartsWith(oid, unknown))
        return MpUnknownContext;
    // Any other report OID gives 0.
    return 0;
}

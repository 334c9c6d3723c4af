#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qrxsim {

// Object identifiers as sub-identifiers; std::vector's ordering is the
// lexicographic ordering of SNMP.
using Oid = std::vector<uint32_t>;

std::optional<Oid> ParseOid(std::string_view text);
std::string OidText(const Oid& oid);
bool OidHasPrefix(const Oid& oid, const Oid& prefix);

// The value types the agent serves. The numbers are the ASN.1 tags, which are
// also the type tags of the .snmprec format.
enum class ValueType : uint8_t {
    None = 0, // no value (an absent cell of a sparse table)
    Integer = 2,
    OctetString = 4,
    Null = 5,
    ObjectId = 6,
    IpAddress = 64,
    Counter32 = 65,
    Gauge32 = 66,
    TimeTicks = 67,
    Counter64 = 70,
};

std::optional<ValueType> ValueTypeFromTag(int tag);
// Schema spelling: "integer", "octets", "oid", "ipaddress", "counter32", ...
std::optional<ValueType> ValueTypeFromName(std::string_view name);
const char* ValueTypeName(ValueType type);

// One typed value, kept small: numbers in `num` (Integer as two's complement),
// octets, IP addresses and object identifiers in `bytes` (an OID as its
// sub-identifiers in native byte order). Short strings such as MAC addresses
// stay inside std::string's own buffer.
struct MibValue {
    ValueType type = ValueType::None;
    uint64_t num = 0;
    std::string bytes;

    bool present() const { return type != ValueType::None; }
    int64_t asInt() const { return static_cast<int64_t>(num); }
    Oid asOid() const;

    static MibValue Int(int64_t v);
    static MibValue Unsigned(ValueType type, uint64_t v);
    static MibValue Octets(std::string v);
    static MibValue FromOid(const Oid& oid);
    static MibValue Ip(uint32_t hostOrder);

    bool operator==(const MibValue& o) const { return type == o.type && num == o.num && bytes == o.bytes; }
};

// The value part of a .snmprec line for `type`; `hex` when the tag carried
// the "x" suffix. nullopt with `error` set when the text is not a value of
// that type.
std::optional<MibValue> ParseValueText(ValueType type, bool hex, std::string_view text, std::string& error);

std::string HexText(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view hex);

} // namespace qrxsim

/*
 * Helpers for Oid and MibValue: parsing dotted OIDs and .snmprec value text into typed values,
 * mapping types to and from tags and schema names, and hex conversion of octets. Numbers go
 * through std::from_chars and must use up the whole text. Object identifiers and IP addresses live
 * in a value's `bytes`, OIDs as native-order 32-bit sub-identifiers and addresses as four bytes in
 * network order.
 */
#include "MibValue.h"

#include <charconv>
#include <cstring>

namespace qrxsim {

namespace {

// Fails on empty text, trailing characters and values that overflow T; from_chars also refuses a
// leading '+' or whitespace, and a '-' when T is unsigned.
template <typename T> bool ParseNumber(std::string_view text, T& out) {
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

struct TypeName {
    ValueType type;
    const char* name;
};
// Shared by ValueTypeFromName and ValueTypeName; None has no entry, so ValueTypeName falls back to
// "none" for it.
constexpr TypeName kTypeNames[] = {
    {ValueType::Integer, "integer"}, {ValueType::OctetString, "octets"},  {ValueType::Null, "null"},
    {ValueType::ObjectId, "oid"},    {ValueType::IpAddress, "ipaddress"}, {ValueType::Counter32, "counter32"},
    {ValueType::Gauge32, "gauge32"}, {ValueType::TimeTicks, "timeticks"}, {ValueType::Counter64, "counter64"},
};

} // namespace

std::optional<Oid> ParseOid(std::string_view text) {
    // One leading dot is dropped, so ".1.3.6" gives {1,3,6}; an empty arc (as in "1..3" or "1.3.")
    // fails, each arc must fit in 32 bits, and more than 128 arcs are refused.
    if (!text.empty() && text.front() == '.')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    Oid out;
    while (true) {
        size_t dot = text.find('.');
        std::string_view part = text.substr(0, dot);
        uint32_t v = 0;
        if (!ParseNumber(part, v))
            return std::nullopt;
        out.push_back(v);
        if (dot == std::string_view::npos)
            break;
        text.remove_prefix(dot + 1);
    }
    if (out.size() > 128)
        return std::nullopt;
    return out;
}

std::string OidText(const Oid& oid) {
    std::string s;
    for (size_t i = 0; i < oid.size(); ++i) {
        if (i)
            s += '.';
        s += std::to_string(oid[i]);
    }
    return s;
}

// An empty prefix matches every OID, and an OID is a prefix of itself.
bool OidHasPrefix(const Oid& oid, const Oid& prefix) {
    return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

std::optional<ValueType> ValueTypeFromTag(int tag) {
    switch (tag) {
    case 2:
    case 4:
    case 5:
    case 6:
    case 64:
    case 65:
    case 66:
    case 67:
    case 70:
        // Only tags that are enumerators reach the cast, so the result is always a valid
        // ValueType; 0 (None) is refused.
        return static_cast<ValueType>(tag);
    default:
        return std::nullopt;
    }
}

std::optional<ValueType> ValueTypeFromName(std::string_view name) {
    for (const auto& t : kTypeNames)
        if (name == t.name)
            return t.type;
    return std::nullopt;
}

const char* ValueTypeName(ValueType type) {
    for (const auto& t : kTypeNames)
        if (t.type == type)
            return t.name;
    return "none";
}

Oid MibValue::asOid() const {
    // Trailing bytes short of a full sub-identifier are ignored; memcpy copies out of the string's
    // buffer without relying on its alignment.
    Oid out(bytes.size() / sizeof(uint32_t));
    if (!out.empty())
        std::memcpy(out.data(), bytes.data(), out.size() * sizeof(uint32_t));
    return out;
}

MibValue MibValue::Int(int64_t v) {
    MibValue m;
    m.type = ValueType::Integer;
    // Stored as two's complement: -1 becomes num 0xFFFFFFFFFFFFFFFF, and asInt gives -1 back.
    m.num = static_cast<uint64_t>(v);
    return m;
}

MibValue MibValue::Unsigned(ValueType type, uint64_t v) {
    MibValue m;
    m.type = type;
    m.num = v;
    return m;
}

MibValue MibValue::Octets(std::string v) {
    MibValue m;
    m.type = ValueType::OctetString;
    m.bytes = std::move(v);
    return m;
}

MibValue MibValue::FromOid(const Oid& oid) {
    MibValue m;
    m.type = ValueType::ObjectId;
    m.bytes.assign(reinterpret_cast<const char*>(oid.data()), oid.size() * sizeof(uint32_t));
    return m;
}

MibValue MibValue::Ip(uint32_t hostOrder) {
    MibValue m;
    m.type = ValueType::IpAddress;
    // The bytes are kept most significant first: 0xC0A80001 becomes C0 A8 00 01.
    char b[4] = {char(hostOrder >> 24), char(hostOrder >> 16), char(hostOrder >> 8), char(hostOrder)};
    m.bytes.assign(b, 4);
    return m;
}

std::string HexText(std::string_view bytes) {
    // Two lower-case digits per byte, e.g. bytes 0A FF give "0aff".
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        s += kDigits[c >> 4];
        s += kDigits[c & 15];
    }
    return s;
}

std::optional<std::string> FromHex(std::string_view hex) {
    // Odd length fails; each pair is read in base 16, either case, and a pair with a non-hex
    // character fails.
    if (hex.size() % 2)
        return std::nullopt;
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        unsigned v = 0;
        auto [p, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, v, 16);
        if (ec != std::errc() || p != hex.data() + i + 2)
            return std::nullopt;
        out += static_cast<char>(v);
    }
    return out;
}

std::optional<MibValue> ParseValueText(ValueType type, bool hex, std::string_view text, std::string& error) {
    MibValue v;
    v.type = type;
    // Only OctetString and IpAddress take the hex form.
    if (hex && type != ValueType::OctetString && type != ValueType::IpAddress) {
        error = std::string("hex form is not allowed for ") + ValueTypeName(type);
        return std::nullopt;
    }
    switch (type) {
    case ValueType::Integer: {
        int64_t n = 0;
        // Integer is parsed as 64-bit and then held to the 32-bit signed range, so "2147483648"
        // fails.
        if (!ParseNumber(text, n) || n < INT32_MIN || n > INT32_MAX) {
            error = "not a 32-bit integer: \"" + std::string(text) + "\"";
            return std::nullopt;
        }
        v.num = static_cast<uint64_t>(n);
        return v;
    }
    case ValueType::Counter32:
    case ValueType::Gauge32:
    case ValueType::TimeTicks: {
        uint32_t n = 0;
        if (!ParseNumber(text, n)) {
            error = "not an unsigned 32-bit number: \"" + std::string(text) + "\"";
            return std::nullopt;
        }
        v.num = n;
        return v;
    }
    case ValueType::Counter64: {
        uint64_t n = 0;
        if (!ParseNumber(text, n)) {
            error = "not an unsigned 64-bit number: \"" + std::string(text) + "\"";
            return std::nullopt;
        }
        v.num = n;
        return v;
    }
    case ValueType::OctetString:
        if (hex) {
            auto b = FromHex(text);
            if (!b) {
                error = "bad hex octets: \"" + std::string(text) + "\"";
                return std::nullopt;
            }
            v.bytes = std::move(*b);
        } else {
            // Plain octet text is kept byte for byte.
            v.bytes = std::string(text);
        }
        return v;
    case ValueType::Null:
        if (!text.empty()) {
            error = "NULL takes no value";
            return std::nullopt;
        }
        return v;
    case ValueType::ObjectId: {
        auto o = ParseOid(text);
        if (!o) {
            error = "not an object identifier: \"" + std::string(text) + "\"";
            return std::nullopt;
        }
        return MibValue::FromOid(*o);
    }
    case ValueType::IpAddress: {
        if (hex) {
            auto b = FromHex(text);
            if (!b || b->size() != 4) {
                error = "bad hex IP address: \"" + std::string(text) + "\"";
                return std::nullopt;
            }
            v.bytes = *b;
            return v;
        }
        auto o = ParseOid(text);
        bool ok = o && o->size() == 4;
        for (size_t i = 0; ok && i < 4; ++i)
            ok = (*o)[i] <= 255;
        if (!ok) {
            error = "not an IPv4 address: \"" + std::string(text) + "\"";
            return std::nullopt;
        }
        return MibValue::Ip(((*o)[0] << 24) | ((*o)[1] << 16) | ((*o)[2] << 8) | (*o)[3]);
    }
    case ValueType::None:
        break;
    }
    // Reached only for ValueType::None.
    error = "no type";
    return std::nullopt;
}

} // namespace qrxsim

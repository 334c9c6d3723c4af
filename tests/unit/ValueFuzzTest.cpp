/*
 * Feeds seeded pseudo-random, often malformed input to the SNMP value decoders and encoders and
 * checks that each call either returns or throws an NxException with an expected code. The Fuzz
 * helper owns one fixed-seed generator, so every run draws the same sequence and a failing round
 * repeats exactly. Each test makes its own Fuzz, so no test shifts another's sequence. Instance
 * decoding, index values, wire values to text, texts to values, port-list texts and date-time
 * octets each get their own loop, and several loops also check that accepted input round-trips.
 */
#include "snmp/DateTime.h"
#include "snmp/Messages.h"
#include "snmp/OptionList.h"
#include "snmp/PortList.h"
#include "snmp/Syntax.h"
#include "snmp/VarList.h"

#include <gtest/gtest.h>
#include <random>

// Hostile-input tests: what an agent or an operator can put in front of the
// decoders must end in a value or an NxException, never a crash or an
// out-of-bounds read (run these under -fsanitize=address,undefined too).
namespace {

// Two named integer options plus an empty terminating entry; handed over at random so option
// lookup is exercised as well.
constexpr OptionEntry kState[] = {{1, "enabled"}, {2, "disabled"}, {}};
const NxOptionList kStateList(kState, OptIntegerValues, false);

// Syntax numbers, 0 and -1 among them, picked at random by several tests; a decoder that does not
// accept one must end in an exception, not a crash.
const int32_t kSyntaxes[] = {0,  1,  2,  3,  4,  5,  6,  7,  63, 64,  65,  66,  67,  68,  69,  70,
                             71, 72, 73, 74, 75, 76, 77, 78, 79, 193, 194, 195, 196, 197, 198, -1};
// Wire type octets, 0xFF included, set on WireValues whose other fields need not match the type.
const uint8_t kTypes[] = {0x00, 0x02, 0x04, 0x05, 0x06, 0x40, 0x41, 0x42, 0x43,
                          0x44, 0x45, 0x46, 0x47, 0x80, 0x81, 0x82, 0x30, 0xFF};

struct Fuzz {
    // Fixed seed: the same numbers come out on every run, so a failing round can be reproduced.
    std::mt19937 rng{20240611u};
    // Uniform draw in 0..n-1; for example, below(4) gives 0, 1, 2 or 3.
    uint32_t below(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(rng); }
    // Uniformly chosen element of a fixed-size array, with N taken from the array type.
    template <typename T, size_t N> T pick(const T (&a)[N]) { return a[below(N)]; }
    // Sub-identifier biased toward edge values; each of the four branches is equally likely.
    uint32_t sub() {
        switch (below(4)) {
        case 0:
            return below(256);
        case 1:
            return below(20);
        case 2:
            // One of 0xFFFFFFFF, 0xFFFFFFFE or 0xFFFFFFFD, to reach the top of the unsigned range.
            return 0xFFFFFFFFu - below(3);
        default:
            return uint32_t(rng());
        }
    }
    // OID of 0..maxLen sub-identifiers, each one drawn by sub().
    Oid oid(size_t maxLen) {
        Oid o(below(uint32_t(maxLen) + 1));
        for (auto& s : o)
            s = sub();
        return o;
    }
    // 0..maxLen random bytes of any value, zero included.
    QByteArray bytes(size_t maxLen) {
        QByteArray b(qsizetype(below(uint32_t(maxLen) + 1)), '\0');
        for (auto& c : b)
            c = char(rng());
        return b;
    }
    // String of 0..maxLen characters, drawn mostly from the alphabet.
    QString text(size_t maxLen) {
        static const char kAlphabet[] = "0123456789abcdefABCDEF .,:-+[]/ dayslNUL()xX\t";
        QString s;
        const uint32_t n = below(uint32_t(maxLen) + 1);
        // Roughly one character in ten is any UTF-16 code unit from 1 to 0xFFFF, lone surrogates
        // included; sizeof kAlphabet - 1 leaves out the terminating NUL.
        for (uint32_t i = 0; i < n; ++i)
            s += below(10) == 0 ? QChar(char16_t(below(0xFFFF) + 1))
                                : QLatin1Char(kAlphabet[below(sizeof kAlphabet - 1)]);
        return s;
    }
};

// Random index layouts meet random instance OIDs: DecodeInstance must succeed or throw -511 or
// -514, and a list that decoded must encode again or throw the same codes.
TEST(ValueFuzzTest, InstanceDecodingOfRandomRemainders) {
    Fuzz f;
    int decoded = 0, refused = 0;
    for (int round = 0; round < 20000; ++round) {
        NxSNMPVarList list;
        list.Kind = MVT_FMV;
        // KeyCount 0..3 is drawn apart from the 1..4 rows, so it can exceed the number of rows.
        list.KeyCount = int32_t(f.below(4));
        const int items = int(f.below(4)) + 1;
        for (int i = 0; i < items; ++i) {
            // Each row is an index column with a random syntax, Implied or not, with or without
            // options; the empty descriptor ends the rows for AppendRows.
            const VarDescriptor row[] = {{" ", "k", f.pick(kSyntaxes),
                                          int32_t(AccNotAccess | (f.below(2) ? Implied : 0)),
                                          f.below(3) == 0 ? &kStateList : nullptr},
                                         {}};
            list.AppendRows(row);
        }
        // Instances have up to 24 sub-ids, or up to 64 one time in eight, so long length prefixes
        // are met as well.
        const Oid instance = f.oid(f.below(8) == 0 ? 64 : 24);
        try {
            list.DecodeInstance(instance);
            ++decoded;
            // What decoded must encode again (or be refused cleanly).
            try {
                list.EncodeInstance();
            } catch (const NxException& e) {
                EXPECT_TRUE(e.code() == -511 || e.code() == -514) << e.code();
            }
        } catch (const NxException& e) {
            EXPECT_TRUE(e.code() == -511 || e.code() == -514) << e.code();
            ++refused;
        }
    }
    // Both outcomes must have been exercised for the run to mean anything.
    EXPECT_GT(decoded, 1000);
    EXPECT_GT(refused, 1000);
}

TEST(ValueFuzzTest, ValidInstancesRoundTrip) {
    // Every well-formed instance of an index column decodes to a text that
    // encodes back to the same sub-identifiers.
    Fuzz f;
    // Index syntaxes; each branch below builds a well-formed instance for the syntax picked.
    const int32_t syntaxes[] = {SynBoolean,     SynInteger,   SynBitString, SynOctetString, SynObjectId,
                                SynIpAddress,   SynCounter,   SynGauge,     SynTimeTicks,   SynOpaque,
                                SynNsapAddress, SynCounter64, SynUInteger,  SynMacAddress,  SynDisplayString,
                                SynIpv6Address, SynBitList};
    for (int round = 0; round < 5000; ++round) {
        const int32_t syntax = f.pick(syntaxes);
        const bool implied = f.below(2) == 1;
        Oid instance;
        const auto octet = [&] { return f.below(256); };
        // Fixed-size forms carry no length; variable forms carry a leading length unless the key
        // is implied.
        switch (syntax) {
        case SynBoolean:
            instance = {f.below(2)};
            break;
        case SynInteger:
        case SynCounter:
        case SynGauge:
        case SynTimeTicks:
        case SynUInteger:
            instance = {f.sub()};
            break;
        // A 64-bit counter takes two sub-identifiers.
        case SynCounter64:
            instance = {f.sub(), f.sub()};
            break;
        case SynIpAddress:
        case SynNsapAddress:
            instance = {octet(), octet(), octet(), octet()};
            break;
        case SynMacAddress:
            for (int i = 0; i < 6; ++i)
                instance.push_back(octet());
            break;
        case SynIpv6Address:
            // An implied IPv6 key takes every remaining octet, so 16 to 23 are generated here.
            for (int i = 0, n = implied ? 16 + int(f.below(8)) : 16; i < n; ++i)
                instance.push_back(octet());
            break;
        case SynObjectId: {
            const Oid content = f.oid(12);
            // A non-implied OID key is prefixed by its length, so content 1.3.6 becomes 3.1.3.6.
            if (!implied)
                instance.push_back(uint32_t(content.size()));
            instance.insert(instance.end(), content.begin(), content.end());
            break;
        }
        // Bit, octet and display strings, opaque values and bit lists: length 0..19, prefixed
        // unless implied.
        default: {
            const uint32_t n = f.below(20);
            if (!implied)
                instance.push_back(n);
            for (uint32_t i = 0; i < n; ++i)
                instance.push_back(octet());
        }
        }
        QString text;
        const auto rest = DecodeIndexValue(syntax, implied, nullptr, instance, text);
        // A well-formed instance must be consumed completely.
        EXPECT_TRUE(rest.empty());
        // An implied OID with no content leaves an empty instance; only that case skips the
        // re-encoding check.
        const bool emptyImpliedOid = syntax == SynObjectId && instance.empty();
        if (!emptyImpliedOid) {
            EXPECT_EQ(EncodeIndexValue(syntax, implied, nullptr, text), instance)
                << "syntax " << syntax << " text " << text.toStdString();
        }
    }
}

TEST(ValueFuzzTest, RandomValuesOfAnyTypeGiveText) {
    Fuzz f;
    for (int round = 0; round < 20000; ++round) {
        WireValue v;
        v.type = f.pick(kTypes);
        // A 32-bit draw shifted left by 0..31 bits, so magnitudes reach 63 bits without overflow
        // and the value is never negative.
        v.integer = int64_t(f.rng()) << f.below(32);
        v.unsignedValue = (uint64_t(f.rng()) << 32) | f.rng();
        // One draw in fifty uses up to 70000 octets, and likewise up to 2000 sub-ids, to reach
        // large inputs.
        v.octets = f.bytes(f.below(50) == 0 ? 70000 : 40);
        v.oid = f.oid(f.below(50) == 0 ? 2000 : 20);
        const int32_t syntax = f.pick(kSyntaxes);
        const QString text = ValueToText(syntax, v, f.below(3) == 0 ? &kStateList : nullptr);
        // Display strings and hex syntaxes are exempt from the non-empty check; every other syntax
        // must give some text for any wire value.
        if (syntax != SynDisplayString && !IsHexSyntax(syntax)) {
            EXPECT_FALSE(text.isEmpty()) << "syntax " << syntax << " type " << int(v.type);
        }
    }
}

TEST(ValueFuzzTest, RandomTextsToValues) {
    Fuzz f;
    for (int round = 0; round < 20000; ++round) {
        const int32_t syntax = f.pick(kSyntaxes);
        // Random texts, one in fifty up to 5000 characters long.
        const QString text = f.text(f.below(50) == 0 ? 5000 : 30);
        try {
            const WireValue v = TextToValue(syntax, text, f.below(3) == 0 ? &kStateList : nullptr);
            // Success is allowed only for syntaxes that IsItemSyntax accepts.
            EXPECT_TRUE(IsItemSyntax(syntax)) << syntax;
            if (syntax == SynDateTime) {
                // A date-time value is always 11 octets, whatever text produced it.
                EXPECT_EQ(v.octets.size(), 11);
            }
        } catch (const NxException& e) {
            EXPECT_EQ(e.code(), -511);
        }
        try {
            EncodeIndexValue(syntax, f.below(2) == 1, nullptr, text);
        } catch (const NxException& e) {
            EXPECT_EQ(e.code(), -511);
        }
        // These three calls only need to return without crashing; NxDateTime of any text must
        // still encode to 11 octets.
        TextToTimeTicks(text);
        HexToOctets(text);
        EXPECT_EQ(NxDateTime(text).ToOctets().size(), 11);
    }
}

TEST(ValueFuzzTest, RandomPortListTexts) {
    Fuzz f;
    for (int round = 0; round < 20000; ++round) {
        // Size text of 0..16 zeros; an accepted port list has as many hex characters as this text.
        const QString size(int(f.below(17)), QLatin1Char('0'));
        const QString text = f.text(30);
        const auto hex = TextToPortList(text, size);
        if (hex) {
            EXPECT_EQ(hex->size(), size.size());
            // What was accepted shows as a text that reads back to the same bits.
            const auto again = TextToPortList(PortListToText(*hex, false), size);
            ASSERT_TRUE(again.has_value()) << text.toStdString();
            EXPECT_EQ(*again, *hex);
        }
        // Random text is fed where hex is expected; only the absence of a crash is checked.
        PortListToText(text, f.below(2) == 1);
        HexFromPortListText(text);
    }
}

TEST(ValueFuzzTest, RandomDateTimeOctets) {
    Fuzz f;
    for (int round = 0; round < 5000; ++round) {
        // 0..14 random bytes, so lengths 8 and 11 both come up.
        const QByteArray o = f.bytes(14);
        NxDateTime dt(QString{});
        const bool ok = dt.FromOctets(o);
        // FromOctets accepts exactly the 8- and 11-octet lengths, whatever the byte values are.
        EXPECT_EQ(ok, o.size() == 8 || o.size() == 11);
        // The text round trip is compared only where the time zone is fully given: octet 8 holds a
        // sign, and octets 9 and 10 a non-zero offset.
        if (ok && o.size() == 11 && (o[8] == '+' || o[8] == '-') && (o[9] != 0 || o[10] != 0)) {
            EXPECT_EQ(NxDateTime(dt.ToText()).ToOctets(), o);
        }
    }
}

} // namespace

/*
 * Exercises NxSNMPVarList, a list of items built from VarDescriptor arrays that end in an empty
 * entry. The tests cover copying and assigning, the flag predicates that decide which items are
 * requested, written and shown, and the mapping of index values to and from the instance
 * sub-identifiers of a table row. In the index tests the leading KeyCount items are the keys.
 * DecodeInstance fills their Value texts from an OID and EncodeInstance turns them back into one;
 * DecodeIndex and EncodeIndex handle one key at a time and pass on the unconsumed rest. Failures
 * are checked through the NxException codes they throw.
 */
#include "snmp/VarList.h"
#include "snmp/Messages.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

#include <gtest/gtest.h>

namespace {

// Options that map 1 and 2 to names, ended by an empty entry.
constexpr OptionEntry kState[] = {{1, "enabled"}, {2, "disabled"}, {}};
const NxOptionList kStateList(kState, OptIntegerValues, false);

// Runs f and returns the NxException code it throws, or 0 when nothing is thrown.
int thrownCode(const std::function<void()>& f) {
    try {
        f();
    } catch (const NxException& e) {
        return e.code();
    }
    return 0;
}

// Builds an Oid from a brace list to keep the case tables short.
Oid oid(std::initializer_list<uint32_t> subs) {
    return Oid(subs);
}

// The index column comes first, with " " as its OID, followed by columns with read-write,
// read-only, write-only and hidden read-only access. The empty descriptor ends the rows, so the
// row after it is never read and lists built from this array have five items.
constexpr VarDescriptor kPowerTable[] = {
    {" ", "Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.1.2", "State", SynInteger, AccReadWrite, &kStateList},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.1.3", "Power", SynGauge, AccReadOnly},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.1.4", "Secret", SynDisplayString, AccWriteOnly},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.1.5", "Kept", SynInteger, AccReadOnly | AccHidden},
    {},
    {"never", "after the terminator", SynInteger, AccReadOnly},
};

TEST(VarListTest, BuildsDeepCopiesOfTheRows) {
    // Kind MVT_FMV with one key, so item 0 is the index column.
    NxSNMPVarList list(kPowerTable, MVT_FMV, 1);
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list.Item(1).Oid, "1.3.6.1.4.1.32473.11.102.1.1.2.1.1.2");
    EXPECT_EQ(list.Item(1).Label, "State");
    EXPECT_EQ(list.Item(1).Options, &kStateList);
    // Value, instance OID and get expression start out empty; the get expression is even null.
    EXPECT_TRUE(list.Item(1).Value.isEmpty());
    EXPECT_TRUE(list.Item(1).InstanceOid.isEmpty());
    EXPECT_TRUE(list.Item(1).GetExpression.isNull());

    // A copy owns its items: changing its value and flags leaves the source untouched.
    NxSNMPVarList copy(list);
    copy.Item(1).Value = "enabled";
    copy.Item(1).Flags |= AccInvalid;
    EXPECT_TRUE(list.Item(1).Value.isEmpty());
    EXPECT_EQ(list.Item(1).Flags, AccReadWrite);

    // The span holds all seven entries, yet building still stops at the terminator.
    const NxSNMPVarList fromSpan(std::span<const VarDescriptor>(kPowerTable), MVT_UMV, 1);
    EXPECT_EQ(fromSpan.Count(), 5);
    // A default list is a scalar list with no items.
    EXPECT_EQ(NxSNMPVarList().Kind, SVT_SV);
    EXPECT_EQ(NxSNMPVarList().Count(), 0);
}

TEST(VarListTest, AssignKeepsInstanceSuffixAndAppendRowsAdds) {
    NxSNMPVarList source(kPowerTable, MVT_UMV, 1);
    source.Caption = "Power Table";
    source.InstanceSuffix = "9";
    NxSNMPVarList target;
    target.InstanceSuffix = "3";
    // Assign takes over the rows, kind, key count and caption, but the target keeps its own
    // InstanceSuffix of "3".
    target.Assign(source);
    EXPECT_EQ(target.Count(), 5);
    EXPECT_EQ(target.Kind, MVT_UMV);
    EXPECT_EQ(target.KeyCount, 1);
    EXPECT_EQ(target.Caption, "Power Table");
    EXPECT_EQ(target.InstanceSuffix, "3");

    // Starting from the second row, the four rows before the terminator are added after the five,
    // so item 5 is State.
    target.AppendRows(kPowerTable + 1);
    EXPECT_EQ(target.Count(), 9);
    EXPECT_EQ(target.Item(5).Label, "State");
}

TEST(VarListTest, AppendInstanceExtendsEveryOid) {
    NxSNMPVarList list(kPowerTable, MVT_SV, 0);
    // The suffix is joined with a dot to every OID, even the index's " " placeholder.
    list.AppendInstance("4.1");
    EXPECT_EQ(list.Item(0).Oid, " .4.1");
    EXPECT_EQ(list.Item(2).Oid, "1.3.6.1.4.1.32473.11.102.1.1.2.1.1.3.4.1");
}

TEST(VarListTest, Predicates) {
    // One case for each row of kPowerTable; the expected answers follow from each row's access
    // bits.
    NxSNMPVarList table(kPowerTable, MVT_FMV, 1);
    struct Case {
        int i;
        bool requested, written, shown, hidden;
    } cases[] = {
        {0, false, true, true, false}, // index column of a table is written (in the OID)
        {1, true, true, true, false},  {2, true, false, true, false},
        {3, false, true, false, true}, // exactly writeonly: a hidden column
        {4, true, false, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table.IsRequested(c.i), c.requested) << c.i;
        EXPECT_EQ(table.IsWritten(c.i), c.written) << c.i;
        EXPECT_EQ(table.IsShownColumn(c.i), c.shown) << c.i;
        EXPECT_EQ(table.IsHiddenColumn(c.i), c.hidden) << c.i;
    }
    // Shown: rows 0 to 2. Hidden: the write-only row and the hidden row.
    EXPECT_EQ(table.ShownColumnCount(), 3);
    EXPECT_EQ(table.HiddenColumnCount(), 2);

    // Outside a table the key count does not make an item written.
    NxSNMPVarList scalars(kPowerTable, SVT_SV, 1);
    EXPECT_FALSE(scalars.IsWritten(0));

    // "invalid" takes an item out of every exchange and hides its column.
    table.Item(1).Flags |= AccInvalid;
    EXPECT_FALSE(table.IsRequested(1));
    EXPECT_FALSE(table.IsWritten(1));
    EXPECT_FALSE(table.IsShownColumn(1));
    EXPECT_TRUE(table.IsHiddenColumn(1));
    // Implied is read from each item's own flags.
    table.Item(0).Flags |= Implied;
    EXPECT_TRUE(table.IsImplied(0));
    EXPECT_FALSE(table.IsImplied(1));
}

// One index syntax, an instance and the text that instance decodes to.
struct IndexCase {
    int32_t syntax;
    int32_t flags; // of the second (last) index item
    Oid instance;
    const char* text;
};

// Two index columns: an integer, then the column under test, then a value column.
NxSNMPVarList twoKeyList(int32_t syntax, int32_t flags, const NxOptionList* options = nullptr) {
    // Items 0 and 1 are the keys; item 2 is an ordinary value column outside the instance.
    NxSNMPVarList list;
    list.Kind = MVT_FMV;
    list.KeyCount = 2;
    const VarDescriptor rows[] = {{" ", "Id", SynInteger, AccNotAccess},
                                  {" ", "Key", syntax, flags, options},
                                  {"1.3.6.1.4.1.32473.1.1.3", "Value", SynInteger, AccReadOnly},
                                  {}};
    list.AppendRows(rows);
    return list;
}

TEST(VarListTest, IndexDecodingAndEncodingPerSyntax) {
    // Every instance starts with the first key, 5. The second key follows: a length prefix for
    // strings and OIDs unless the key is Implied, and fixed counts for addresses, numbers and
    // date-times.
    const IndexCase cases[] = {
        {SynDisplayString, AccNotAccess | Implied, oid({5, 97, 98}), "ab"},
        {SynDisplayString, AccNotAccess, oid({5, 2, 97, 98}), "ab"},
        {SynOctetString, AccNotAccess, oid({5, 3, 0, 160, 255}), "00A0FF"},
        {SynBitList, AccNotAccess | Implied, oid({5, 232, 0}), "E800"},
        {SynMacAddress, AccNotAccess, oid({5, 0, 1, 2, 10, 11, 12}), "0001020A0B0C"},
        {SynCounter64, AccNotAccess, oid({5, 1, 2}), "4294967298"},
        {SynIpAddress, AccNotAccess, oid({5, 10, 90, 90, 90}), "10.90.90.90"},
        {SynObjectId, AccNotAccess, oid({5, 3, 1, 3, 4000000000u}), "1.3.4000000000"},
        {SynObjectId, AccNotAccess | Implied, oid({5, 1, 3, 6}), "1.3.6"},
        {SynInteger, AccNotAccess, oid({5, 4294967295u}), "-1"},
        {SynBoolean, AccNotAccess, oid({5, 1}), "true"},
        {SynBoolean, AccNotAccess, oid({5, 0}), "false"},
        {SynGauge, AccNotAccess, oid({5, 4294967295u}), "4294967295"},
        {SynTimeTicks, AccNotAccess, oid({5, 8640000}), "1 day 0:00:00.00"},
        {SynIpv6Address, AccNotAccess, oid({5, 254, 128, 0, 0, 0, 0, 0, 0, 2, 1, 2, 255, 254, 3, 4, 5}),
         "FE80000000000000020102FFFE030405"},
        {SynIpv6Address, AccNotAccess | Implied, oid({5, 32, 1, 13, 184, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
         "20010DB8000000000000000000000001"},
        {SynDateTime, AccNotAccess, oid({5, 7, 217, 3, 5, 13, 30, 15, 0, 45, 5, 30}),
         "2009-3-5,13:30:15.0,-5:30"},
        {SynDouble, AccNotAccess, oid({5, 0, 0x3FF80000}), "1.5"},
    };
    // Worked values: Counter64 sub-ids 1,2 read as 2^32 + 2 = 4294967298. Integer 4294967295 is -1
    // in two's complement. TimeTicks 8640000 centiseconds is one day. The date-time year 2009 is
    // 7*256 + 217. The double 1.5 puts the low 32 bits of its bit pattern, 0, before the high 32
    // bits, 0x3FF80000.
    for (const auto& c : cases) {
        NxSNMPVarList list = twoKeyList(c.syntax, c.flags);
        list.DecodeInstance(c.instance);
        EXPECT_EQ(list.Item(0).Value, "5") << c.text;
        EXPECT_EQ(list.Item(1).Value, c.text) << c.text;
        EXPECT_EQ(list.EncodeInstance(), c.instance) << c.text;
    }
}

TEST(VarListTest, ImpliedCountsOnlyOnTheLastIndex) {
    // Implied on the first of two keys is ignored: its length is read.
    NxSNMPVarList list;
    list.Kind = MVT_UMV;
    list.KeyCount = 2;
    const VarDescriptor rows[] = {
        {" ", "Name", SynDisplayString, AccNotAccess | Implied}, {" ", "Id", SynInteger, AccNotAccess}, {}};
    list.AppendRows(rows);
    // The leading 2 is the name's length: 120 and 121 give "xy", and 7 is left over for the second
    // key.
    list.DecodeInstance(oid({2, 120, 121, 7}));
    EXPECT_EQ(list.Item(0).Value, "xy");
    EXPECT_EQ(list.Item(1).Value, "7");
    EXPECT_EQ(list.EncodeInstance(), oid({2, 120, 121, 7}));
}

TEST(VarListTest, IndexOptionsMapBothWays) {
    NxSNMPVarList list = twoKeyList(SynInteger, AccNotAccess, &kStateList);
    // Sub-id 1 maps to "enabled" through the options.
    list.DecodeInstance(oid({5, 1}));
    EXPECT_EQ(list.Item(1).Value, "enabled");
    // Names match regardless of case, so "Disabled" encodes to 2.
    list.Item(1).Value = "Disabled";
    EXPECT_EQ(list.EncodeInstance(), oid({5, 2}));
    // A number that has no option stays a plain number text.
    list.DecodeInstance(oid({5, 3}));
    EXPECT_EQ(list.Item(1).Value, "3");
}

TEST(VarListTest, ShortAddressesEncodeNothing) {
    NxSNMPVarList mac = twoKeyList(SynMacAddress, AccNotAccess);
    mac.Item(0).Value = "5";
    mac.Item(1).Value = "0001020304"; // five octets
    // A five-octet MAC value adds no sub-identifiers and raises no error; only the first key's 5
    // remains.
    EXPECT_EQ(mac.EncodeInstance(), oid({5}));
    NxSNMPVarList v6 = twoKeyList(SynIpv6Address, AccNotAccess);
    v6.Item(0).Value = "5";
    v6.Item(1).Value = "FE80000000000000020102FFFE0304"; // fifteen octets
    EXPECT_EQ(v6.EncodeInstance(), oid({5}));
}

TEST(VarListTest, BadInstancesFailAndChangeNothing) {
    struct Case {
        int32_t syntax;
        int32_t flags;
        Oid instance;
        int code;
    } cases[] = {
        {SynDisplayString, AccNotAccess, oid({5, 4, 97, 98}), -514},   // length beyond the instance
        {SynDisplayString, AccNotAccess, oid({5, 4294967295u}), -514}, // huge length
        {SynMacAddress, AccNotAccess, oid({5, 0, 1, 2}), -514},
        {SynCounter64, AccNotAccess, oid({5, 1}), -514},
        {SynIpv6Address, AccNotAccess, oid({5, 1, 2, 3}), -514},
        {SynInteger, AccNotAccess, oid({5}), -514}, // second key missing
        {SynBool8, AccNotAccess, oid({5, 1}), -511},
        {0, AccNotAccess, oid({5, 1}), -511},
    };
    // Each bad instance throws, and both keys keep their old texts, so a failed decode changes
    // nothing. Bool8 and syntax 0 are refused as index syntaxes with -511.
    for (const auto& c : cases) {
        NxSNMPVarList list = twoKeyList(c.syntax, c.flags);
        list.Item(0).Value = "old0";
        list.Item(1).Value = "old1";
        EXPECT_EQ(thrownCode([&] { list.DecodeInstance(c.instance); }), c.code) << c.syntax;
        EXPECT_EQ(list.Item(0).Value, "old0");
        EXPECT_EQ(list.Item(1).Value, "old1");
    }
    NxSNMPVarList bad = twoKeyList(SynInteger, AccNotAccess);
    bad.Item(0).Value = "5";
    // A text that is no integer cannot be encoded, giving -511.
    bad.Item(1).Value = "not a number";
    EXPECT_EQ(thrownCode([&] { bad.EncodeInstance(); }), -511);
    // An unknown syntax makes EncodeIndex fail the same way for a single key.
    bad.Item(1).Syntax = 300;
    bad.Item(1).Value = "1";
    EXPECT_EQ(thrownCode([&] { bad.EncodeIndex(1); }), -511);
}

TEST(VarListTest, DecodeIndexReturnsTheRest) {
    NxSNMPVarList list = twoKeyList(SynDisplayString, AccNotAccess | Implied);
    const Oid instance = oid({7, 104, 105});
    // Key 0 takes the 7 and returns the two sub-ids left over.
    auto rest = list.DecodeIndex(0, instance);
    ASSERT_EQ(rest.size(), 2u);
    // The implied last key takes the whole rest and leaves nothing.
    rest = list.DecodeIndex(1, rest);
    EXPECT_TRUE(rest.empty());
    EXPECT_EQ(list.Item(1).Value, "hi");
    // EncodeIndex returns only this key's sub-identifiers, with no length prefix because the key
    // is implied.
    EXPECT_EQ(list.EncodeIndex(1), oid({104, 105}));
}

} // namespace

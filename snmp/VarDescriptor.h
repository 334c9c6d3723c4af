#pragma once
#include <cstdint>

class NxOptionList;

// Access bits of a descriptor row. Their names (without Implied) are the
// texts of AccessOptions().
enum AccessFlag : int32_t {
    AccNotAccess = 1, // index column: value decoded from the row's instance, never requested
    AccReadOnly = 2,  // requested by get and get-next, shown
    AccWriteOnly = 4, // sent by set
    AccReadWrite = 6,
    AccDerived = 8,  // value computed from GetExpression
    AccHidden = 16,  // kept in a zero-width list column
    AccInvalid = 32, // left out of the current exchange (set and cleared at run time)
    Implied = 64,    // last index column encoded without its length
};

// Kinds of variable list. Their names are the texts of ListKindOptions().
enum ListKind : uint8_t {
    SVT_SV = 0,  // a group of scalars: every request OID gets ".0"
    MVT_SV = 1,  // one instance: OIDs are used as they are
    MVT_FMV = 2, // a table; bound controls stay disabled until a row is selected
    MVT_UMV = 3, // a table; bound controls stay enabled
};

// One static row describing a MIB object. A table is a constexpr array of rows
// ending with a row whose Oid is null ({}):
//   constexpr VarDescriptor kPower[] = {
//       {"1.3.6.1.4.1.32473.11.102.1.1.2.1.1.1", "Total Number Of Port", SynInteger, AccReadOnly},
//       {},
//   };
// Index columns that are not objects of their own have the Oid " " (or "").
struct VarDescriptor {
    const char* Oid = nullptr;
    const char* Label = nullptr;
    int32_t Syntax = 0;
    int32_t Flags = 0;
    const NxOptionList* Options = nullptr;
    const char* GetExpression = nullptr;
    const char* SetExpression = nullptr;
    const char* Spare = nullptr;
    const char* Value = "";
    const char* InstanceOid = "";
};

#include "snmp/VarDescriptor.h"

// Descriptor tables must stay constant-initialised: screens declare them
// constexpr, and a change that broke that would only show at their build.
namespace {
constexpr VarDescriptor kShape[] = {
    {"1.3.6.1.2.1.1.5", "Name", 76, AccReadWrite}, {" ", "Port", 2, AccNotAccess}, {}};
static_assert(kShape[2].Oid == nullptr && kShape[1].Flags == AccNotAccess);
} // namespace

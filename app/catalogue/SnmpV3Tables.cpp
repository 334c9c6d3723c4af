#include "app/catalogue/SnmpV3Tables.h"

#include "app/catalogue/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

constexpr OptionEntry kStorageType[] = {{1, "other"},     {2, "volatile"}, {3, "nonVolatile"},
                                        {4, "permanent"}, {5, "readOnly"}, {}};
const NxOptionList StorageTypeOptions(kStorageType, OptIntegerValues);

constexpr VarDescriptor kTargetAddress[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Address Name", SynDisplayString, AccNotAccess | Implied},
    {"1.3.6.1.6.3.12.1.2.1.2", "Address TDomain", SynObjectId, AccReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.3", "Address TAddress", SynBitString, AccReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.4", "Address Timeout", SynInteger, AccReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.5", "Address Retry Count", SynInteger, AccReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.6", "Address Tag List", SynDisplayString, AccReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.7", "Address Params", SynDisplayString, AccReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.8", "Address Storage Type", SynInteger, AccReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.12.1.2.1.9", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

constexpr ItemFormat kTargetAddressFormats[] = {{4, "%i{n0x255l3}"}};

} // namespace

const std::span<const VarDescriptor> TargetAddressTable(kTargetAddress);

const GenericScreenSpec TargetAddressScreen{
    .Title = "Target Address Table: ",
    .Descriptors = kTargetAddress,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 8,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 8,
    .DeleteStatusText = "destroy",
    .ItemFormats = kTargetAddressFormats,
};

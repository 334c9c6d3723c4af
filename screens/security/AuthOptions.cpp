/*
 * Defines the option lists that turn the authentication screens' integer values into names. The
 * login, enable and server-protocol lists take their values from AuthMethod; the member-protocol
 * list has its own numbering.
 */
#include "screens/security/AuthOptions.h"

#include "snmp/OptionList.h"

namespace {

// Value 7 is left out here; only the enable list uses it.
constexpr OptionEntry kLoginMethod[] = {{AuthMethod::Tacacs, "tacacs"},
                                        {AuthMethod::Xtacacs, "xtacacs"},
                                        {AuthMethod::TacacsPlus, "tacacs+"},
                                        {AuthMethod::Radius, "radius"},
                                        {AuthMethod::ServerGroup, "server-group"},
                                        {AuthMethod::Local, "local"},
                                        {AuthMethod::None, "none"},
                                        {AuthMethod::Other, "other"},
                                        {}};
constexpr OptionEntry kEnableMethod[] = {{AuthMethod::Tacacs, "tacacs"},
                                         {AuthMethod::Xtacacs, "xtacacs"},
                                         {AuthMethod::TacacsPlus, "tacacs+"},
                                         {AuthMethod::Radius, "radius"},
                                         {AuthMethod::ServerGroup, "server-group"},
                                         {AuthMethod::LocalEnable, "local-enable"},
                                         {AuthMethod::None, "none"},
                                         {AuthMethod::Other, "other"},
                                         {}};
constexpr OptionEntry kServerProtocol[] = {{AuthMethod::Tacacs, "tacacs"},
                                           {AuthMethod::Xtacacs, "xtacacs"},
                                           {AuthMethod::TacacsPlus, "tacacs+"},
                                           {AuthMethod::Radius, "radius"},
                                           {}};
// These are plain numbers, not AuthMethod values: none is 5 and other is 6 here, against 8 and 9
// in AuthMethod, so a member value must not be compared with AuthMethod::None or Other.
constexpr OptionEntry kMemberProtocol[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs+"}, {4, "radius"}, {5, "none"}, {6, "other"}, {}};

} // namespace

// Each list is built from its entry table with integer values; every table ends with an empty
// entry.
const NxOptionList LoginMethodOptions(kLoginMethod, OptIntegerValues);
const NxOptionList EnableMethodOptions(kEnableMethod, OptIntegerValues);
const NxOptionList ServerProtocolOptions(kServerProtocol, OptIntegerValues);
const NxOptionList MemberProtocolOptions(kMemberProtocol, OptIntegerValues);

#pragma once
#include "app/catalogue/MenuEntry.h"

#include <span>

// The rows of each top-level menu, in menu order. "Layer 2" is kept in three
// arrays: the first ends with "RSPAN Management", the second runs from
// "Multicast Filter Mode VLAN Table" to "MLD Snooping Management", the third
// starts with "Packet Storm Management".
extern const std::span<const MenuEntry> ConfigurationMenuEntries;
extern const std::span<const MenuEntry> RmonMenuEntries;
extern const std::span<const MenuEntry> BridgeMenuEntries;
extern const std::span<const MenuEntry> VlanMenuEntries;
extern const std::span<const MenuEntry> SnmpV3MenuEntries;
extern const std::span<const MenuEntry> SecurityMenuEntries;
extern const std::span<const MenuEntry> Layer2MenuEntries;
extern const std::span<const MenuEntry> Layer2MulticastMenuEntries;
extern const std::span<const MenuEntry> Layer2MoreMenuEntries;
extern const std::span<const MenuEntry> Layer3MenuEntries;
extern const std::span<const MenuEntry> UnifiedIpMenuEntries;
extern const std::span<const MenuEntry> SFlowMenuEntries;
extern const std::span<const MenuEntry> HelpMenuEntries;

#pragma once

class NxOptionList;

// Enumerations of the port information table, shared by the port popup's
// screens and the Layer 2 port tables.
extern const NxOptionList PortTypeOptions;
extern const NxOptionList LinkStatusOptions;
extern const NxOptionList NwayStatusOptions;
extern const NxOptionList ErrorDisableOptions;

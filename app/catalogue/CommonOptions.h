#pragma once

class NxOptionList;

// Enumerations shared by many generic screens.
// RowStatus (SNMPv2-TC): active(1) ... destroy(6), in this order.
extern const NxOptionList RowStatusOptions;
// TruthValue (SNMPv2-TC): true(1), false(2).
extern const NxOptionList TruthValueOptions;
// The switch's on/off states: enabled(1), disabled(2).
extern const NxOptionList EnabledDisabledOptions;
// The older groups' on/off states: other(1), disabled(2), enabled(3).
extern const NxOptionList OtherDisabledEnabledOptions;

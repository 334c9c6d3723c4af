#pragma once
#include "snmp/VarDescriptor.h"
#include "views/GenericScreen.h"

// Generic screens of the menu "sFlow": the agent, its receivers (collectors)
// and, per port, a flow sampler and a counter poller sending to a receiver.

extern const GenericScreenSpec SFlowGeneralInformationScreen;
extern const GenericScreenSpec SFlowReceiverScreen;
extern const GenericScreenSpec SFlowFlowSamplerScreen;
extern const GenericScreenSpec SFlowCounterPollerScreen;

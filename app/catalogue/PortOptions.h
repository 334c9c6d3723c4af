#pragma once
// The port information lists live with the SNMP library, where screens reach them.
#include "snmp/PortOptions.h"

#pragma once
// The shared enumerations live with the SNMP library, where screens reach them.
#include "snmp/CommonOptions.h"

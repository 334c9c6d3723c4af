#include "snmp/BinaryString.h"

// Everything of NxBinaryString is inline; this unit keeps the one-source-per-class layout.

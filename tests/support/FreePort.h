#pragma once
#include <cstdint>

// A UDP port on 127.0.0.1 that was free a moment ago (bound to port 0 and
// released). Tests start their agents on it.
uint16_t FreeUdpPort();

#pragma once
#include <QString>

// Number of front ports of a switch model by its exact name ("QRX-5112"
// gives 12); 0 for a model this program does not know. Port selectors show
// this many ports.
int ModelPortCount(const QString& model);

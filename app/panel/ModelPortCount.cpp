/*
 * Looks up a model's front-port count by exact, case-sensitive name. A longer or different name
 * gives 0.
 */
#include "app/panel/ModelPortCount.h"

namespace {

struct ModelPorts {
    const char* Model;
    int Ports;
};

constexpr ModelPorts kModels[] = {
    {"QRX-5112", 12},
    {"QRX-5112G", 12},
    {"QRX-6040", 28},
};

} // namespace

int ModelPortCount(const QString& model) {
    for (const ModelPorts& row : kModels)
        if (model == QLatin1String(row.Model))
            return row.Ports;
    return 0;
}

/*
 * Refuses a SET that leaves the web and telnet TCP ports equal, comparing the values as they would
 * stand after the SET, with the stored value for a port not written.
 */
#include "Layer2ControlBehaviour.h"

#include "ErrorStatus.h"
#include "SimValues.h"

namespace qrxsim {

Behaviour::Verdict Layer2ControlBehaviour::CheckScalars(const MibStore& store,
                                                        const std::vector<ScalarChange>& scalars) {
    const int webAt = WriteOf(scalars, "swDevCtrlWebTcpPort");
    const int telnetAt = WriteOf(scalars, "swDevCtrlTelnetTcpPort");
    if (webAt < 0 && telnetAt < 0)
        return {};
    const MibValue* web = ScalarAfter(store, scalars, "swDevCtrlWebTcpPort");
    const MibValue* telnet = ScalarAfter(store, scalars, "swDevCtrlTelnetTcpPort");
    if (!web || !telnet || web->asInt() != telnet->asInt())
        return {};
    // When both ports are written, the web port takes the blame.
    return {kInconsistentValue, webAt >= 0 ? webAt : telnetAt};
}

} // namespace qrxsim

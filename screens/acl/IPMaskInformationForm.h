#pragma once
#include "screens/acl/AclMaskForm.h"

// The switch's IP masks (swAclIpTable): which fields of an IP packet the
// rules under a mask examine -- VLAN, source and destination address bits,
// DSCP, and by protocol the ICMP, IGMP, TCP or UDP fields or a protocol ID.
// Lists the masks, creates one, deletes the selected one.
//
// Add checks what it will send (addresses, hex masks, numbers), refuses a
// listed ID or name and a status other than createAndGo, and sends only the
// columns the chosen protocol and options give a meaning: a protocol's
// options and masks go only with that protocol, a port mask only with the
// TCP or UDP option that names it, an empty edit never (AddColumns). Delete
// sends destroy alone.
//
//   TIPMaskInformationForm form(mainWindow);   // reads the table at once
//   form.setWindowTitle("IP Mask: " + DeviceAddressText());
//   form.ShowModal();
class TIPMaskInformationForm : public TAclMaskForm {
    Q_OBJECT
public:
    explicit TIPMaskInformationForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    // Use Protocol Type and ICMP Option.
    enum : int32_t { ProtoNone = 1, ProtoIcmp, ProtoIgmp, ProtoTcp, ProtoUdp, ProtoId };
    enum : int32_t { IcmpNone = 1 };

protected:
    bool AddChecks() override;
    std::vector<int> AddColumns() override;
};

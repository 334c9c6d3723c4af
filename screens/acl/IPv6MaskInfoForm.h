#pragma once
#include "screens/acl/AclMaskForm.h"

// The switch's IPv6 masks (swAclIpv6Table): which fields of an IPv6 packet
// the rules under a mask examine -- class, flow label, source and
// destination address bits, and TCP or UDP ports. Lists the masks, creates
// one, deletes the selected one.
//
// Each column but the name has a check box: Add sends the ticked columns,
// the name and nothing else. Controls that the choices make meaningless are
// switched off (emptied, disabled, their box cleared): the TCP or UDP
// option and port masks follow the protocol, the port masks their option,
// the address masks the address state; a ticked class or flow label
// switches the address controls off, as the switch does not take both.
// Delete sends destroy alone.
//
//   TIPv6MaskInfoForm form(mainWindow);   // reads the table at once
//   form.setWindowTitle("IPv6 Mask: " + DeviceAddressText());
//   form.ShowModal();
class TIPv6MaskInfoForm : public TAclMaskForm {
    Q_OBJECT
public:
    explicit TIPv6MaskInfoForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    // Use Protocol Type.
    enum : int32_t { ProtoNone = 1, ProtoTcp, ProtoUdp };
    // The group mark of the address controls.
    static constexpr int kAddressGroup = 1;

    void ClearEditor() override;

protected:
    bool AddChecks() override;
    std::vector<int> AddColumns() override;
    void RowSelected(int row, bool selected) override;

private:
    // The protocol and address-state rules, then the class and flow label's.
    void applyRules();
    void classOrFlowLabelTicked();
    void switchItem(int item, bool on);
};

#pragma once
#include "screens/acl/AclMaskForm.h"

// The switch's packet-content masks (swAclPktContentTable): up to four
// chunks of a frame that the rules under a mask examine, each with its
// state, chunk number and offset mask. Lists the masks, creates one,
// deletes the selected one.
//
// Add needs the ID, the name and at least one enabled chunk with its value
// and an offset of 1 to 8 hex digits (sent as its four octets); a disabled
// chunk goes with its state alone. Delete sends destroy alone.
//
//   TPktContentMaskForm form(mainWindow);   // reads the table at once
//   form.setWindowTitle("Packet Content Mask: " + DeviceAddressText());
//   form.ShowModal();
class TPktContentMaskForm : public TAclMaskForm {
    Q_OBJECT
public:
    explicit TPktContentMaskForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    static constexpr int kChunks = 4;

protected:
    bool AddChecks() override;
    std::vector<int> AddColumns() override;
};

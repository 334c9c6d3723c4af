#pragma once
#include "screens/ScalarScreen.h"

#include <QList>

class QCheckBox;

// The SSL certificate file the switch loads from a file server: the
// server's address, the paths of the certificate and its key, the control
// that starts a load or deletes the certificate, and the kind loaded. Each
// writable field has a box that decides whether it is written ("Set
// Checked"); a load is File Control start with the address and paths.
// Deleting the certificate is confirmed first. After every write the group
// is read again and the boxes are cleared.
//
//   TCertificateFileForm form(mainWindow);   // reads at once
//   form.ShowModal();
class TCertificateFileForm : public TScalarScreen {
    Q_OBJECT
public:
    explicit TCertificateFileForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void SetBtnClick() override;
    void CheckAllClick() { tickAll(true); }
    void ClearAllClick() { tickAll(false); }

private:
    void tickAll(bool ticked);

    QList<QCheckBox*> m_boxes; // by writable item
};

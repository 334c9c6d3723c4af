/*
 * Edits the switch's single set of SSL certificate file values: server address, certificate and
 * key paths, a file control action, and a read-only status. A row of four check boxes, in the same
 * order as kWritable, picks which values Set writes. Check All and Clear All tick or untick every
 * box. Set checks the address only when it is to be sent and asks before a delete. It then writes
 * in one chain, unticks the boxes and rereads.
 */
#include "screens/system/CertificateFileForm.h"

#include "screens/system/FileServerAddress.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

enum CertificateItem { ItemAddress, ItemPath, ItemKeyPath, ItemControl, ItemStatus };

constexpr int32_t kDelete = 4;
constexpr OptionEntry kFileControl[] = {{1, "other"}, {2, "inactive"}, {3, "start"}, {kDelete, "delete"}, {}};
const NxOptionList FileControlOptions(kFileControl, OptIntegerValues);
constexpr OptionEntry kCertificateKind[] = {{1, "none"}, {2, "rsa"}, {3, "dsa"}, {}};
const NxOptionList CertificateKindOptions(kCertificateKind, OptIntegerValues);

constexpr VarDescriptor kCertificate[] = {
    {"1.3.6.1.4.1.32473.12.7.2.1", "Certificate File IP Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.7.2.2", "Certificate File Path", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.7.2.3", "Certificate Key File Path", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.7.2.4", "Certificate File Ctrl", SynInteger, AccReadWrite, &FileControlOptions},
    {"1.3.6.1.4.1.32473.12.7.2.5", "Certificate File Show Satus", SynInteger, AccReadOnly,
     &CertificateKindOptions},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ItemAddress, .Label = "IP Address", .Format = "%s{l16}", .Name = "ED_IPAddress"},
    {.Item = ItemPath, .Label = "File Path", .Format = "%s{l64}", .Name = "ED_FilePath"},
    {.Item = ItemKeyPath, .Label = "Key File Path", .Format = "%s{l64}", .Name = "ED_KeyFilePath"},
    {.Item = ItemControl, .Label = "File Control", .Kind = EditorKind::Combo, .Name = "Combox_FileControl"},
    {.Item = ItemStatus, .Label = "Show Status", .Name = "ED_Status"},
};

// Box i of kBoxes and m_boxes writes item kWritable[i], so both arrays must keep the same order
// and length.
constexpr int kWritable[] = {ItemAddress, ItemPath, ItemKeyPath, ItemControl};

constexpr ScalarScreenSpec kSpec{.Caption = "SSL Certificate File",
                                 .Table = kCertificate,
                                 .Editor = kEditor,
                                 .SetColumns = kWritable,
                                 .SetCaption = "Set Checked",
                                 .Status = StatusPlace::Memo,
                                 .Width = 640,
                                 .Height = 360};

struct Box {
    const char* caption;
    const char* name;
};
// Same order as kWritable: box 0 is the address and box 3 the file control, which Set tests by
// index.
constexpr Box kBoxes[] = {{"IP Address", "CheckBox_IPAddress"},
                          {"File Path", "CheckBox_FilePath"},
                          {"Key File Path", "CheckBox_KeyFilePath"},
                          {"File Control", "CheckBox_FileControl"}};

} // namespace

TCertificateFileForm::TCertificateFileForm(QWidget* parent, int portCount)
    : TScalarScreen(parent, portCount, kSpec) {
    // The status is only read, so its edit takes no typing.
    if (auto* status = qobject_cast<QLineEdit*>(Control(ItemStatus)))
        status->setReadOnly(true);
    auto* boxes = new QWidget(this);
    auto* row = new QHBoxLayout(boxes);
    row->setContentsMargins(0, 0, 0, 0);
    for (const Box& b : kBoxes) {
        auto* box = new QCheckBox(QString::fromLatin1(b.caption), boxes);
        box->setObjectName(QString::fromLatin1(b.name));
        row->addWidget(box);
        m_boxes << box;
    }
    AddEditorWidget("Write", boxes);
    // Each button calls its handler through a member function pointer. With autoDefault off, Enter
    // does not press a focused button.
    for (auto [caption, name, handler] :
         {std::tuple{"Check All", "btnCheckAll", &TCertificateFileForm::CheckAllClick},
          std::tuple{"Clear All", "btnClearAll", &TCertificateFileForm::ClearAllClick}}) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        AddEditorWidget("", button);
    }
    StartFirstRead();
}

void TCertificateFileForm::tickAll(bool ticked) {
    for (QCheckBox* box : std::as_const(m_boxes))
        box->setChecked(ticked);
}

void TCertificateFileForm::SetBtnClick() {
    if (!CheckReady(Binding))
        return;
    // For example, boxes 1 and 3 ticked give {ItemPath, ItemControl}.
    std::vector<int> columns;
    for (int i = 0; i < m_boxes.size(); ++i)
        if (m_boxes[i]->isChecked())
            columns.push_back(kWritable[i]);
    if (columns.empty()) {
        Dialogs::Info(this, QStringLiteral("Please check the items to set."));
        return;
    }
    // The address is checked only when it will be sent.
    if (m_boxes[0]->isChecked() &&
        !CheckFileServerAddress(this, qobject_cast<QLineEdit*>(Control(ItemAddress))))
        return;
    auto* control = qobject_cast<QComboBox*>(Control(ItemControl));
    // The combo's shown text is compared, so the confirmation depends on the word "delete" in
    // kFileControl.
    if (m_boxes[3]->isChecked() && control && control->currentText() == QLatin1String("delete") &&
        !Dialogs::Confirm(this, QStringLiteral("Delete the certificate on the switch?")))
        return;
    // RunCycle reports whether the write was started. When it was not, the boxes are unticked here
    // as well.
    const bool sent = RunCycle(*Binding, [this, &columns] {
        WriteChain(*Binding, {columns}, [this](bool) {
            tickAll(false);
            // The reread runs only while Binding is still set.
            if (Binding)
                Guarded(*Binding, [this] { StartRefresh(*Binding); });
        });
    });
    if (!sent)
        tickAll(false);
}

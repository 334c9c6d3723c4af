#pragma once
#include "screens/TableScreen.h"

// The access-list masks and rules the switch builds itself for IP-MAC
// bindings in acl mode (owner ipbind), shown and never written: four views
// of one kind, each a table with its row shown in locked controls and
// "Refresh" (closing besides).
//
//   TIBPIPRuleForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class TIpBindAclView : public TTableScreen {
    Q_OBJECT
public:
    TIpBindAclView(QWidget* parent, int portCount, const TableScreenSpec& spec);
};

class TIBPACLEtherMaskForm : public TIpBindAclView {
    Q_OBJECT
public:
    explicit TIBPACLEtherMaskForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};

class TIBPEtherRuleForm : public TIpBindAclView {
    Q_OBJECT
public:
    explicit TIBPEtherRuleForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};

class TIBPIPMaskForm : public TIpBindAclView {
    Q_OBJECT
public:
    explicit TIBPIPMaskForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};

class TIBPIPRuleForm : public TIpBindAclView {
    Q_OBJECT
public:
    explicit TIBPIPRuleForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};

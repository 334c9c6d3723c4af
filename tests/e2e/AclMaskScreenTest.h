#pragma once
// What the access-list mask screens' tests against qrx5112-sim share: the
// mask tables' cells by column and profile ID, the agent's view of them
// through net-snmp's tools, the screen's controls by name, and what the
// status panel said of a write before the read after it replaced the text.
#include "snmp/VarDescriptor.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <initializer_list>

namespace aclmasktest {

const QString kEtherMask = "1.3.6.1.4.1.32473.12.9.2.1.1";
const QString kIpMask = "1.3.6.1.4.1.32473.12.9.2.2.1";
const QString kIpv6Mask = "1.3.6.1.4.1.32473.12.9.2.4.1";
const QString kPktMask = "1.3.6.1.4.1.32473.12.9.2.8.1";

// Column `column` of mask `id`.
inline QString Cell(const QString& entry, int column, int id) {
    return entry + '.' + QString::number(column) + '.' + QString::number(id);
}
inline QStringList Cells(const QString& entry, std::initializer_list<int> columns, int id) {
    QStringList out;
    for (int column : columns)
        out << Cell(entry, column, id);
    return out;
}

template <class Screen> class AclMaskScreenTest : public ScreenSimFixture<Screen> {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("snmpset").isEmpty())
            GTEST_SKIP() << "net-snmp's command-line tools are not installed";
        ScreenSimFixture<Screen>::SetUp();
    }

    NxListView* list() const { return this->form->List(); }
    QLineEdit* edit(const char* name) const { return this->template ctl<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return this->template ctl<QComboBox>(name); }
    QAbstractButton* check(const char* name) const { return this->template ctl<QAbstractButton>(name); }

    // Chooses the entry `text` of a combo box, as the operator would.
    void choose(const char* name, const char* text) {
        QComboBox* box = combo(name);
        ASSERT_NE(box, nullptr) << name;
        const int index = box->findText(QString::fromLatin1(text));
        ASSERT_GE(index, 0) << name << " has no " << text;
        box->setCurrentIndex(index);
    }
    void type(const char* name, const QString& text) {
        QLineEdit* box = edit(name);
        ASSERT_NE(box, nullptr) << name;
        box->setText(text);
    }
    // The row of profile ID `id`, -1 when not listed.
    int rowOf(int id) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == QString::number(id))
                return r;
        return -1;
    }
    QString panel() const { return this->form->StatusLines().join('\n'); }

    // What the agent holds, "none" for a missing instance.
    QString agent(const QString& oid) const {
        QString out = this->AgentValue(oid);
        if (out.startsWith("No Such"))
            return "none";
        return out.remove('"').trimmed();
    }
    // A set with net-snmp's snmpset behind the screen's back.
    bool agentSet(const QStringList& varbinds) const {
        const ToolResult r = RunNetSnmpTool(
            "snmpset",
            QStringList{"-v2c", "-c", "harbour", "-t", "2", "-r", "1", this->sim->Target()} + varbinds);
        return r.exitCode == 0;
    }

    // Presses `button` and waits for its write and the read after it; the
    // status panel's text between the two.
    QString pressAndReadResult(const char* button) {
        this->relay->HoldAfter = 1; // the set's answer passes, the read waits
        this->press(button);
        WaitUntil([&] { return panel().startsWith("Set: "); });
        const QString shown = panel();
        this->relay->HoldAfter = -1;
        this->relay->Release();
        EXPECT_TRUE(this->waitComplete());
        return shown;
    }

    // No item of the table's list is left out of the next exchange.
    bool everyItemTakesPart() const {
        const NxSNMPVarList& items = this->form->TableBinding->Request.VarList;
        for (int i = 0; i < items.Count(); ++i)
            if (items.Item(i).Flags & AccInvalid)
                return false;
        return true;
    }
    // The widget that has (or last had) the focus in the screen.
    QWidget* focused() const { return this->form->focusWidget(); }
};

} // namespace aclmasktest

#pragma once
// What the access-list and CPU filter rule screens' tests against
// qrx5112-sim share: a rule's cells by column, profile and access ID, the
// masks the simulator does not serve from the start, and the screen's check
// boxes and port boxes by name.
#include "tests/e2e/AclMaskScreenTest.h"

#include <QCheckBox>

namespace aclruletest {

const QString kAcl = "1.3.6.1.4.1.32473.12.9";
const QString kEtherRule = kAcl + ".3.1.1";
const QString kIpRule = kAcl + ".3.2.1";
const QString kIpv6Rule = kAcl + ".3.4.1";
const QString kPktRule = kAcl + ".3.7.1";
const QString kCpuEtherRule = kAcl + ".5.1.1";
const QString kCpuIpRule = kAcl + ".5.2.1";
const QString kCpuPktRule = kAcl + ".5.3.1";
const QString kCpuIpv6Rule = kAcl + ".5.4.1";

// A rule's cell: column, profile ID, access ID.
inline QString Cell(const QString& entry, int column, int profile, int access) {
    return QStringLiteral("%1.%2.%3.%4").arg(entry).arg(column).arg(profile).arg(access);
}
inline QStringList Cells(const QString& entry, std::initializer_list<int> columns, int profile, int access) {
    QStringList out;
    for (int column : columns)
        out << Cell(entry, column, profile, access);
    return out;
}

// Access-list masks the simulator does not serve from the start: an IPv6
// mask 3 on the source address, a packet-content mask 4 on chunk 1 at
// offset 4.
inline QStringList Ipv6MaskSeed() {
    const QString m = kAcl + ".2.4.1.";
    return {m + "4.3",  "i", "3",  m + "5.3", "x", "ffffffffffffffff0000000000000000",
            m + "10.3", "s", "v6", m + "7.3", "i", "4"};
}
inline QStringList PktMaskSeed() {
    const QString m = kAcl + ".2.8.1.";
    return {m + "2.4", "i", "1", m + "3.4", "i", "4", m + "17.4", "s", "pkt", m + "14.4", "i", "4"};
}

template <class Screen> class AclRuleScreenTest : public aclmasktest::AclMaskScreenTest<Screen> {
protected:
    void tick(const char* name, bool on = true) {
        QAbstractButton* box = this->check(name);
        ASSERT_NE(box, nullptr) << name;
        ASSERT_TRUE(box->isEnabled()) << name;
        box->setChecked(on);
    }
    // Port box `i` (0: port 1).
    QAbstractButton* port(int i) const { return this->form->Ports()->PortCheckBoxes[i]; }
    void choosePort(int i) { port(i)->setChecked(true); }
    // The row of a rule, -1 when not listed.
    int rowOf(int profile, int access) const {
        for (int r = 0; r < this->list()->RowCount(); ++r)
            if (this->list()->Text(r, 0) == QString::number(profile) &&
                this->list()->Text(r, 1) == QString::number(access))
                return r;
        return -1;
    }
    // An empty editor for a new rule with its IDs typed.
    void newRule(const char* profileEdit, const char* accessEdit, int profile, int access) {
        this->list()->Select(-1);
        this->form->ClearEditor(); // as a lost selection leaves it
        this->type(profileEdit, QString::number(profile));
        this->type(accessEdit, QString::number(access));
    }
    // Presses a write button; true when one set went out and the read after
    // it ended.
    bool pressWrite(const char* name) {
        this->relay->Sets.clear();
        this->press(name);
        return this->waitComplete() && this->relay->Sets.size() == 1;
    }
};

} // namespace aclruletest

#pragma once
#include "screens/layer2/StackingPortUitForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <initializer_list>

// What the layer-2 screens' simulator tests share beyond ScreenSimFixture:
// the agent's view of an instance, the port selector on a tab page, rows
// found by their key texts, and the status lines that reported a failure.
//
//   class GarpSimTest : public Layer2ScreenFixture<TGARPForm> {};
//   EXPECT_EQ(agent(kJoin + "3"), "40");
template <class Screen> class Layer2ScreenFixture : public ScreenSimFixture<Screen> {
protected:
    // What the agent holds: texts without quotes, port lists as hex digits
    // without blanks, "none" for a missing instance.
    QString agent(const QString& oid) const {
        QString out = this->AgentValue(oid);
        if (out.startsWith("No Such"))
            return "none";
        return out.remove('"').trimmed();
    }
    QString agentPorts(const QString& oid) const { return agent(oid).remove(' '); }

    NxListView* list(const char* name) const { return this->template ctl<NxListView>(name); }
    // The first row whose leading columns read `keys`; -1 when none does.
    static int rowOf(NxListView* list, const QStringList& keys) {
        list->Flush();
        for (int r = 0; r < list->RowCount(); ++r) {
            bool same = true;
            for (int c = 0; c < keys.size() && same; ++c)
                same = list->Text(r, c).compare(keys[c], Qt::CaseInsensitive) == 0;
            if (same)
                return r;
        }
        return -1;
    }
    // The port selector on the tab page `page`.
    TStackingPortUitForm* ports(const char* page) const {
        QWidget* sheet = this->ctl(page);
        return sheet ? sheet->findChild<TStackingPortUitForm*>() : nullptr;
    }
    static void check(TStackingPortUitForm* selector, std::initializer_list<int> portNumbers) {
        for (int p : portNumbers)
            selector->PortCheckBoxes[p - 1]->setChecked(true);
    }
    // The port numbers whose boxes are checked.
    static QList<int> checked(TStackingPortUitForm* selector, int count = 12) {
        QList<int> out;
        for (int i = 0; i < count; ++i)
            if (selector->PortCheckBoxes[i]->isChecked())
                out << i + 1;
        return out;
    }
    void chooseText(const char* combo, const QString& text) {
        auto* box = this->template ctl<QComboBox>(combo);
        ASSERT_NE(box, nullptr) << combo;
        box->setCurrentIndex(box->findText(text));
        ASSERT_GE(box->currentIndex(), 0) << text.toStdString();
    }
    QString statusText() const { return this->form->StatusLines().join('\n'); }
};

/*
 * Two free functions turn a name or a hex string into the dotted suffix that keys a table row.
 * DialogScreenTest adds to ScreenSimFixture the list, edits and combos found by name, a one-column
 * row search, the agent's value, and the status lines. fresh gives each case an empty box history
 * and no recorded sets; screenshot opens the screen and presses its add button to picture both
 * windows.
 */
#pragma once
// What the tests of the layer-3 dialog screens share: instance suffixes as
// the tables key their rows, and the dialog's fields found by name.
#include "screens/EditDialog.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace layer3test {

// A length-prefixed name ("System" -> "6.83.121.115.116.101.109").
inline QString Name(const QString& name) {
    // The length comes first, then each character's code: "ab" gives "2.97.98".
    QStringList parts{QString::number(name.size())};
    for (QChar c : name)
        parts << QString::number(c.unicode());
    return parts.join('.');
}
// 16 octets from 32 hex digits, dotted.
inline QString Octets(const QString& hex) {
    QStringList parts;
    // Stepping two digits while i + 1 is in range drops an odd last digit: "ABC" gives "171"
    // alone.
    for (int i = 0; i + 1 < hex.size(); i += 2)
        parts << QString::number(hex.mid(i, 2).toUInt(nullptr, 16));
    return parts.join('.');
}

template <class Screen> class DialogScreenTest : public ScreenSimFixture<Screen> {
protected:
    NxListView* list() const { return this->template ctl<NxListView>("ListView1"); }
    QLineEdit* edit(const char* name) const { return this->template ctl<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return this->template ctl<QComboBox>(name); }
    void pressDialog(const char* name) { EXPECT_TRUE(Press(this->form->Dialog(), name)) << name; }
    // Exact, case-sensitive match on one column; the first matching row wins, -1 when none.
    int rowOf(int column, const QString& text) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, column) == text)
                return r;
        return -1;
    }
    QString agent(const QString& oid) const {
        const QString out = this->AgentValue(oid);
        // Quotes are kept here; only surrounding blanks are trimmed.
        return out.startsWith("No Such") ? "none" : out.trimmed();
    }
    QString memo() const { return this->form->StatusLines().join('\n'); }
    // Prepares a case: no boxes shown, no sets seen.
    void fresh() {
        Dialogs::ClearHistory();
        this->relay->Sets.clear();
    }
    void screenshot(const char* caption, const char* addButton = "btnAdd") {
        const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
        // GTEST_SKIP returns from the method, so nothing below runs without a path.
        if (path.isEmpty())
            GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
        Screen& f = this->open();
        f.setWindowTitle(QString::fromLatin1(caption) + " : 127.0.0.1");
        this->press(addButton);
        // The condition never holds, so this only lets events run for 300 ms before the grab.
        WaitUntil([] { return false; }, 300);
        EXPECT_TRUE(f.grab().save(path));
        // "/tmp/a.png" puts the dialog in "/tmp/a-dialog.png".
        EXPECT_TRUE(f.Dialog()->grab().save(QString(path).replace(".png", "-dialog.png")));
    }
};

} // namespace layer3test

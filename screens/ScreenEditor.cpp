/*
 * Builds the editor of a kit screen and serves the screen's later calls on it. Build walks the
 * EditorRow data once: each row gets a control bound to the screen's NxSNMPRequest2Edits and
 * placed in a grid two label/control pairs to a line, except port lists, which become port
 * selectors on tab pages. m_controls maps each item to its widget and is what Control, Clear,
 * ClearSecrets, CollectSecrets, SelectValue and Sent look items up in; m_selectors and m_secrets
 * single out the port-list and secret rows. Build must come first, since Add places widgets with
 * m_screen and m_grid.
 */
#include "screens/ScreenEditor.h"

#include "screens/ScreenBase.h"
#include "screens/layer2/StackingPortUitForm.h"
#include "snmp/OptionList.h"
#include "views/ValueOctets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

void TScreenEditor::Build(QWidget* screen, QGridLayout* grid, NxSNMPRequest2Edits& binding, EditorRows rows,
                          int portListBits, int portCount) {
    m_screen = screen;
    m_grid = grid;
    m_portListBits = portListBits;
    // Built once for all port-list rows: check box i of every selector is tied to bit i, for
    // portListBits boxes.
    const QString positions = TScreenBase::PortPositions(portListBits);
    for (const EditorRow& row : rows) {
        const QString name = QString::fromLatin1(row.Name ? row.Name : "");
        QWidget* control = nullptr;
        switch (row.Kind) {
        case EditorKind::Edit: {
            auto* edit = new QLineEdit(screen);
            binding.BindFormatted(row.Item, QString::fromLatin1(row.Format), edit);
            control = edit;
            break;
        }
        // Left unbound, so a read never fills the edit; the item is remembered so ShowRow blanks
        // it, CollectSecrets sends what was typed and Sent drops it when empty.
        case EditorKind::Secret: {
            auto* edit = new QLineEdit(screen);
            edit->setEchoMode(QLineEdit::Password);
            m_secrets << row.Item;
            control = edit;
            break;
        }
        case EditorKind::Combo:
            control = new QComboBox(screen);
            binding.BindControl(row.Item, control);
            break;
        case EditorKind::StaticText:
            control = new QLabel(screen);
            binding.BindStaticText(row.Item, static_cast<QLabel*>(control));
            break;
        case EditorKind::PortList: {
            // Every port-list row shares this one tab widget, created with the first such row; the
            // caller places it through PortPages.
            if (!m_portPages) {
                m_portPages = new QTabWidget(screen);
                m_portPages->setObjectName(QStringLiteral("PageControl1"));
            }
            auto* page = new QWidget;
            page->setObjectName(name);
            auto* pageLayout = new QVBoxLayout(page);
            pageLayout->setContentsMargins(0, 0, 0, 0);
            auto* scroll = new QScrollArea(page);
            pageLayout->addWidget(scroll);
            m_portPages->addTab(page, QString::fromUtf8(row.Label));
            auto* ports = new TStackingPortUitForm(scroll);
            ports->AddUnit(QStringLiteral("Unit1"), 1, portListBits, 12);
            ports->ShowUnit(QStringLiteral("1"), QString::fromLatin1(TScreenBase::kModelName), 1, portCount,
                            12);
            binding.BindBitCheckBoxes(row.Item, positions, ports->PortCheckBoxes);
            m_selectors.insert(row.Item, ports);
            m_controls.insert(row.Item, ports);
            // Port lists skip the object name, hiding and grid placement below; the selector
            // itself stands in m_controls for the item.
            continue;
        }
        }
        control->setObjectName(name);
        m_controls.insert(row.Item, control);
        // A hidden row is still bound and in m_controls but takes no grid cell, so the next
        // visible row closes the gap.
        if (row.Hidden)
            control->hide();
        else
            Add(row.Label, control);
    }
}

void TScreenEditor::Add(const char* label, QWidget* widget) {
    Add(new QLabel(QString::fromUtf8(label), m_screen), widget);
}

void TScreenEditor::Add(QWidget* label, QWidget* widget) {
    const int line = m_cells / 2;
    const int column = (m_cells % 2) * 2;
    m_grid->addWidget(label, line, column);
    m_grid->addWidget(widget, line, column + 1);
    ++m_cells;
}

void TScreenEditor::AddControl(int item, QWidget* label, QWidget* control) {
    // Registered so Control, Clear and Sent reach it; the binding of the control stays the
    // screen's job.
    m_controls.insert(item, control);
    Add(label, control);
}

void TScreenEditor::Clear() {
    // Labels and port selectors are neither edit nor combo and are left as they are; index -1
    // leaves a combo with no selection.
    for (QWidget* control : std::as_const(m_controls)) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->clear();
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setCurrentIndex(-1);
    }
    // A selector already freed is skipped; only the first m_portListBits boxes are unchecked.
    for (const QPointer<TStackingPortUitForm>& ports : std::as_const(m_selectors))
        if (ports)
            for (int i = 0; i < m_portListBits && i < ports->PortCheckBoxes.size(); ++i)
                ports->PortCheckBoxes[i]->setChecked(false);
}

void TScreenEditor::ClearSecrets() {
    for (int i : m_secrets)
        if (auto* edit = qobject_cast<QLineEdit*>(m_controls.value(i)))
            edit->clear();
}

void TScreenEditor::PadPortLists(NxSNMPRequest2Edits& binding) const {
    // Rounded up to whole octets: 32 bits give 4, 12 bits give 2.
    const int octets = (m_portListBits + 7) / 8;
    for (auto it = m_selectors.cbegin(); it != m_selectors.cend(); ++it) {
        NxSNMPVarItem& item = binding.Request.VarList.Item(it.key());
        if (item.Value.startsWith(QLatin1Char('('))) // "(NULL)", "(NOTDONE)": nothing was read
            continue;
        QByteArray list = ValueTextToOctets(item.Syntax, item.Value);
        // Only a short list is padded: with 4 octets expected and 2 read, two zero octets are
        // appended, so boxes 16 to 31 read clear; a longer list is left as read.
        if (list.size() < octets) {
            list.append(QByteArray(octets - list.size(), '\0'));
            item.Value = OctetsToValueText(item.Syntax, list);
        }
    }
}

void TScreenEditor::CollectSecrets(NxSNMPRequest2Edits& binding) const {
    for (int i : m_secrets)
        if (auto* edit = qobject_cast<QLineEdit*>(m_controls.value(i)))
            binding.Request.VarList.Item(i).Value = edit->text();
}

void TScreenEditor::SelectValue(NxSNMPRequest2Edits& binding, int item, int32_t value) const {
    auto* combo = qobject_cast<QComboBox*>(m_controls.value(item));
    // Without a combo box for the item, or with an item outside the list, nothing changes.
    if (!combo || item < 0 || item >= binding.Request.VarList.Count())
        return;
    // An item without options selects nothing; FindValue's answer is used as the combo index as it
    // is.
    if (const NxOptionList* options = binding.Request.VarList.Item(item).Options)
        combo->setCurrentIndex(options->FindValue(QString::number(value)));
}

std::vector<int> TScreenEditor::Sent(Columns columns) const {
    std::vector<int> out;
    for (int i : columns) {
        auto* edit = qobject_cast<QLineEdit*>(m_controls.value(i));
        // Non-secret columns pass in their given order; a secret passes only with typed text, so
        // columns {1,4,5} with 4 an empty secret give {1,5}.
        if (!m_secrets.contains(i) || (edit && !edit->text().isEmpty()))
            out.push_back(i);
    }
    return out;
}

void TScreenEditor::TearDown() {
    for (QPointer<TStackingPortUitForm>& ports : m_selectors) {
        if (!ports)
            continue;
        ports->PortCheckBoxes.clear();
        ports->UnitSheets.clear();
        delete ports.data();
    }
    m_selectors.clear();
    // Afterwards Control returns null and Clear, ClearSecrets, CollectSecrets and Sent find no
    // controls.
    m_controls.clear();
}

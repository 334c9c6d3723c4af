/*
 * Builds a window-modal dialog from rows of a label or check box followed by a line edit or combo
 * box, each bound to a list screen's NxSNMPRequest2Edits, and reads back what was entered.
 * Controls and check boxes are kept by item number, and m_items keeps the row order, so Clear,
 * Checked, SelectValue and ComboValue can find them. Combo positions are turned into values
 * through the item's option list in the binding's VarList. Buttons added later go into a row below
 * the grid.
 */
#include "screens/EditDialog.h"

#include "snmp/OptionList.h"
#include "views/ControlFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TEditDialog::TEditDialog(QWidget* screen, NxSNMPRequest2Edits& binding, std::span<const DialogRow> rows)
    : QDialog(screen), m_binding(binding) {
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    m_grid = new QGridLayout;
    layout->addLayout(m_grid);
    int line = 0;
    for (const DialogRow& row : rows) {
        QWidget* control = nullptr;
        // Every kind other than Combo gets a formatted line edit here, StaticText, Secret and
        // PortList included.
        if (row.Kind == EditorKind::Combo) {
            control = new QComboBox(this);
            binding.BindControl(row.Item, control);
        } else {
            auto* edit = new QLineEdit(this);
            binding.BindFormatted(row.Item, QString::fromLatin1(row.Format), edit);
            control = edit;
        }
        // A row without a Name gets an empty object name.
        control->setObjectName(QString::fromLatin1(row.Name ? row.Name : ""));
        // With a CheckName, the check box takes the label's place in column 0 and carries the
        // label's text.
        if (row.CheckName) {
            auto* box = new QCheckBox(QString::fromUtf8(row.Label), this);
            box->setObjectName(QString::fromLatin1(row.CheckName));
            m_checks.insert(row.Item, box);
            m_grid->addWidget(box, line, 0);
        } else {
            m_grid->addWidget(new QLabel(QString::fromUtf8(row.Label), this), line, 0);
        }
        m_grid->addWidget(control, line, 1);
        m_controls.insert(row.Item, control);
        // The hashes keep no order, so this vector holds the rows' order for Checked.
        m_items.push_back(row.Item);
        ++line;
    }
    m_grid->setColumnStretch(1, 1);
    m_buttons = new QHBoxLayout;
    layout->addLayout(m_buttons);
    setMinimumWidth(420);
}

QString TEditDialog::Text(int item) const {
    if (auto* edit = qobject_cast<QLineEdit*>(Control(item)))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(Control(item)))
        return combo->currentText();
    return {};
}

QPushButton* TEditDialog::AddButton(const char* caption, const char* name, std::function<void()> handler) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    // With auto-default off, Enter in a field does not click the button.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, std::move(handler));
    m_buttons->addWidget(button);
    return button;
}

void TEditDialog::Clear() {
    for (QWidget* control : std::as_const(m_controls)) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->clear();
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setCurrentIndex(-1);
    }
}

void TEditDialog::CheckAll(bool on) {
    for (QCheckBox* box : std::as_const(m_checks))
        box->setChecked(on);
}

std::vector<int> TEditDialog::Checked() const {
    std::vector<int> out;
    // Rows for items 0, 3 and 5 with a box only on 3, left unticked, give {0, 5}.
    for (int item : m_items) {
        const QCheckBox* box = m_checks.value(item);
        if (!box || box->isChecked())
            out.push_back(item);
    }
    return out;
}

void TEditDialog::SelectValue(int item, int32_t value) {
    auto* combo = qobject_cast<QComboBox*>(Control(item));
    // Nothing happens for a control that is not a combo or an item outside the binding's VarList,
    // and an item without options leaves the combo as it is.
    if (!combo || item < 0 || item >= m_binding.Request.VarList.Count())
        return;
    if (const NxOptionList* options = m_binding.Request.VarList.Item(item).Options)
        combo->setCurrentIndex(options->FindValue(QString::number(value)));
}

int32_t TEditDialog::ComboValue(int item) const {
    auto* combo = qobject_cast<QComboBox*>(Control(item));
    // 0 also comes back for a non-combo control, an unknown item, or a position past the option
    // count, so a real option value of 0 cannot be told apart from these cases.
    if (!combo || combo->currentIndex() < 0 || item >= m_binding.Request.VarList.Count())
        return 0;
    const NxOptionList* options = m_binding.Request.VarList.Item(item).Options;
    if (!options || combo->currentIndex() >= options->Count())
        return 0;
    return options->Number(combo->currentIndex());
}

void TEditDialog::Open(const QString& caption) {
    setWindowTitle(caption);
    // The dialog is widened before it is shown, so it opens at the widened size.
    WidenToShowAll(this); // the selected row's values show whole
    // open() returns at once, and raise() brings a dialog that is already open to the front.
    open();
    raise();
}

/*
 * Holds the logic shared by the method list forms: kMethods ordered methods, each a type and, for
 * server groups, a group name. The type combos drive every decision. The group edits follow the
 * types, and the first local, local-enable or none method marks the end of the order. Add and Edit
 * ask before writing methods past that end, then send just the chosen columns in one write. The
 * Delete button and its handler skip the list named default, and a selected row's name is locked.
 */
#include "screens/security/MethodListScreen.h"

#include "screens/security/AuthOptions.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr const char* kDefaultList = "default";
constexpr const char* kNotCreateText = "Row State must be createAndGo.";

// Returns 0 for a missing combo or options, no selection, or an index past the options, so 0
// stands for no value in every use below.
int32_t ComboValue(const QComboBox* combo, const NxOptionList* options) {
    if (!combo || !options || combo->currentIndex() < 0 || combo->currentIndex() >= options->Count())
        return 0;
    return options->Number(combo->currentIndex());
}

} // namespace

TMethodListScreen::TMethodListScreen(QWidget* parent, int portCount, const TableScreenSpec& spec,
                                     const MethodListTexts& texts)
    : TTableScreen(parent, portCount, spec), m_texts(texts) {
    for (int k = 0; k < kMethods; ++k)
        if (auto* combo = qobject_cast<QComboBox*>(Control(TypeItem(k))))
            connect(combo, &QComboBox::currentIndexChanged, this, [this] { showGroupEdits(); });
    // After a read fills the controls, the group edits are set again to match the types read.
    connect(TableBinding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this] { showGroupEdits(); });
    showGroupEdits();
}

int32_t TMethodListScreen::methodType(int k) const {
    const int item = TypeItem(k);
    const int32_t type = ComboValue(qobject_cast<QComboBox*>(Control(item)), Spec().Table[item].Options);
    // Other counts as 0, so it is skipped like an empty method.
    return type == AuthMethod::Other ? 0 : type;
}

int32_t TMethodListScreen::rowStatus() const {
    return ComboValue(qobject_cast<QComboBox*>(Control(kStatusItem)), Spec().Table[kStatusItem].Options);
}

void TMethodListScreen::showGroupEdits() {
    for (int k = 0; k < kMethods; ++k) {
        auto* edit = qobject_cast<QLineEdit*>(Control(GroupItem(k)));
        if (!edit)
            continue;
        // A group edit is kept only for server group; any other type clears and locks it, and
        // columns() never sends a group for such a method.
        const bool group = methodType(k) == AuthMethod::ServerGroup;
        if (!group)
            edit->clear();
        edit->setEnabled(group);
    }
}

// Returns the first method whose type ends the order (local, local-enable or none), or -1 when
// there is none.
int TMethodListScreen::endOfOrder() const {
    for (int k = 0; k < kMethods; ++k) {
        const int32_t type = methodType(k);
        if (type == AuthMethod::Local || type == AuthMethod::LocalEnable || type == AuthMethod::None)
            return k;
    }
    return -1;
}

bool TMethodListScreen::orderAccepted(bool edit, bool& drop) {
    drop = false;
    const int end = endOfOrder();
    bool faulty = false;
    // When end is -1 the loop does not run. Otherwise any set method after end makes the order
    // faulty: types server group, local, server group give end 1, and the third method is faulty.
    for (int k = end + 1; end >= 0 && k < kMethods; ++k)
        faulty = faulty || methodType(k) != 0;
    if (!faulty)
        return true;
    // Here Yes means drop and go on. Below, Yes means go back and change, so the answer is
    // inverted and No drops.
    if (edit && m_texts.EditYesGoesOn) {
        drop = Dialogs::Ask(this, QString::fromLatin1(m_texts.EditQuestion));
        return drop;
    }
    const char* question = edit ? m_texts.EditQuestion
                                : "Method(s) after method local and none is(are) ineffective. Do you want to "
                                  "change your configurations?";
    drop = !Dialogs::Ask(this, QString::fromLatin1(question));
    return drop;
}

std::vector<int> TMethodListScreen::columns(bool drop, bool withStatus) const {
    std::vector<int> out;
    // Without drop, end is -1 and every set method is sent.
    const int end = drop ? endOfOrder() : -1;
    for (int k = 0; k < kMethods; ++k) {
        const int32_t type = methodType(k);
        // Skips unset methods and, when dropping, those past the end. For server group, local,
        // server group with drop, the output is the first type and group, then the second type,
        // plus the status on Add.
        if (type == 0 || (end >= 0 && k > end))
            continue;
        out.push_back(TypeItem(k));
        if (type == AuthMethod::ServerGroup)
            out.push_back(GroupItem(k));
    }
    if (withStatus)
        out.push_back(kStatusItem);
    return out;
}

void TMethodListScreen::write(std::vector<int> sent) {
    RunCycle(*TableBinding, [this, &sent] {
        // The chosen columns go as one group in one write, and RefreshAfterWrite gets the result
        // either way.
        WriteChain(*TableBinding, {std::move(sent)}, [this](bool ok) { RefreshAfterWrite(ok); });
    });
}

void TMethodListScreen::AddBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    auto* name = qobject_cast<QLineEdit*>(Control(kNameItem));
    if (!name || name->text().isEmpty()) {
        Dialogs::Info(this, QString::fromLatin1(m_texts.NameMissing));
        return;
    }
    for (int r = 0; r < List()->RowCount(); ++r)
        if (List()->Text(r, 0) == name->text()) {
            Dialogs::Info(this, QString::fromLatin1(m_texts.NameTaken));
            return;
        }
    // A new list is created whole; the status shows createAndGo unless the
    // operator chose otherwise.
    if (rowStatus() == 0)
        SelectValue(kStatusItem, RowStatus::CreateAndGo);
    // Any status other than createAndGo that the operator picked refuses the add.
    if (rowStatus() != RowStatus::CreateAndGo) {
        Dialogs::Info(this, QString::fromLatin1(kNotCreateText));
        return;
    }
    bool drop = false;
    if (!orderAccepted(false, drop))
        return;
    write(columns(drop, true));
}

void TMethodListScreen::SetBtnClick() {
    if (!TableBinding || List()->SelectedRow() < 0 || !CheckReady(TableBinding))
        return;
    auto* name = qobject_cast<QLineEdit*>(Control(kNameItem));
    if (!name || name->text().isEmpty()) {
        Dialogs::Info(this, QString::fromLatin1(m_texts.NameMissing));
        return;
    }
    // Choosing destroy in the status turns Edit into the base delete, which does not pass through
    // this class's default-list check.
    if (rowStatus() == RowStatus::Destroy) {
        // The switch keeps its "default" lists and says so.
        TTableScreen::DeleteBtnClick();
        return;
    }
    bool drop = false;
    if (!orderAccepted(true, drop))
        return;
    // An edit never changes the row's state.
    write(columns(drop, false));
}

void TMethodListScreen::DeleteBtnClick() {
    if (!TableBinding || List()->SelectedRow() < 0)
        return;
    // This handler does nothing for the list named default, and no message is shown.
    if (List()->Text(List()->SelectedRow(), 0) == QLatin1String(kDefaultList))
        return;
    TTableScreen::DeleteBtnClick();
}

void TMethodListScreen::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    // The name is the row's instance, so it is locked while a row is selected.
    if (QWidget* name = Control(kNameItem))
        name->setEnabled(!selected);
    if (selected && List()->Text(row, 0) == QLatin1String(kDefaultList))
        if (QPushButton* del = Button(Spec().Buttons.Delete))
            del->setEnabled(false);
    showGroupEdits();
}

/*
 * Builds the access-list rule screens, where each ticked item of a rule is a value to write. The
 * constructor wires the enabling rules to the combo and tick boxes, and adds the Rule VLAN box and
 * the Check All / Clear Checks buttons to the editor grid. Each clear and each row selection
 * re-runs those rules (permit, priority, DSCP/TOS, Rule VLAN, VLAN-based, then the screen's own),
 * so which controls are live follows the values shown. Add and Edit run inputChecks, then send the
 * sorted ticked columns, plus the port list unless the rule is VLAN-based, in one write followed
 * by a read.
 */
#include "screens/acl/AclRuleForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "views/ListView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace {
constexpr OptionEntry kPermit[] = {
    {AclRule::Deny, "deny"}, {AclRule::Permit, "permit"}, {AclRule::Mirror, "mirror"}, {}};
// The CPU tables offer only deny and permit, with no mirror.
constexpr OptionEntry kCpuPermit[] = {{AclRule::Deny, "deny"}, {AclRule::Permit, "permit"}, {}};

// Add and Edit choose their columns from the ticks; the kit only needs to
// know that the screen writes, so both name the row status, which lives in
// the screen's static spec.
TableScreenSpec RuleTable(const AclRuleSpec& spec) {
    // Both column lists are made non-empty so the kit offers Add and Set, the latter captioned
    // Edit. The columns actually sent come from WriteColumns, not from these.
    TableScreenSpec table = spec.Table;
    table.AddColumns = Columns(&spec.Table.StatusItem, 1);
    table.SetColumns = table.AddColumns;
    table.Buttons.SetCaption = "Edit";
    return table;
}
} // namespace

namespace AclRule {
const NxOptionList PermitOptions(kPermit, OptIntegerValues);
const NxOptionList CpuPermitOptions(kCpuPermit, OptIntegerValues);
} // namespace AclRule

// The kit's spec is derived before the base is built, so the buttons it creates already reflect
// the one-item column lists.
TAclRuleForm::TAclRuleForm(QWidget* parent, int portCount, const AclRuleSpec& spec)
    : TBasicForm(parent, portCount, RuleTable(spec), spec.Checked, spec.PortBits), m_spec(spec) {
    // The Rule VLAN box exists only when the screen has a VLAN name item. When it exists, the name
    // and VID tick boxes act as its two choices.
    if (m_spec.VlanNameItem >= 0) {
        m_ruleVlan = new QCheckBox(QStringLiteral("Rule VLAN"), this);
        m_ruleVlan->setObjectName(QStringLiteral("RuleVlanChkBox"));
        AddEditorWidget("", m_ruleVlan);
        connect(m_ruleVlan, &QCheckBox::toggled, this, [this] { ruleVlanRule(); });
        for (int item : {m_spec.VlanNameItem, m_spec.VidItem})
            connect(CheckBoxes[item], &QAbstractButton::toggled, this, [this] { vlanRadioRule(); });
    }
    // The `true` clears every port tick whenever the user toggles VLAN-based, whichever way it
    // goes.
    if (m_spec.VlanBasedItem >= 0)
        connect(CheckBoxes[m_spec.VlanBasedItem], &QAbstractButton::toggled, this,
                [this] { vlanBasedRule(true); });
    // connectCombo ignores negative items, so screens without actions or a permit combo simply get
    // no rule.
    connectCombo(m_spec.PermitItem, &TAclRuleForm::permitRule);
    connectCombo(m_spec.Actions.EnablePriority, &TAclRuleForm::priorityRule);
    connectCombo(m_spec.Actions.ReplaceDscp, &TAclRuleForm::dscpRule);
    connectCombo(m_spec.Actions.ReplaceTos, &TAclRuleForm::tosRule);

    auto* checks = new QWidget(this);
    auto* row = new QHBoxLayout(checks);
    row->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, const char*> buttons[] = {{"Check All", "AddCheckButton"},
                                                           {"Clear Checks", "CleanCheButton"}};
    for (const auto& [caption, name] : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(caption), checks);
        button->setObjectName(QString::fromLatin1(name));
        // With autoDefault off, Enter in an edit does not press these buttons.
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    // The buttons are found again by the object names just given, so these names and those in
    // `buttons` must match.
    connect(checks->findChild<QPushButton*>("AddCheckButton"), &QPushButton::clicked, this,
            [this] { CheckAll(); });
    connect(checks->findChild<QPushButton*>("CleanCheButton"), &QPushButton::clicked, this,
            [this] { ClearAllChecks(); });
    AddEditorWidget("", checks);
}

void TAclRuleForm::connectCombo(int item, void (TAclRuleForm::*rule)()) {
    if (item < 0)
        return;
    // An item whose control is not a combo box gets no rule.
    if (auto* combo = qobject_cast<QComboBox*>(ValueControls[item]))
        connect(combo, &QComboBox::currentIndexChanged, this, [this, rule] { (this->*rule)(); });
}

void TAclRuleForm::Open() {
    ClearEditor();
    StartFirstRead();
}

QLineEdit* TAclRuleForm::Edit(int item) const {
    return item >= 0 && item < VarCount() ? qobject_cast<QLineEdit*>(ValueControls[item]) : nullptr;
}

QString TAclRuleForm::Text(int item) const {
    if (QLineEdit* edit = Edit(item))
        return edit->text();
    if (item >= 0 && item < VarCount())
        if (auto* combo = qobject_cast<QComboBox*>(ValueControls[item]))
            return combo->currentText();
    return {};
}

// A disabled box counts as unticked, so items switched off by a rule are neither checked nor
// written, whatever their tick shows.
bool TAclRuleForm::Ticked(int item) const {
    if (item < 0 || item >= VarCount() || !CheckBoxes[item])
        return false;
    return CheckBoxes[item]->isEnabled() && CheckBoxes[item]->isChecked();
}

// Works like the mask screens' Value: the combo index is mapped through the item's option list,
// and -1 means nothing usable is shown.
int32_t TAclRuleForm::Value(int item) const {
    if (item < 0 || item >= VarCount() || !TableBinding)
        return -1;
    auto* combo = qobject_cast<QComboBox*>(ValueControls[item]);
    const NxOptionList* options = TableBinding->Request.VarList.Item(item).Options;
    if (!combo || !options || combo->currentIndex() < 0 || combo->currentIndex() >= options->Count())
        return -1;
    return options->Number(combo->currentIndex());
}

// The tick box and the value control are switched together, so an item is either fully live or
// fully off.
void TAclRuleForm::SwitchItem(int item, bool on) {
    if (item < 0)
        return;
    for (QWidget* w : {static_cast<QWidget*>(CheckBoxes[item]), ValueControls[item]})
        on ? SwitchOn(w) : SwitchOff(w);
}

// ---- enabling rules ----

void TAclRuleForm::permitRule() {
    // Screens without actions mark EnablePriority as negative, and then Permit governs nothing.
    if (m_spec.Actions.EnablePriority < 0)
        return; // no actions: nothing follows Permit
    if (Value(m_spec.PermitItem) == AclRule::Deny) {
        SwitchOffGroup(AclRule::kActionGroup);
        return;
    }
    // Re-enabling the whole group would undo the narrower rules, so each of them runs again after
    // it.
    SwitchOnGroup(AclRule::kActionGroup);
    priorityRule();
    dscpRule();
    tosRule();
}

void TAclRuleForm::priorityRule() {
    const RuleActions& a = m_spec.Actions;
    // Under Deny the action group is already off, so the priority value is left alone.
    if (Value(m_spec.PermitItem) != AclRule::Deny)
        SwitchItem(a.Priority, Value(a.EnablePriority) == OnOffState::Enabled);
}

void TAclRuleForm::dscpRule() {
    const RuleActions& a = m_spec.Actions;
    if (Value(m_spec.PermitItem) == AclRule::Deny)
        return;
    // DSCP and TOS replacement exclude each other. When DSCP replacement shows Enabled, its value
    // goes live and the TOS choice is switched off, and tosRule does the mirror image.
    const bool on = Value(a.ReplaceDscp) == OnOffState::Enabled;
    SwitchItem(a.DscpValue, on);
    SwitchItem(a.ReplaceTos, !on);
}

void TAclRuleForm::tosRule() {
    const RuleActions& a = m_spec.Actions;
    if (Value(m_spec.PermitItem) == AclRule::Deny)
        return;
    const bool on = Value(a.ReplaceTos) == OnOffState::Enabled;
    SwitchItem(a.TosValue, on);
    SwitchItem(a.ReplaceDscp, !on);
}

// Ticked: the name radio chosen, the VID radio offered; unticked: neither.
void TAclRuleForm::ruleVlanRule() {
    if (!m_ruleVlan)
        return;
    QAbstractButton* name = CheckBoxes[m_spec.VlanNameItem];
    QAbstractButton* vid = CheckBoxes[m_spec.VidItem];
    // Ticking Rule VLAN enables both choices and picks the name. vlanRadioRule then turns on only
    // the chosen edit.
    if (m_ruleVlan->isChecked()) {
        name->setEnabled(true);
        vid->setEnabled(true);
        name->setChecked(true);
        vlanRadioRule();
    } else {
        SwitchOff(name);
        SwitchOff(vid);
        SwitchOff(ValueControls[m_spec.VlanNameItem]);
        SwitchOff(ValueControls[m_spec.VidItem]);
    }
}

// Runs only while Rule VLAN is ticked. Unticking is handled entirely by ruleVlanRule.
void TAclRuleForm::vlanRadioRule() {
    if (!m_ruleVlan || !m_ruleVlan->isChecked())
        return;
    const bool byName = CheckBoxes[m_spec.VlanNameItem]->isChecked();
    const bool byId = CheckBoxes[m_spec.VidItem]->isChecked();
    QWidget* nameEdit = ValueControls[m_spec.VlanNameItem];
    QWidget* vidEdit = ValueControls[m_spec.VidItem];
    byName ? SwitchOn(nameEdit) : SwitchOff(nameEdit);
    byId ? SwitchOn(vidEdit) : SwitchOff(vidEdit);
}

// A VLAN-based rule applies by VID, not by port.
void TAclRuleForm::vlanBasedRule(bool clearPorts) {
    if (m_spec.VlanBasedItem < 0)
        return;
    const bool on = CheckBoxes[m_spec.VlanBasedItem]->isChecked();
    QWidget* edit = ValueControls[m_spec.VlanBasedItem];
    on ? SwitchOn(edit) : SwitchOff(edit);
    // A VLAN-based rule clears and disables the port selector whether or not clearPorts is set.
    // clearPorts only adds clearing when the rule is off.
    if (TStackingPortUitForm* ports = Ports()) {
        if (clearPorts || on)
            for (QAbstractButton* box : std::as_const(ports->PortCheckBoxes))
                box->setChecked(false);
        ports->setEnabled(!on);
    }
}

// The screen's own rules run last, so they can narrow what the shared rules switched on.
void TAclRuleForm::applyRules() {
    permitRule();
    if (m_ruleVlan)
        ruleVlanRule();
    ApplyScreenRules();
}

// ---- clearing and selecting ----

void TAclRuleForm::ClearEditor() {
    TBasicForm::ClearEditor();
    for (const ItemValue& d : m_spec.Defaults)
        SelectValue(d.Item, d.Value);
    // Permit and createAndGo are set after the defaults, so they override any default given for
    // those two items.
    SelectValue(m_spec.PermitItem, AclRule::Permit);
    SelectValue(Spec().StatusItem, RowStatus::CreateAndGo);
    if (m_ruleVlan)
        m_ruleVlan->setChecked(false);
    // Passing true clears the port ticks left from the previous row.
    vlanBasedRule(true);
    applyRules();
    lockKey(false); // an empty editor is for a new rule
}

// Items 0 and 1 are the profile and access IDs that inputChecks requires, and they are the key
// that listed() compares.
void TAclRuleForm::lockKey(bool locked) {
    for (int item : {0, 1})
        if (ValueControls[item])
            ValueControls[item]->setEnabled(!locked);
}

void TAclRuleForm::RowSelected(int row, bool selected) {
    TBasicForm::RowSelected(row, selected);
    if (!selected)
        return;
    lockKey(true);
    // Both texts are read before any rule runs, because the rules may switch the edits off. They
    // are written back below only into edits left enabled.
    const QString name = Text(m_spec.VlanNameItem);
    const QString vid = Text(m_spec.VidItem);
    permitRule();
    ApplyScreenRules();
    if (m_ruleVlan) {
        // A VID of "0" counts as none. For example, VID "0" with an empty name leaves Rule VLAN
        // unticked, while VID "0" with name "v1" ticks it and chooses the name.
        const bool byId = !vid.isEmpty() && vid != QLatin1String("0");
        m_ruleVlan->setChecked(byId || !name.isEmpty());
        ruleVlanRule();
        if (byId)
            CheckBoxes[m_spec.VidItem]->setChecked(true);
        if (QLineEdit* e = Edit(m_spec.VlanNameItem); e && e->isEnabled())
            e->setText(name);
        if (QLineEdit* e = Edit(m_spec.VidItem); e && e->isEnabled())
            e->setText(vid);
    }
    if (m_spec.VlanBasedItem >= 0) {
        const QString based = Text(m_spec.VlanBasedItem);
        QAbstractButton* box = CheckBoxes[m_spec.VlanBasedItem];
        {
            // Blocking the signal stops the toggled handler from calling vlanBasedRule(true),
            // which would untick the row's ports. The call below passes false instead.
            const QSignalBlocker quiet(box); // the row's ports stay shown
            box->setChecked(!based.isEmpty() && based != QLatin1String("0"));
        }
        vlanBasedRule(false);
        if (QLineEdit* e = Edit(m_spec.VlanBasedItem); e && e->isEnabled())
            e->setText(based);
    }
}

void TAclRuleForm::CheckAll() {
    // Only enabled boxes are ticked, and Rule VLAN is ticked only when enabled, so switched-off
    // items stay unticked.
    TickEnabled(CheckBoxes);
    if (m_ruleVlan && m_ruleVlan->isEnabled())
        m_ruleVlan->setChecked(true);
}

void TAclRuleForm::ClearAllChecks() {
    ClearChecks(CheckBoxes);
    if (m_ruleVlan)
        m_ruleVlan->setChecked(false);
}

// ---- checks and writes ----

bool TAclRuleForm::fieldOk(const FieldCheck& c) {
    // An item shown by neither an edit nor a combo box gives empty text and fails every rule
    // except a Range whose Low is 0.
    const QString text = Text(c.Item);
    bool ok = false;
    switch (c.Rule) {
    case FieldRule::IPv4:
        ok = IsValidIPv4(text);
        break;
    case FieldRule::Mac:
        ok = IsValidMac(text);
        break;
    // Low holds the exact digit count here. With Low 4, "0A1f" passes while "0A1" and "0A1g" fail.
    case FieldRule::Hex:
        ok = text.size() == c.Low &&
             std::all_of(text.begin(), text.end(), [](QChar ch) { return isxdigit(ch.toLatin1()) != 0; });
        break;
    case FieldRule::Range: {
        const int value = text.toInt(&ok);
        ok = ok && value >= c.Low && value <= c.High;
        break;
    }
    }
    // Require returns `ok` and, on failure, shows the message at the item's control.
    return Require(ok, ValueControls[c.Item], QString::fromLatin1(c.Message));
}

// The checks run in a fixed order and stop at the first refusal. First come the two IDs, then the
// screen's own checks, then each ticked item being non-empty, then the format checks of ticked
// items, then DSCP against TOS, and finally ports unless the rule is VLAN-based.
bool TAclRuleForm::inputChecks() {
    if (!Require(!Empty(0), ValueControls[0], QString::fromLatin1(m_spec.ProfileEmptyText)) ||
        !Require(!Empty(1), ValueControls[1], QString::fromLatin1(m_spec.AccessEmptyText)))
        return false;
    if (!ScreenChecks())
        return false;
    const QString empty = QString::fromLatin1(m_spec.EmptyText);
    for (int item : TickedItems())
        if (!CheckTickedNotEmpty(CheckBoxes[item], ValueControls[item], empty))
            return false;
    for (const FieldCheck& c : m_spec.Checks)
        if (Ticked(c.Item) && !fieldOk(c))
            return false;
    const RuleActions& a = m_spec.Actions;
    // This test stays because a screen's own rules or a row's values can leave both DSCP and TOS
    // ticked.
    if (a.ReplaceDscp >= 0 && Ticked(a.ReplaceDscp) && Ticked(a.ReplaceTos)) {
        Refuse(ValueControls[a.ReplaceDscp], QString::fromLatin1(kDscpOrTosText));
        return false;
    }
    if (m_spec.VlanBasedItem >= 0 && Ticked(m_spec.VlanBasedItem))
        return true; // its VID was checked above; no port is needed
    return PortsChosen();
}

bool TAclRuleForm::listed() const {
    const std::vector<int> columns = TableBinding->ColumnItems();
    // Maps an item to its list column, or -1 when the list does not show it.
    const auto column = [&columns](int item) {
        const auto it = std::find(columns.begin(), columns.end(), item);
        return it == columns.end() ? -1 : int(it - columns.begin());
    };
    const int profile = column(0), access = column(1);
    // Without both ID columns no duplicate can be found, so the rule counts as unlisted.
    if (profile < 0 || access < 0)
        return false;
    for (int row = 0; row < List()->RowCount(); ++row)
        if (List()->Text(row, profile) == Text(0) && List()->Text(row, access) == Text(1))
            return true;
    return false;
}

// Sorting orders the varbinds by item number. For example, ticked items 5 and 2 with port item 9
// are sent as 2, 5, 9.
std::vector<int> TAclRuleForm::WriteColumns() const {
    std::vector<int> columns = TickedItems();
    const bool byVid = m_spec.VlanBasedItem >= 0 && Ticked(m_spec.VlanBasedItem);
    if (!byVid && m_spec.PortItem >= 0)
        columns.push_back(m_spec.PortItem);
    std::sort(columns.begin(), columns.end());
    return columns;
}

void TAclRuleForm::AddBtnClick() {
    if (!CheckReady(TableBinding) || !inputChecks())
        return;
    // The duplicate test compares the typed profile and access IDs with every listed row.
    if (!Require(!listed(), ValueControls[0], QString::fromLatin1(m_spec.DuplicateText)) ||
        !Require(Ticked(m_spec.PermitItem), ValueControls[m_spec.PermitItem],
                 QString::fromLatin1(m_spec.PermitText)))
        return;
    const int status = Spec().StatusItem;
    // The status must be both ticked and showing createAndGo; a status showing nothing gives -1
    // and is refused.
    if (!Require(Ticked(status) && Value(status) == RowStatus::CreateAndGo, ValueControls[status],
                 QString::fromLatin1(kStatusText)))
        return;
    const std::vector<int> columns = WriteColumns();
    RunCycle(*TableBinding, [this, &columns] {
        WriteChain(*TableBinding, {columns}, [this](bool ok) { RefreshAfterWrite(ok); });
    });
}

void TAclRuleForm::SetBtnClick() {
    // Edit needs a selected row; without one nothing happens and no message is shown.
    if (List()->SelectedRow() < 0 || !CheckReady(TableBinding) || !inputChecks())
        return;
    const int status = Spec().StatusItem;
    // Choosing destroy in Edit is passed to Delete, which sends the status alone and skips
    // WriteColumns.
    if (Ticked(status) && Value(status) == RowStatus::Destroy) {
        DeleteBtnClick();
        return;
    }
    const std::vector<int> columns = WriteColumns();
    RunCycle(*TableBinding, [this, &columns] {
        WriteChain(*TableBinding, {columns}, [this](bool ok) { RefreshAfterWrite(ok); });
    });
}

// Each protocol-dependent item is live only for its protocols. With TCP, the source port,
// destination port and flag bits go on, and the type, code, protocol ID and user mask go off. With
// nothing chosen (-1), every one of them goes off.
void TAclRuleForm::ProtocolRule(const ProtocolFields& f) {
    const int32_t proto = Value(f.Protocol);
    const auto on = [&](int item, std::initializer_list<int32_t> protocols) {
        SwitchItem(item, std::find(protocols.begin(), protocols.end(), proto) != protocols.end());
    };
    on(f.Type, {ProtoIcmp, ProtoIgmp});
    on(f.Code, {ProtoIcmp});
    on(f.SrcPort, {ProtoTcp, ProtoUdp});
    on(f.DstPort, {ProtoTcp, ProtoUdp});
    on(f.FlagBits, {ProtoTcp});
    on(f.ProtocolId, {ProtoId});
    on(f.UserMask, {ProtoId});
}

bool TAclRuleForm::Ipv6ExclusionChecks(int classItem, int flowItem, int srcItem, int dstItem) {
    // Source and destination addresses exclude each other, and either one excludes the class and
    // flow label. For example, source plus flow label is refused at the class item.
    const bool address = Ticked(srcItem) || Ticked(dstItem);
    return Require(!(Ticked(srcItem) && Ticked(dstItem)), ValueControls[dstItem],
                   QStringLiteral("Can not support Source IP and Destination IP both")) &&
           Require(!(address && (Ticked(classItem) || Ticked(flowItem))), ValueControls[classItem],
                   QStringLiteral("Can not set mutex data together"));
}

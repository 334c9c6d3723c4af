#pragma once
#include "screens/acl/BasicForm.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class NxOptionList;
class QCheckBox;
class QLineEdit;

// Values shared by the access-list and CPU filter rule tables.
namespace AclRule {
enum : int32_t { Deny = 1, Permit = 2, Mirror = 3 };
// The action columns' group mark: meaningful only for a frame let through.
constexpr int kActionGroup = 1;

extern const NxOptionList PermitOptions;    // deny, permit, mirror
extern const NxOptionList CpuPermitOptions; // deny, permit

// The action rows the four access rule screens share: their items, the
// constraints of the value edits and the two captions that differ by table.
struct ActionRowItems {
    int EnablePriority, Priority, ReplacePriority, ReplaceDscp, DscpValue, ReplaceTos, TosValue, RxRate;
    const char* PriorityFormat;
    const char* DscpValueFormat;
    const char* TosValueFormat;
    const char* RxRateFormat;
    const char* ReplaceDscpCheck = "Enable Replace DSCP";
    const char* DscpValueCheck = "Replace DSCP";
};

constexpr std::array<CheckedRow, 8> ActionRows(const ActionRowItems& a) {
    constexpr EditorKind kCombo = EditorKind::Combo;
    return {{
        {a.EnablePriority, "Enable Priority", "cbxEnablePriority", kCombo, "%s", "EnablePriorityComboBox",
         kActionGroup},
        {a.Priority, "Priority", "cbxPriority", EditorKind::Edit, a.PriorityFormat, "PriorityEdit",
         kActionGroup},
        {a.ReplacePriority, "Replace Priority", "cbxReplacePriority", kCombo, "%s", "ReplacePriorityComboBox",
         kActionGroup},
        {a.ReplaceDscp, a.ReplaceDscpCheck, "cbxEnableReplaceDSCP", kCombo, "%s", "EnableReplaceDSCPComboBox",
         kActionGroup},
        {a.DscpValue, a.DscpValueCheck, "cbxDSCPValue", EditorKind::Edit, a.DscpValueFormat, "DSCPValueEdit",
         kActionGroup},
        {a.ReplaceTos, "Replace Tos State", "cbxRepTosState", kCombo, "%s", "RepTosStateComboBox",
         kActionGroup},
        {a.TosValue, "Replace Tos Value", "cbxRepTosValue", EditorKind::Edit, a.TosValueFormat,
         "TosValueEdit", kActionGroup},
        {a.RxRate, "RX Rate", "cbxRxRate", EditorKind::Edit, a.RxRateFormat, "RxRateEdit", kActionGroup},
    }};
}

// A rule screen's check-box rows: its match rows, the shared action rows,
// then its own last rows.
template <size_t M, size_t T>
constexpr std::array<CheckedRow, M + 8 + T>
WithActions(const CheckedRow (&match)[M], const ActionRowItems& actions, const CheckedRow (&tail)[T]) {
    std::array<CheckedRow, M + 8 + T> rows{};
    size_t at = 0;
    for (const CheckedRow& row : match)
        rows[at++] = row;
    for (const CheckedRow& row : ActionRows(actions))
        rows[at++] = row;
    for (const CheckedRow& row : tail)
        rows[at++] = row;
    return rows;
}
} // namespace AclRule

// What the four CPU filter rule screens share: no Stop (their tables are
// short), the ID texts, profile IDs beyond the access lists' 12 (the switch
// decides which exist).
namespace CpuRule {
constexpr TableButtons kButtons{.Stop = nullptr};
constexpr const char* kProfileFormat = "%i{n1x200}";
constexpr const char* kProfileEmptyText = "Profile ID must be set.";
constexpr const char* kAccessEmptyText = "Access ID must be set.";
constexpr const char* kEmptyText = "Some check field is empty";
constexpr const char* kDuplicateText =
    "Has already a record with the same Profile ID and Access ID. Please change eithor of them.";
constexpr const char* kVidText = "VLAN ID should between 1-4094";
} // namespace CpuRule

// What a ticked field's text must be, checked before anything is sent.
enum class FieldRule : uint8_t {
    IPv4,  // a dotted address
    Mac,   // 12 hex digits, as the binding shows a MAC address
    Hex,   // exactly Low hex digits
    Range, // an integer from Low to High
};
struct FieldCheck {
    int Item = 0;
    FieldRule Rule = FieldRule::Range;
    int Low = 0, High = 0;
    const char* Message = "";
};

// The action columns of an access rule (-1: the table has none). Replace
// DSCP and replace ToS exclude each other.
struct RuleActions {
    int EnablePriority = -1, Priority = -1;
    int ReplaceDscp = -1, DscpValue = -1;
    int ReplaceTos = -1, TosValue = -1;
};

// What a rule screen is made of besides its table screen. Items 0 and 1
// are the profile and access IDs.
struct AclRuleSpec {
    TableScreenSpec Table;
    CheckedRows Checked{};
    int PortBits = TBasicForm::kPortBits; // the table's port list, in bits
    int PermitItem = -1;
    int PortItem = -1;
    int VlanNameItem = -1, VidItem = -1; // the "Rule VLAN" radio rows
    int VlanBasedItem = -1;              // "VLAN Based VID": a VID instead of ports
    RuleActions Actions{};
    std::span<const ItemValue> Defaults{}; // combo values after every clear
    std::span<const FieldCheck> Checks{};
    const char* ProfileEmptyText = "";
    const char* AccessEmptyText = "";
    const char* EmptyText = "Some check field is empty!";
    const char* DuplicateText = "";
    const char* PermitText = "Permit option must be checked.";
};

// The family of access-list and CPU filter rule screens: the rules of one
// table, each a profile (mask) ID and an access ID; every optional column
// has a check box and only ticked columns are sent, so a rule carries just
// the fields the operator chose -- the switch refuses one its mask does not
// allow, and says so.
// - Add: the input checks, a listed ID pair refused, Permit ticked, Row
//   Status ticked and createAndGo; sends the ticked columns and the port
//   list (or the VLAN-based VID instead), in column order, then reads.
// - Edit: the input checks; Row Status ticked and destroy deletes the rule;
//   else the ticked columns and ports as Add.
// - Delete: destroy alone.
// - Every write first waits for the running read ("Get data not complete").
// - "Rule VLAN" picks a VLAN name or a VLAN ID radio; "VLAN Based VID"
//   replaces the port list; Permit deny switches the actions off; replace
//   DSCP and replace ToS switch each other off; "Check All" ticks every
//   enabled box, "Clear Checks" clears them.
// Reads run asynchronously like every screen's: a synchronous read would
// hold the UI thread while the switch answers.
//
//   TIPRuleForm::TIPRuleForm(QWidget* p, int ports) : TAclRuleForm(p, ports, kSpec) {
//       Open();
//   }
class TAclRuleForm : public TBasicForm {
    Q_OBJECT
public:
    static constexpr const char* kStatusText = "Row State must be checked and set to createAndGo.";
    static constexpr const char* kDscpOrTosText = "Only Can Set Replace DSCP or Replace Tos Each Time!";

    TAclRuleForm(QWidget* parent, int portCount, const AclRuleSpec& spec);

    // The IP rule screens' protocol (ProtocolRule).
    struct ProtocolFields {
        int Protocol, Type, Code, SrcPort, DstPort, FlagBits, ProtocolId, UserMask;
    };
    enum : int32_t { ProtoNone = 1, ProtoIcmp, ProtoIgmp, ProtoTcp, ProtoUdp, ProtoId };

    void AddBtnClick() override;
    void SetBtnClick() override;
    void ClearEditor() override;

    // "Check All" and "Clear Checks".
    void CheckAll();
    void ClearAllChecks();

    QCheckBox* RuleVlan() const { return m_ruleVlan; }
    QLineEdit* Edit(int item) const;
    QString Text(int item) const;
    bool Empty(int item) const { return Text(item).isEmpty(); }
    bool Ticked(int item) const;
    // The value a combo box shows, -1 when it shows none.
    int32_t Value(int item) const;
    // The columns a write sends now: the ticked ones and the port list (or
    // the VLAN-based VID), in column order.
    std::vector<int> WriteColumns() const;

protected:
    // The first clear and the first read; the screen's constructor ends
    // with it.
    void Open();
    // Checks of the screen's own, run after the ID checks.
    virtual bool ScreenChecks() { return true; }
    // The enabling rules of the screen's own (after a clear or a selection).
    virtual void ApplyScreenRules() {}
    void RowSelected(int row, bool selected) override;
    void SwitchItem(int item, bool on);
    const AclRuleSpec& RuleSpec() const { return m_spec; }

    // The protocol switches on the fields that mean something for it and
    // off the others.
    void ProtocolRule(const ProtocolFields& f);
    // The IPv6 rule screens: one address at a time, and neither with the
    // class or flow label.
    bool Ipv6ExclusionChecks(int classItem, int flowItem, int srcItem, int dstItem);

private:
    bool inputChecks();
    bool fieldOk(const FieldCheck& check);
    bool listed() const;
    void lockKey(bool locked);
    void applyRules();
    void permitRule();
    void priorityRule();
    void dscpRule();
    void tosRule();
    void ruleVlanRule();
    void vlanRadioRule();
    void vlanBasedRule(bool clearPorts);
    void connectCombo(int item, void (TAclRuleForm::*rule)());

    AclRuleSpec m_spec;
    QCheckBox* m_ruleVlan = nullptr;
};

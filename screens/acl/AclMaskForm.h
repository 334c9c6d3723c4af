#pragma once
#include "screens/acl/BasicForm.h"

#include <QString>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

class NxOptionList;
class QLineEdit;

// Values shared by the access-list mask tables.
namespace AclMask {
// enable(1)/disable(2): a word of its own, not the switch's enabled/disabled.
enum : int32_t { Enable = 1, Disable = 2 };
// Which addresses or ports a mask examines: other(1), dst(2), src(3),
// dst-src(4) -- the address mask states and the TCP/UDP options alike.
enum : int32_t { Other = 1, Dst = 2, Src = 3, DstSrc = 4 };
// The owner of a mask: any(1) ... ext-netbios(7); the IPv6 table's goes on
// to bpdu-tunnel(12).
enum : int32_t { OwnerAcl = 2 };
constexpr int kMaxProfileId = 12;

extern const NxOptionList EnableDisableOptions;
extern const NxOptionList PortOptionOptions; // other, dst-addr, src-addr, dst-src-addr
extern const NxOptionList OwnerOptions;
extern const NxOptionList Ipv6OwnerOptions;
} // namespace AclMask

// What a mask screen is made of besides its table screen.
struct AclMaskSpec {
    TableScreenSpec Table;
    CheckedRows Checked{};
    int IdItem = 0;
    int NameItem = 0;
    std::span<const int> ReadOnly{};       // shown, never enabled (owner, unused entries)
    std::span<const ItemValue> Defaults{}; // combo values after every clear
    const char* IdTakenText = nullptr;     // the ID is listed already
    const char* NameTakenText = nullptr;   // the name is listed already
};

// The family of access-list mask screens: a mask is listed, created from
// typed values with createAndGo and deleted with destroy alone; it is never
// changed in place, so a selected mask's ID and name are locked and there
// is no "Set". Every clear (after opening, a refresh, a write, a lost
// selection) empties the edits and puts the combo boxes to the screen's
// defaults. Add runs the screen's checks in its own order, and sends the
// columns the screen chose for what was typed (AddColumns), each write
// followed by a read of the table; the columns left out are marked only for
// that one write, whatever its outcome.
//
//   TEthernetMaskInformationForm::TEthernetMaskInformationForm(QWidget* p, int ports)
//       : TAclMaskForm(p, ports, kSpec) {
//       Open();
//   }
class TAclMaskForm : public TBasicForm {
    Q_OBJECT
public:
    static constexpr const char* kStatusText = "Row Status must be createAndGo.";

    TAclMaskForm(QWidget* parent, int portCount, const AclMaskSpec& spec);

    void AddBtnClick() override;
    void ClearEditor() override;

    // The edit or combo box of an item, and what it shows.
    QLineEdit* Edit(int item) const;
    QString Text(int item) const;
    bool Empty(int item) const { return Text(item).isEmpty(); }
    // The value a combo box shows, -1 when it shows none.
    int32_t Value(int item) const;

protected:
    // The first clear and the first read; the screen's constructor ends
    // with it.
    void Open();
    // The checks of Add, in the screen's order; false when one refused.
    virtual bool AddChecks() = 0;
    // The columns Add sends.
    virtual std::vector<int> AddColumns() = 0;
    // The table's writable columns (Table.AddColumns) but `out`.
    std::vector<int> WritableBut(const std::set<int>& out) const;
    void RowSelected(int row, bool selected) override;

    // The typed ID (name) is not listed yet; else its message.
    bool IdFree();
    bool NameFree();
    // The Row Status box shows createAndGo; else "Row Status must be
    // createAndGo." with the focus on it.
    bool StatusIsCreateAndGo();
    // `item`'s edit holds exactly `digits` hex digits; else `message`.
    bool HexDigits(int item, int digits, const QString& message);
    // `item`'s edit holds an integer from `low` to `high`; else `message`.
    bool IntegerIn(int item, int low, int high, const QString& message);

    const AclMaskSpec& MaskSpec() const { return m_spec; }

private:
    bool listed(int item, const QString& text) const;
    void lockKey(bool locked);

    AclMaskSpec m_spec;
};

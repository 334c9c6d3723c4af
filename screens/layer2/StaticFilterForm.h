#pragma once
#include "screens/TableScreen.h"

class NxOptionList;

// What the static unicast and multicast filtering screens share: rows keyed
// by VLAN (the filtering database), MAC address and receive port, a port
// list and a status whose invalid(2) removes the row.
//
// A new entry is the operator's alone: its receive port is 0 (any port)
// unless typed, its MAC exactly 12 hex digits, and Add refuses a key that
// exists (a set on it would change that row) and any status but permanent;
// the checks run before anything is sent. Add sends the port list and
// permanent(3) in one set. With a row selected its keys are locked.
//
//   class TUnicastFilterInformationForm : public TStaticFilterForm { ... };
class TStaticFilterForm : public TTableScreen {
    Q_OBJECT
public:
    // The columns of both tables, in this order.
    enum Column { ColVid, ColAddress, ColReceivePort, ColPorts, ColStatus };
    // other(1), invalid(2), permanent(3), deleteOnReset(4), deleteOnTimeout(5).
    static const NxOptionList StatusOptions;
    enum Status : int32_t { Invalid = 2, Permanent = 3 };

    // The screen's own words for a new entry without VID or MAC, and for a
    // status other than permanent.
    struct Texts {
        const char* Incomplete;
        const char* NotPermanent;
    };

    TStaticFilterForm(QWidget* parent, int portCount, const TableScreenSpec& spec, Texts texts);

    void AddBtnClick() override;

protected:
    void RowSelected(int row, bool selected) override;
    // Writes `columns` of the selected row (status set to `status` first
    // when it is one of them), then reads the table again.
    void WriteSelected(Pdu columns, int32_t status);

private:
    bool newEntryValid();
    void lockKeys(bool locked);

    Texts m_texts;
};

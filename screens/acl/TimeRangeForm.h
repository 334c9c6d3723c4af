#pragma once
#include "screens/TableScreen.h"

// The switch's time ranges (swTimeRangeTable): named daily windows on chosen
// weekdays that access rules follow. Lists them, adds one, changes the week
// days and times of the selected one, deletes it.
//
// Week days ("Mon,Thu") and times ("hh:mm:ss") go to the switch as typed;
// the switch judges their format and a refusal shows in the status bar. Add
// sends week days, times and createAndGo in one set, Edit the week days and
// times, Delete destroy alone. A range keeps its name: the name edit and the
// status are locked while a row is selected.
//
//   TTimeRangeForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("Time Range Table: " + DeviceAddressText());
//   form.ShowModal();
class TTimeRangeForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TTimeRangeForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void AddBtnClick() override;
    void SetBtnClick() override;
    void DeleteBtnClick() override;

protected:
    void RowSelected(int row, bool selected) override;

private:
    // False, with the operator told which, when a field the switch needs is
    // empty.
    bool fieldsFilled();
    void lockKey(bool locked);
};

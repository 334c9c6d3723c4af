#pragma once
#include "screens/TableScreen.h"

// The words of one method-list screen.
struct MethodListTexts {
    const char* NameMissing;
    const char* NameTaken;
    // Edit asks its own question; Yes on it goes on (rather than back).
    const char* EditQuestion;
    bool EditYesGoesOn;
};

// A table of named method lists (login or enable): up to four methods tried
// in order, each a protocol's server list, a server group (named in its
// edit), the local users or none. The rows' items are fixed: 0 the name,
// 1 + 2k the type of method k + 1 and 2 + 2k its group, 9 the row status.
//
// A method after the first local or none method is never tried: Add and
// Edit ask, and either go back or write without those methods. A write
// sends each chosen method's type, its group only when the type is a server
// group, nothing of an unset method ("other" or empty), and the status only
// on Add (createAndGo). Delete sends destroy alone; the lists "default"
// cannot be deleted.
//
//   class TLoginMethodListForm : public TMethodListScreen { ... };  // its spec and texts
class TMethodListScreen : public TTableScreen {
    Q_OBJECT
public:
    static constexpr int kMethods = 4;
    static constexpr int kNameItem = 0;
    static constexpr int kStatusItem = 9;
    static constexpr int TypeItem(int k) { return 1 + 2 * k; }
    static constexpr int GroupItem(int k) { return 2 + 2 * k; }

    TMethodListScreen(QWidget* parent, int portCount, const TableScreenSpec& spec,
                      const MethodListTexts& texts);

    void AddBtnClick() override;
    void SetBtnClick() override;
    void DeleteBtnClick() override;

protected:
    void RowSelected(int row, bool selected) override;

private:
    // Method k's type value, 0 when unset.
    int32_t methodType(int k) const;
    // The first local or none method, -1 when every method can be tried
    // after another.
    int endOfOrder() const;
    // False when the operator chose to go back; `drop` says whether to leave
    // out the methods after the first local or none.
    bool orderAccepted(bool edit, bool& drop);
    std::vector<int> columns(bool drop, bool withStatus) const;
    void write(std::vector<int> columns);
    void showGroupEdits();
    int32_t rowStatus() const;

    MethodListTexts m_texts;
};

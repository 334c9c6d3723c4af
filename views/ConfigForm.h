#pragma once
#include <QDialog>
#include <QString>
#include <cstdint>
#include <vector>

class NxSNMPRequest2Edits;
class TSNMPEditorPanel;
class TSNMPListViewPanel;

// The generic configuration form: shows one binding's scalar group as an
// editor or its table as a list, laid out from the descriptors alone. The
// first read starts as soon as the form's event loop runs.
//
//   auto* form = new TConfigForm;
//   auto* binding = new NxSNMPRequest2Edits(form, form);
//   binding->Request.VarList.Assign(NxSNMPVarList(kTrapManagerTable, MVT_UMV, 1));
//   form->ShowTable(binding, 4, "enabled", 4, "disabled");
//   form->setWindowTitle(title);
//   form->exec();
//   delete form;
class TConfigForm : public QDialog {
    Q_OBJECT
public:
    explicit TConfigForm(QWidget* owner = nullptr);
    ~TConfigForm() override;

    // Every binding shown in the form; the form deletes them when it closes.
    std::vector<NxSNMPRequest2Edits*> Bindings;
    uint8_t FormType = 0; // 0 nothing shown yet, 1 editor, 2 table
    NxSNMPRequest2Edits* CurrentBinding = nullptr;

    // Throw NxException "Can not change Type of a Config Form!" when the
    // form already shows something.
    TSNMPEditorPanel* ShowEditor(NxSNMPRequest2Edits* binding);
    // -1 and an empty text leave out "Add" / "Delete".
    TSNMPListViewPanel* ShowTable(NxSNMPRequest2Edits* binding, int addStatusItem = -1,
                                  const QString& addStatusText = QString(), int deleteStatusItem = -1,
                                  const QString& deleteStatusText = QString());
    // Makes the first binding current and reads it.
    void RefreshCurrent();
    // Stops every binding, waits until each is idle (bounded by its time-out,
    // and not at all once the application is quitting) and deletes them; a
    // binding whose synchronous read is still on the stack goes when that
    // read has returned.
    void FormClose();

    // The shown panel (editor or table), or nullptr.
    TSNMPEditorPanel* Panel() const { return m_panel; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void takeBinding(NxSNMPRequest2Edits* binding, uint8_t type);

    TSNMPEditorPanel* m_panel = nullptr;
    bool m_closing = false; // no read starts once the form is closing
};

// The form the application creates at start; menu handlers replace it with
// the form they open.
extern TConfigForm* ConfigForm;

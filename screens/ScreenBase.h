#pragma once
#include "views/Request2Edits.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

class QPlainTextEdit;

// What every hand-written table screen shares: the DataComplete flag that
// refuses a second read or a write while a cycle runs, the bindings the
// screen owns, the flag juggling that picks the columns of a write, and the
// close sequence (refused while a cycle runs; stop, wait and free bindings).
//
// A screen derives from it, creates its bindings with NewBinding, wires each
// to its memo with AttachStatus, and in its handlers:
//   if (!CheckReady(table)) return;                 // "Get data not complete"
//   RunCycle(*table, [&] {
//       WriteColumns(*table, {3});                  // all written items but 3
//       StartRefresh(*table);
//   });
class TScreenBase : public QDialog {
    Q_OBJECT
public:
    // This switch's front ports; the menu passes ModelPortCount's answer.
    static constexpr int kQrx5112Ports = 12;
    static constexpr const char* kModelName = "QRX-5112";
    static constexpr const char* kNotCompleteText = "Get data not complete";

    explicit TScreenBase(QWidget* parent = nullptr);
    ~TScreenBase() override;

    // False while a read or write cycle runs.
    bool DataComplete = false;

    // "0,1,...,count-1": ties check box i of a port selector to bit i.
    static QString PortPositions(int count);

    // Shows the screen modally (what the menu calls); the screen is freed by
    // its caller afterwards.
    int ShowModal() { return exec(); }
    // Escape closes through the same sequence as "Close".
    void reject() override;

protected:
    // A binding owned by the screen over `table`; freed by the close sequence.
    NxSNMPRequest2Edits* NewBinding(const VarDescriptor* table, uint8_t kind, int keyCount);
    template <class B> B* AdoptBinding(std::unique_ptr<B> binding) {
        B* raw = binding.get();
        m_bindings.emplace_back(std::move(binding));
        return raw;
    }
    // Status lines, read and write errors of `binding` go to `memo`; the end
    // of its walk (complete, stopped or failed) sets DataComplete.
    void AttachStatus(NxSNMPRequest2Controls& binding, QPlainTextEdit* memo);

    // True when nothing runs; else shows "Get data not complete" (false
    // without a word once the binding is gone).
    bool CheckReady(const NxSNMPRequest2Controls* binding);
    // Starts a cycle on `binding`: DataComplete false, Active set, then
    // `steps`. A library failure in them makes the screen usable again and
    // shows its text in the binding's status target.
    template <class Steps> void RunCycle(NxSNMPRequest2Controls& binding, Steps steps) {
        DataComplete = false;
        binding.Request.Active = true;
        try {
            steps();
        } catch (const NxException& e) {
            DataComplete = true;
            binding.ShowStatus(e.text());
        }
    }
    // Reads again; when nothing was sent (no walk to end) the screen is
    // usable again at once.
    void StartRefresh(NxSNMPRequest2Controls& binding);
    // One set of the binding's written items less `excluded` (marked
    // "invalid" for this write only; the items' flags are as before
    // afterwards, whatever happened). Values come from the bound controls.
    bool WriteColumns(NxSNMPRequest2Controls& binding, std::initializer_list<int> excluded);
    // One set of item `column` alone (every other non-key item marked
    // "invalid"; the key columns give the instance).
    bool WriteColumn(NxSNMPRequest2Controls& binding, int column);

    // Closing: FormCloseQuery refuses while a cycle runs; FormClose stops
    // each binding, waits until it is idle and frees it. Screens add their
    // own clean-up and call the base.
    virtual bool FormCloseQuery();
    virtual void FormClose();
    void closeEvent(QCloseEvent* event) override;

private:
    bool write(NxSNMPRequest2Controls& binding, const std::vector<int>& excluded);
    void releaseBindings();

    std::vector<std::unique_ptr<NxSNMPRequest2Controls>> m_bindings;
    bool m_closed = false;
};

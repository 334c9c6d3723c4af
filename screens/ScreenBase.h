#pragma once
#include "views/Request2Edits.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QStatusBar;

// What every hand-written screen shares, and the rules each of them keeps:
// - DataComplete is false while a read or write cycle runs and refuses a
//   second read, a write and closing ("Get data not complete"); the end of
//   the tracked binding's refresh (RefreshEnded: complete, stopped, failed or
//   refused) sets it again. Busy checks count the request's outstanding
//   replies too: after the first of several sets Busy is already false.
// - Read errors and time-outs always reach the status target (a memo or
//   status-bar panel 0): an unreachable switch never looks like an empty
//   table. A write refused by the agent is reported there too.
// - Handlers run the library through Guarded: a library failure becomes the
//   status text and the screen stays usable; no handler has its own catch.
// - A write sends exactly the columns the screen names (ItemExclusion does
//   the flag work). Writes of several PDUs are chained on their replies and
//   stop at the first refusal.
// - A RowStatus row is removed with destroy alone (TTableScreen's Delete).
// - Port lists: the port count comes from the model (ModelPortCount), never a
//   fixed number; a port list shorter than its check boxes reads as "those
//   ports clear".
// - A secret the switch returns (keys, passwords) is never shown, listed or
//   logged; its edit shows bullets and it is sent only when the operator
//   typed a new one (TTableScreen's EditorKind::Secret).
// - Closing stops every binding and waits, capped, for its replies.
//
// TTableScreen and TScalarScreen build the common UI on it; a screen derives
// from one of them and supplies its tables.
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

    // The status target's lines (a memo's lines, or panel 0's one text).
    QStringList StatusLines() const;
    // No binding reads or writes any more (replies outstanding included).
    bool Idle() const;
    // Status lines that report a failure: every line of a read or write
    // that did not end with "Ok!" (the screen crawl requires none).
    QStringList StatusErrors() const;
    // The last write's outcome as the status target showed it ("Set: ..."),
    // kept in view after the read that follows; empty before any write.
    QString LastWriteText() const;

protected:
    // A binding owned by the screen over `table`; freed by the close sequence.
    NxSNMPRequest2Edits* NewBinding(const VarDescriptor* table, uint8_t kind, int keyCount);
    template <class B> B* AdoptBinding(std::unique_ptr<B> binding) {
        B* raw = binding.get();
        m_bindings.emplace_back(std::move(binding));
        return raw;
    }

    // The screen's status target: a read-only memo, or a status bar whose
    // panel 0 takes the lines. Created once; the screen places the widget.
    QPlainTextEdit* CreateStatusMemo();
    QStatusBar* CreateStatusBar();
    // Status lines, read errors and write results of `binding` go to the
    // status target. With `tracked`, the end of its refresh sets
    // DataComplete (one binding per screen drives DataComplete).
    void AttachStatus(NxSNMPRequest2Controls& binding, bool tracked = true);
    // Shows `text` in the status target through `binding`'s status format.
    void ShowStatusText(NxSNMPRequest2Controls& binding, const QString& text);

    // True when nothing runs; else shows "Get data not complete" (false
    // without a word once the binding is gone).
    bool CheckReady(const NxSNMPRequest2Controls* binding);
    // As CheckReady, and every other read of the screen has ended too (a
    // screen whose checks use what its other bindings read).
    bool CheckAllReady(const NxSNMPRequest2Controls* binding);
    // An input check: when `ok` is false tells the operator `message`, puts
    // the focus on `control` and returns false.
    bool Require(bool ok, QWidget* control, const QString& message);
    static bool Busy(const NxSNMPRequest2Controls& binding) { return !binding.IsIdle(); }
    // Runs `steps`; a library failure in them makes the screen usable again
    // and shows its text in the status target. False after a failure.
    bool Guarded(NxSNMPRequest2Controls& binding, const std::function<void()>& steps);
    // Starts a cycle on `binding`: DataComplete false, Active set, then
    // `steps` through Guarded.
    bool RunCycle(NxSNMPRequest2Controls& binding, const std::function<void()>& steps);
    // Reads again; when nothing was sent (no walk to end) the screen is
    // usable again at once.
    void StartRefresh(NxSNMPRequest2Controls& binding);

    // One write of several PDUs, each sending exactly its `columns` (with the
    // key columns as instance). The values are taken from the controls once,
    // before the first PDU. Each PDU goes out when the previous one was
    // answered; the first refusal ends the chain. `after` runs when the
    // chain ends, whether it went through or not (usually a refresh).
    using Pdu = std::vector<int>;
    void WriteChain(NxSNMPRequest2Controls& binding, std::vector<Pdu> pdus,
                    std::function<void(bool allOk)> after);
    bool ChainRunning() const { return m_chain.binding != nullptr; }
    // PDUs the last chain sent, the refused one included.
    size_t LastChainSent() const { return m_lastChainSent; }

    // Closing: FormCloseQuery refuses while a cycle runs; FormClose stops
    // each binding, waits until it is idle (capped by its time-out) and frees
    // it. Screens add their own clean-up and call the base.
    virtual bool FormCloseQuery();
    virtual void FormClose();
    void closeEvent(QCloseEvent* event) override;

    QPointer<QPlainTextEdit> m_statusMemo;
    QPointer<QStatusBar> m_statusBar;
    QPointer<QLabel> m_statusPanel;
    QPointer<QLabel> m_writePanel; // the last write's outcome (status-bar screens)

    // Stops, waits for and frees every binding (FormClose; a screen's
    // destructor when its bindings refer to its own members).
    void ReleaseBindings();

private:
    void sendNextPdu();
    void endChain(bool allOk);

    struct Chain {
        NxSNMPRequest2Controls* binding = nullptr;
        std::vector<Pdu> pdus;
        size_t next = 0;
        std::function<void(bool)> after;
    } m_chain;
    size_t m_lastChainSent = 0;
    std::vector<std::unique_ptr<NxSNMPRequest2Controls>> m_bindings;
    QPointer<NxSNMPRequest2Controls> m_tracked; // its refresh drives DataComplete
    bool m_closed = false;
};

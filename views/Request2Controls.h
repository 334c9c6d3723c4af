#pragma once
#include "snmp/Request.h"
#include "views/StatusTarget.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QStatusBar;
class QWidget;

// Joins one request to the controls of a window: runs a refresh (a get or a
// table walk) or an apply (a set), synchronously (Mode 0) or asynchronously
// (Mode 1), reports the result in a status line or a message box, and calls
// the virtual steps below, which subclasses fill in.
//
//   binding.Request.VarList.Assign(list);
//   binding.SetStatusTarget(memo);
//   binding.OnGetDone = [](NxSNMPRequest2Controls*, const NxSNMPError&) { ... };
//   binding.Refresh();
//
// Library failures (NxException) during Refresh and Apply clear Busy and are
// thrown on to the caller; screens show their text with ShowStatus.
//
// Every Refresh ends with exactly one RefreshEnded, however it ends. A
// synchronous read shows its rows while processing events (no operator input
// then); while it is on the stack the binding refuses a second Refresh or an
// Apply, and Release() puts off deleting it until the read has returned.
class NxSNMPRequest2Controls : public QObject {
    Q_OBJECT
public:
    using DoneHandler = std::function<void(NxSNMPRequest2Controls* binding, const NxSNMPError& result)>;

    // `owner` is the parent of the binding's message boxes.
    explicit NxSNMPRequest2Controls(QWidget* owner, QObject* parent = nullptr);
    // A screen that needs its own request steps passes its request.
    NxSNMPRequest2Controls(QWidget* owner, std::unique_ptr<NxSNMPRequest> request, QObject* parent = nullptr);
    // Stops the request and waits for replies still on their way (the
    // request's own rule) before anything of the binding goes.
    ~NxSNMPRequest2Controls() override;

private:
    std::unique_ptr<NxSNMPRequest> m_request; // declared first: Request refers to it

public:
    NxSNMPRequest& Request; // owned; screens load its list with VarList.Assign
    DoneHandler OnGetDone;  // end of an asynchronous read (only with a status target)
    DoneHandler OnSetDone;  // replaces OnSetResult when set
    uint8_t Mode = 1;       // 0 synchronous, 1 asynchronous
    bool Busy = false;      // a refresh or apply is running (see IsIdle)
    QPointer<QWidget> Owner;
    int32_t RowCount = 0;   // rows (or scalar groups) shown by the last refresh
    int32_t StatusKind = 0; // 0 after a get, 1 after a set: which status format
    bool RefreshAfterSet = true;
    // A row filter over another binding's items; nothing in the program sets
    // it and the base lets every row pass.
    QPointer<NxSNMPRequest2Controls> FilterSource;
    QString FilterText;

    // Gets the scalar group or walks the table. Synchronously: true when every
    // exchange went well. Asynchronously: true when the first request went out.
    // False at once, without a RefreshEnded of its own, while a synchronous
    // read of this binding is on the stack (its own end is signalled).
    bool Refresh();
    // Sets the written items (or `columns`, item positions "1,3,4"; entry i of
    // `valueSource` as item i's value). `refreshAfter` becomes RefreshAfterSet;
    // with `collect`, CollectValues runs first. False at once while a
    // synchronous read of this binding is on the stack.
    bool Apply(bool refreshAfter, bool collect, const QString& columns = QString(),
               const QStringList* valueSource = nullptr);

    // Nothing runs and no reply is due. Busy alone is not enough to guard a
    // write or a close: after the first of several asynchronous sets it is
    // already false while the others are still on their way.
    bool IsIdle() const { return !Busy && Request.Outstanding == 0; }
    // A synchronous read of this binding is on the stack.
    bool IsReadingSync() const { return m_syncRead; }
    // A step of this binding is on the stack (a synchronous read or write, a
    // reply being handled).
    bool InCall() const { return m_callDepth > 0; }
    // Stops the request and deletes the binding: at once when none of its
    // steps is on the stack, else as soon as the outermost one has returned.
    void Release();

    // Status lines go to a read-only memo, a status bar or a status-bar panel.
    void SetStatusTarget(QPlainTextEdit* memo);
    void SetStatusTarget(QStatusBar* bar);
    void SetStatusTarget(QLabel* panel);
    void ClearStatusTarget();
    bool HasStatusTarget() const { return m_status.IsSet(); }
    QWidget* StatusWidget() const { return m_status.Widget(); }
    // Formats `text` with the status format of StatusKind and the list's
    // caption and shows it; nothing without a status target.
    void ShowStatus(const QString& text);
    // Gives the binding's edit constraint another owner form (the generic
    // form lends a binding to its dialogs this way).
    virtual void SetConstraintOwner(QWidget* form);

    // The text shown when a walk ends because Request.Active was cleared.
    static QString StopText();

    // ---- steps, in this order; subclasses override them ----
    virtual void BeforeRefresh() {}
    virtual void BeforeApply() {}
    // One row (or the scalar group) has arrived in Request.VarList.
    virtual void ShowRow() {}
    // Before a set: the controls' values into the list.
    virtual void CollectValues() {}
    // A failed read: to the status target, else a message box.
    virtual void OnGetError(const NxSNMPError& error);
    // The result of a set: an error in a message box; success to the status
    // target, else a message box.
    virtual void OnSetResult(const NxSNMPError& result);
    virtual void AfterRefresh() {}
    virtual void AfterApply() {}

signals:
    // Every end of a Refresh, exactly once per Refresh, synchronous or not:
    // the walk complete, stopped or failed, a row that could not be shown, the
    // refresh refused before anything was sent. Screens that refuse input
    // while a read runs become usable again on it. A handler may release the
    // binding.
    void RefreshEnded();

protected:
    // A box with the application title as caption and Owner as parent.
    void ShowMessage(const QString& text, bool error);
    // Shows a failure of a step that runs inside a reply or a signal, where
    // nobody could catch it: to the status target, else a message box.
    void ReportException(const NxException& e);

private:
    // Marks a step of the binding on the stack; the last one out carries out
    // a Release asked for meanwhile.
    class CallScope;

    bool refreshSync();
    bool refreshAsync();
    void onGetReply(const NxSNMPError& result);
    void onSetReply(const NxSNMPError& result);
    void onEngineError(const NxSNMPError& error);
    void finishRefresh(const NxSNMPError& result);
    void stopRefresh(const NxSNMPError& result);
    // Signals the end of one started Refresh (nothing when none is open).
    void endRefresh();
    NxSNMPRequest::Handler getHandler();
    NxSNMPRequest::Handler setHandler();

    StatusTarget m_status;
    bool m_syncRead = false;      // a synchronous read is on the stack
    bool m_syncApply = false;     // a synchronous set: Apply shows its error
    int m_callDepth = 0;          // steps of the binding on the stack
    int m_openRefreshes = 0;      // Refresh calls whose end is not yet signalled
    bool m_releasePending = false;
};

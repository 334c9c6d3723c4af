/*
 * Binds one NxSNMPRequest to a window's controls. Refresh and Apply run the subclass steps around
 * a synchronous or asynchronous get or set, reply handlers continue a table walk, and results go
 * to a status target or a message box. CallScope guards deletion: each step on the stack raises
 * m_callDepth, Release only marks m_releasePending while that is positive, and the outermost scope
 * posts the delete to the event loop. QPointer checks after handler-running calls notice a binding
 * deleted outright, and m_openRefreshes pairs each Refresh with one RefreshEnded.
 */
#include "views/Request2Controls.h"

#include "snmp/Log.h"
#include "views/ConstraintReporter.h"
#include "views/Dialogs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTime>

NxSNMPRequest2Controls::NxSNMPRequest2Controls(QWidget* owner, QObject* parent)
    : NxSNMPRequest2Controls(owner, std::make_unique<NxSNMPRequest>(), parent) {}

// A null request is replaced by a default one, so Request refers to a live object from
// construction on.
NxSNMPRequest2Controls::NxSNMPRequest2Controls(QWidget* owner, std::unique_ptr<NxSNMPRequest> request,
                                               QObject* parent)
    : QObject(parent), m_request(request ? std::move(request) : std::make_unique<NxSNMPRequest>()),
      Request(*m_request), Owner(owner) {
    InstallConstraintReporter();
    // The engine reports what it detects itself (time-outs of a synchronous
    // read, a send the stack refused). Without this a refresh or a write
    // would end without a word.
    Request.ErrorHandler = [this](const NxSNMPError& error) { onEngineError(error); };
}

class NxSNMPRequest2Controls::CallScope {
public:
    // The QPointer member lets the destructor see whether the binding was deleted while the step
    // ran.
    explicit CallScope(NxSNMPRequest2Controls* binding) : m_binding(binding) { ++binding->m_callDepth; }
    ~CallScope() {
        if (!m_binding) // deleted outright by a handler (not through Release)
            return;
        // Only the outermost scope, on reaching depth 0, acts on a pending Release.
        if (--m_binding->m_callDepth == 0 && m_binding->m_releasePending)
            postRelease(m_binding);
    }
    // Deleted from the event loop, not here: whoever called this step may
    // still use the pointer until it returns. A step started again by then
    // puts it off once more.
    static void postRelease(const QPointer<NxSNMPRequest2Controls>& binding) {
        // The lambda holds a QPointer copy, so a binding already gone is skipped. A nonzero depth
        // means a new step has started; that step's own scope posts again when it ends, because
        // m_releasePending stays set.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [binding] {
                if (binding && binding->m_callDepth == 0)
                    delete binding.data();
            },
            Qt::QueuedConnection);
    }
    // A copy would lower m_callDepth on destruction without ever having raised it.
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    QPointer<NxSNMPRequest2Controls> m_binding;
};

NxSNMPRequest2Controls::~NxSNMPRequest2Controls() {
    // The error handler captures this, so it is cleared before the wait in reset, and nothing
    // reported then reaches a binding being destroyed.
    Request.Active = false;
    Request.ErrorHandler = nullptr;
    m_request.reset(); // waits for replies still on their way; no handler runs any more
}

void NxSNMPRequest2Controls::Release() {
    Request.Active = false;
    // Deleting now would pull the object out from under the callers still on the stack; the flag
    // hands the delete to CallScope.
    if (m_callDepth > 0) {
        m_releasePending = true;
        return;
    }
    delete this;
}

QString NxSNMPRequest2Controls::StopText() {
    return QStringLiteral("Stop, SNMP Request is not active.");
}

// ---- status lines and boxes ----

void NxSNMPRequest2Controls::SetStatusTarget(QPlainTextEdit* memo) {
    m_status.Set(memo);
}
void NxSNMPRequest2Controls::SetStatusTarget(QStatusBar* bar) {
    m_status.Set(bar);
}
void NxSNMPRequest2Controls::SetStatusTarget(QLabel* panel) {
    m_status.Set(panel);
}
void NxSNMPRequest2Controls::ClearStatusTarget() {
    m_status.Clear();
}

// The format comes from StatusKind (0 get, 1 set). The line combines that format with the list
// caption, the text and the current time.
void NxSNMPRequest2Controls::ShowStatus(const QString& text) {
    if (!m_status.IsSet())
        return;
    const QString format = MessageText(MessageTable::StatusFormats, StatusKind);
    m_status.Show(FormatStatusLine(format, Request.VarList.Caption, text, QTime::currentTime()));
}

// The base has no constraint to move; NxSNMPRequest2Edits overrides this.
void NxSNMPRequest2Controls::SetConstraintOwner(QWidget*) {}

void NxSNMPRequest2Controls::ShowMessage(const QString& text, bool error) {
    Dialogs::Show(Owner, error ? Dialogs::Kind::Error : Dialogs::Kind::Information, text);
}

void NxSNMPRequest2Controls::ReportException(const NxException& e) {
    if (m_status.IsSet())
        ShowStatus(e.text());
    else
        ShowMessage(e.text(), true);
}

// StatusKind is reset so that the line uses the get format even after a set.
void NxSNMPRequest2Controls::OnGetError(const NxSNMPError& error) {
    StatusKind = 0;
    if (m_status.IsSet())
        ShowStatus(error.text);
    else
        ShowMessage(error.text, true);
}

void NxSNMPRequest2Controls::onEngineError(const NxSNMPError& error) {
    // A synchronous set hands its error back to Apply, which shows it.
    if (m_syncApply)
        return;
    // With StatusKind 0 the error belongs to a read and goes through the overridable OnGetError.
    // After a set, it is shown directly with the set format.
    if (StatusKind == 0) {
        OnGetError(error);
        return;
    }
    if (m_status.IsSet())
        ShowStatus(error.text);
    else
        ShowMessage(error.text, true);
}

// A failed set always gets an error box, even with a status target. Only success goes to the
// status line, or to an information box when there is none.
void NxSNMPRequest2Controls::OnSetResult(const NxSNMPError& result) {
    StatusKind = 1;
    if (result.code != 0)
        ShowMessage(result.text, true);
    else if (m_status.IsSet())
        ShowStatus(result.text);
    else
        ShowMessage(result.text, false);
}

// ---- refresh ----

void NxSNMPRequest2Controls::endRefresh() {
    // An end with no open Refresh emits nothing, which keeps RefreshEnded to one per Refresh.
    if (m_openRefreshes <= 0)
        return;
    --m_openRefreshes;
    emit RefreshEnded();
}

bool NxSNMPRequest2Controls::Refresh() {
    // The rows of a synchronous read are shown while events are processed;
    // whatever runs then must not start over on the list the read fills.
    if (m_syncRead)
        return false;
    CallScope scope(this);
    QPointer<NxSNMPRequest2Controls> alive(this);
    // Counted before any step runs, so every exit below, including an exception from
    // BeforeRefresh, has an open refresh to end.
    ++m_openRefreshes;
    StatusKind = 0;
    try {
        BeforeRefresh();
        RowCount = 0;
        // Mode 0 reads synchronously; any other value walks asynchronously.
        return Mode == 0 ? refreshSync() : refreshAsync();
    } catch (const NxException&) {
        Busy = false;
        m_syncRead = false;
        if (alive)
            endRefresh();
        throw;
    }
}

bool NxSNMPRequest2Controls::refreshSync() {
    Busy = true;
    m_syncRead = true;
    // A scalar group takes one GetSync; a table continues with GetSync(false) while the result
    // reports more. Example: three results that each carry a row, the third with more false, leave
    // RowCount at 3.
    const bool table = Request.VarList.IsTable();
    NxSNMPRequest::GetResult r = Request.GetSync(true);
    bool ok = r.ok;
    while (ok) {
        if (r.row) {
            ShowRow();
            ++RowCount;
        }
        if (!table || !r.more)
            break;
        r = Request.GetSync(false);
        ok = r.ok;
    }
    // A walk ends early when the operator clears Active (Stop) while the rows
    // are shown; say so rather than nothing.
    const bool stopped = !ok && !Request.Active;
    AfterRefresh();
    // m_syncRead stays set through AfterRefresh, so a Refresh or Apply started from there is still
    // refused.
    m_syncRead = false;
    Busy = false;
    // A failure that was not a stop shows nothing here; the engine's ErrorHandler reports it.
    if (ok)
        ShowStatus(LibraryMessage(LibOk));
    else if (stopped)
        ShowStatus(StopText());
    endRefresh();
    return ok;
}

bool NxSNMPRequest2Controls::refreshAsync() {
    Busy = true;
    // Not sent (the request was stopped, or the stack refused it): nothing
    // will answer, so the binding must not stay busy.
    if (!Request.Active || !Request.GetAsync(getHandler(), this, true)) {
        Busy = false;
        endRefresh();
        return false;
    }
    return true;
}

// The handler takes the binding as an argument instead of capturing it; GetAsync is given this
// alongside it.
NxSNMPRequest::Handler NxSNMPRequest2Controls::getHandler() {
    return [](NxSNMPRequest2Controls* binding, const NxSNMPError& result, NxSNMPVarList&) {
        binding->onGetReply(result);
    };
}

// Handles one asynchronous reply. A failure ends the refresh, and a scalar reply or endOfWalk
// finishes it. Otherwise the row is shown and the next GetAsync goes out, so the walk advances one
// reply at a time until it ends, is stopped or a send fails.
void NxSNMPRequest2Controls::onGetReply(const NxSNMPError& result) {
    CallScope scope(this);
    QPointer<NxSNMPRequest2Controls> alive(this);
    try {
        if (result.code != 0) {
            Busy = false;
            StatusKind = 0;
            // A set OnGetDone replaces OnGetError for a failed read; either way the refresh is
            // ended once.
            if (OnGetDone)
                OnGetDone(this, result);
            else
                OnGetError(result);
            if (alive)
                endRefresh();
            return;
        }
        if (!Request.VarList.IsTable()) {
            ShowRow();
            ++RowCount;
            finishRefresh(result);
            return;
        }
        // On endOfWalk no row is shown or counted.
        if (result.endOfWalk) {
            finishRefresh(result);
            return;
        }
        ShowRow();
        ++RowCount;
        // ShowRow may run code that deletes the binding, and then nothing of it may be touched.
        if (!alive)
            return;
        // If Stop cleared Active while the row was shown, the walk ends with the stop text instead
        // of sending again.
        if (!Request.Active) {
            stopRefresh(result);
            return;
        }
        if (!Request.GetAsync(getHandler(), this, false)) {
            // The engine has reported why (or the request was stopped meanwhile).
            Busy = false;
            endRefresh();
        }
    } catch (const NxException& e) {
        // A deleted binding can neither report nor signal.
        if (!alive)
            return;
        Busy = false;
        ReportException(e);
        // ReportException runs display code first, so alive is checked again before the end is
        // signalled.
        if (alive)
            endRefresh();
    }
}

// OnGetDone is called only with a status target. Without one, a successful asynchronous read ends
// with nothing but RefreshEnded.
void NxSNMPRequest2Controls::finishRefresh(const NxSNMPError& result) {
    QPointer<NxSNMPRequest2Controls> alive(this);
    AfterRefresh();
    Busy = false;
    if (m_status.IsSet()) {
        StatusKind = 0;
        ShowStatus(LibraryMessage(LibOk));
        if (OnGetDone)
            OnGetDone(this, result);
    }
    if (alive)
        endRefresh();
}

// The stop is passed on as the reply with StopText and endOfWalk set, so OnGetDone sees the walk
// as ended; the reply's code is kept.
void NxSNMPRequest2Controls::stopRefresh(const NxSNMPError& result) {
    QPointer<NxSNMPRequest2Controls> alive(this);
    AfterRefresh();
    Busy = false;
    if (m_status.IsSet()) {
        StatusKind = 0;
        NxSNMPError stop = result;
        stop.text = StopText();
        stop.endOfWalk = true;
        ShowStatus(stop.text);
        if (OnGetDone)
            OnGetDone(this, stop);
    }
    if (alive)
        endRefresh();
}

// ---- apply ----

bool NxSNMPRequest2Controls::Apply(bool refreshAfter, bool collect, const QString& columns,
                                   const QStringList* valueSource) {
    if (m_syncRead)
        return false; // the list holds the row being read
    CallScope scope(this);
    // StatusKind 1 selects the set format and makes onEngineError treat errors as set errors.
    StatusKind = 1;
    RefreshAfterSet = refreshAfter;
    try {
        BeforeApply();
        if (collect)
            CollectValues();
        if (Mode == 0) {
            Busy = true;
            // m_syncApply keeps onEngineError quiet. The inner catch clears it for any exception
            // before rethrowing.
            m_syncApply = true;
            NxSNMPRequest::SetResult r;
            try {
                r = Request.SetSync(false, columns, valueSource);
            } catch (...) {
                m_syncApply = false;
                throw;
            }
            m_syncApply = false;
            AfterApply();
            Busy = false;
            if (r.ok)
                ShowStatus(LibraryMessage(LibOk));
            else if (r.error.code != 0)
                ShowMessage(r.error.text, true);
            // After a synchronous set of a table, the table is read again when RefreshAfterSet is
            // on; that read does not change Apply's return value.
            if (Request.VarList.IsTable() && RefreshAfterSet)
                Refresh();
            return r.ok;
        }
        Busy = true;
        // An asynchronous Apply returns true once the set is sent; the result arrives in
        // onSetReply.
        if (!Request.Active || !Request.SetAsync(setHandler(), this, false, columns, valueSource)) {
            Busy = false;
            return false;
        }
        return true;
    } catch (const NxException&) {
        Busy = false;
        throw;
    }
}

NxSNMPRequest::Handler NxSNMPRequest2Controls::setHandler() {
    return [](NxSNMPRequest2Controls* binding, const NxSNMPError& result, NxSNMPVarList&) {
        binding->onSetReply(result);
    };
}

// AfterApply runs only for a successful set, and a set OnSetDone replaces OnSetResult.
void NxSNMPRequest2Controls::onSetReply(const NxSNMPError& result) {
    CallScope scope(this);
    QPointer<NxSNMPRequest2Controls> alive(this);
    try {
        if (result.code == 0)
            AfterApply();
        Busy = false;
        StatusKind = 1;
        if (OnSetDone)
            OnSetDone(this, result);
        else
            OnSetResult(result);
        // alive is needed because OnSetDone or OnSetResult may release the binding. The follow-up
        // read is a new Refresh with its own RefreshEnded.
        if (alive && result.code == 0 && Request.VarList.IsTable() && RefreshAfterSet)
            Refresh();
    } catch (const NxException& e) {
        // A binding deleted by a handler can report nothing.
        if (!alive)
            return;
        Busy = false;
        ReportException(e);
    }
}

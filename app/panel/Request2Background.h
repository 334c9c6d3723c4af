#pragma once
#include "views/Request2Edits.h"

#include <functional>

// A binding for the main window's own reads that run in the background (the
// front panel's port pictures, the 802.1X state behind a menu item): always
// asynchronous, never a message box or a status line, and it tells its owner
// how every read ended, so that nothing shown outlives a read that failed.
//
//   auto* b = new NxSNMPRequest2Background(this, this);
//   b->Request.VarList.Assign(list);
//   b->BindStaticText(0, label);
//   b->OnEnded = [this](bool read) { read ? drawFrom(label->text()) : clear(); };
//   b->Start();   // returns at once; OnEnded follows from the event loop
class NxSNMPRequest2Background : public NxSNMPRequest2Edits {
    Q_OBJECT
public:
    // `read` is true when the read ended with at least one row shown, false
    // when it failed, found nothing or could not be sent.
    using EndHandler = std::function<void(bool read)>;

    explicit NxSNMPRequest2Background(QWidget* ownerForm, QObject* parent = nullptr);

    EndHandler OnEnded;

    // Starts a read unless one is still waiting for its reply (a switch that
    // does not answer takes time-out x (retries + 1) to give up). A read that
    // cannot be sent ends at once with OnEnded(false); library errors are
    // thrown on, as Refresh does.
    void Start();

    void BeforeRefresh() override;
    void ShowRow() override;
    void OnGetError(const NxSNMPError& error) override;
    void AfterRefresh() override;

private:
    void end(bool read);

    bool m_ended = true; // this read's OnEnded has run
};

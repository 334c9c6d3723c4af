#pragma once
#include "screens/ScalarScreen.h"

#include <QPointer>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The switch-wide layer-2 settings (traps, counters, FDB and management
// VLANs, MAC notification, LLDP, IP auto configuration, telnet and web)
// and the telnet and web TCP ports. Each setting has a tick box and only
// ticked settings are written: an empty ticked field stops the write before
// anything is sent, and with nothing ticked nothing is sent.
//
// The ports are read and written apart from the settings, and only while
// their server is enabled. A Set Checked runs in steps, each on the end of
// the one before: the ticked settings, a read of them, then for web and
// telnet the port (written when ticked, else shown empty for a moment while
// the switch restarts the server) and its read. A refused write ends the
// writes; the reads still show what the switch holds.
//
//   TLayer2ControlForm form(mainWindow);  // reads at once
//   form.ShowModal();
class TLayer2ControlForm : public TScalarScreen {
    Q_OBJECT
public:
    explicit TLayer2ControlForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    static constexpr const char* kNothingCheckedText = "Nothing is checked: tick the settings to write.";
    static constexpr const char* kPortEmptyText = "Some Checked fields are empty.";
    // How long a port edit stays empty after a Set that did not write it.
    static int ServerRestartMs();

    QPointer<NxSNMPRequest2Edits> WebPortBinding;
    QPointer<NxSNMPRequest2Edits> TelnetPortBinding;

    void RefreshBtnClick() override;
    void SetButtonClick();   // "Set Checked"
    void CheckButtonClick(); // "Check All"
    void ClearButtonClick(); // "Clear Checked"

private:
    // A server's state, its TCP port edit and the port's tick box.
    struct Server {
        QComboBox* state = nullptr;
        QLineEdit* port = nullptr;
        QCheckBox* tick = nullptr;
        QPointer<NxSNMPRequest2Edits> binding;
    };
    using Then = std::function<void()>;

    void buildControls();
    void applyPortRules(Server& server);
    bool fieldsAccepted();
    std::vector<int> tickedItems() const;

    // The steps of a refresh or a write; each calls `then` when it has ended.
    void readAll(Then then);
    void readStep(NxSNMPRequest2Edits* binding, Then then);
    void writeStep(NxSNMPRequest2Edits* binding, std::vector<int> items, std::function<void(bool ok)> then);
    void serverAfterSet(Server& server, Then then);
    void finish();

    std::vector<QCheckBox*> m_ticks; // by item of the settings' binding
    std::vector<QWidget*> m_controls;
    Server m_web, m_telnet;
    bool m_refused = false; // a write of this Set Checked was refused
};

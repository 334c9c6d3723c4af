/*
 * Describes the 802.1X authenticator diagnostics table and builds a read-only list screen from it.
 * The constructor passes the spec to TTableScreen, then hooks the model so the first column is
 * refitted whenever rows arrive. Only after that does it start the first read.
 */
#include "screens/system/DiagnosticsInformationForm.h"

#include "snmp/Syntax.h"
#include "views/ListView.h"

#include <QTimer>

namespace {

// Every counter shares one column prefix and differs only in the stringized last arc, so
// QRX_DIAG(3, ...) yields the prefix followed by "3", typed as a read-only counter.
#define QRX_DIAG(n, label)                                                                                   \
    { "1.3.6.1.4.1.32473.12.3.6.3.1." #n, label, SynCounter, AccReadOnly }
// The first two entries are the two key columns that KeyCount = 2 in kSpec counts. The empty entry
// at the end closes the table.
constexpr VarDescriptor kDiagnostics[] = {
    {"1.3.6.1.4.1.32473.12.3.6.1.1.1", "MAC Address", SynMacAddress, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.2", "Port Number", SynInteger, AccNotAccess},
    QRX_DIAG(1, "Enters Connecting"),
    QRX_DIAG(2, "Eap Logoffs While Connecting"),
    QRX_DIAG(3, "Enters Authenticating"),
    QRX_DIAG(4, "Auth Success While Authenticating"),
    QRX_DIAG(5, "Auth Timeouts While Authenticating"),
    QRX_DIAG(6, "Auth Fail While Authenticating"),
    QRX_DIAG(7, "Auth Reauths WhileAuthenticating"),
    QRX_DIAG(8, "Auth Eap Starts While Authenticating"),
    QRX_DIAG(9, "Auth Eap Logoff While Authenticating"),
    QRX_DIAG(10, "Auth Reauths While Authenticated"),
    QRX_DIAG(11, "Auth Eap Starts While Authenticated"),
    QRX_DIAG(12, "Auth Eap Logoff While Authenticated"),
    QRX_DIAG(13, "Backend Responses"),
    QRX_DIAG(14, "Backend Access Challenges"),
    QRX_DIAG(15, "Backend Other Requests To Supplicant"),
    QRX_DIAG(16, "Backend NonNak Responses From Supplicant"),
    QRX_DIAG(17, "Backend Auth Successes"),
    QRX_DIAG(18, "Backend Auth Fails"),
    {},
};
#undef QRX_DIAG

constexpr TableScreenSpec kSpec{.Caption = "DiagnosticsInformation  Form",
                                .Table = kDiagnostics,
                                .Kind = MVT_FMV,
                                .KeyCount = 2,
                                .ListName = "ListView1",
                                .Status = StatusPlace::Memo,
                                .Width = 900,
                                .Height = 480};

} // namespace

TDiagnosticsInformationForm::TDiagnosticsInformationForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    // A MAC address is wider than its column's caption; the view lays new
    // rows out after this signal, so the width follows a moment later.
    connect(List()->Model(), &QAbstractItemModel::rowsInserted, this, [this] {
        // A zero-delay single shot runs on a later pass of the event loop, after the view has laid
        // out the inserted rows, so the fitted width includes them.
        QTimer::singleShot(0, this, [this] {
            // There is no column to fit until the table has columns.
            if (List()->ColumnCount() > 0)
                List()->resizeColumnToContents(0);
        });
    });
    // Reading starts only after the hook is connected, so the first rows read also get a fitted
    // column.
    StartFirstRead();
}

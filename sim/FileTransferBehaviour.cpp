/*
 * Simulates file server transfers for the agentFileEntry slots and the SSL certificate scalars.
 * CheckRow and CheckScalars refuse a start without a server address or file names, and a second
 * start on a slot whose transfer is still pending. Committed records each started slot in
 * m_running with its deadline and applies delete and boot-file actions at once. Refresh ends
 * transfers whose deadline has passed: it sets the control to inactive and the download status by
 * ServerHas.
 */
#include "FileTransferBehaviour.h"

#include "ErrorStatus.h"
#include "SimValues.h"

namespace qrxsim {

namespace {

enum FileControl { kInactive = 2, kStart = 3, kDelete = 4, kBootFile = 5 };
enum DownloadStatus { kInProcess = 2, kInvalidFile = 3, kComplete = 5 };
enum CertControl { kCertInactive = 2, kCertStart = 3, kCertDelete = 4 };
enum CertStatus { kCertNone = 1, kCertRsa = 2 };

bool NoAddress(const MibValue* v) {
    // A value whose bytes are all zero, or that is absent, counts as no address.
    return !v || v->bytes.find_first_not_of('\0') == std::string::npos;
}
bool Empty(const MibValue* v) {
    return !v || v->bytes.empty();
}
int Position(const MibStore& store, const char* name) {
    return store.Schema().Object(name)->position;
}

} // namespace

bool FileTransferBehaviour::ServerHas(const std::string& fileName) {
    const size_t slash = fileName.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    // Only the part after the last '/' or '\' is tested. "fw/bad.bin" gives "bad.bin", which the
    // server lacks, and a name ending in a slash leaves an empty part, which also fails.
    return !base.empty() && base.rfind("bad", 0) != 0;
}

Behaviour::Verdict FileTransferBehaviour::CheckRow(const MibStore& store, RowChange& rc) {
    if (rc.table->name != "agentFileEntry" || rc.remove)
        return {};
    const int control = Position(store, "agentFileControl");
    if (!rc.Wrote(control) || rc.after[control].asInt() != kStart)
        return {};
    // A slot still in m_running has a pending transfer, so a new start is refused until Refresh
    // removes it.
    if (m_running.count(rc.index))
        return {kInconsistentValue, control}; // one transfer per slot at a time
    // The checks read the row as it will be after the request, so address and name may be set in
    // the same request as start.
    if (NoAddress(&rc.after[Position(store, "agentFileServerAddr")]) ||
        Empty(&rc.after[Position(store, "agentFileName")]))
        return {kInconsistentValue, control};
    return {};
}

Behaviour::Verdict FileTransferBehaviour::CheckScalars(const MibStore& store,
                                                       const std::vector<ScalarChange>& scalars) {
    const int at = WriteOf(scalars, "sslCertFileCtrl");
    if (at < 0 || scalars[size_t(at)].after.asInt() != kCertStart)
        return {};
    // The three scalars are checked the same way as a slot's address and name. The refusal points
    // at the control's place in scalars.
    if (NoAddress(ScalarAfter(store, scalars, "sslCertFileIpAddress")) ||
        Empty(ScalarAfter(store, scalars, "sslCertFilePath")) ||
        Empty(ScalarAfter(store, scalars, "sslCertKeyFilePath")))
        return {kInconsistentValue, at};
    return {};
}

void FileTransferBehaviour::Committed(MibStore& store, const std::vector<RowChange>& rows,
                                      const std::vector<ScalarChange>& scalars, uint64_t nowCs) {
    for (const RowChange& rc : rows) {
        if (rc.table->name != "agentFileEntry" || rc.remove)
            continue;
        const int control = Position(store, "agentFileControl");
        if (!rc.Wrote(control))
            continue;
        // The stored row is read, so the control value acted on is the one just committed.
        Row& row = store.Table(rc.table)->rows[rc.index];
        switch (row[control].asInt()) {
        case kStart:
            // The deadline is now plus the transfer time: 200 cs started at 1000 ends at 1200. The
            // control keeps reading start until then.
            m_running[rc.index] = nowCs + m_transferCs;
            SetScalarInt(store, "agentFirmwareDownloadStatus", kInProcess);
            break;
        case kDelete:
            row[Position(store, "agentFileName")] = MibValue::Octets("");
            row[control] = MibValue::Int(kInactive);
            break;
        case kBootFile:
            // Only the slot described as "config file" changes the boot configuration, but the
            // control returns to inactive for any slot.
            if (row[Position(store, "agentFileDescription")].bytes == "config file")
                SetScalarInt(store, "agentConfigBootUp",
                             row[Position(store, "agentFileMultiImageCtrlId")].asInt());
            row[control] = MibValue::Int(kInactive);
            break;
        default:
            break;
        }
    }
    if (WriteOf(scalars, "sslCertFileCtrl") >= 0) {
        MibValue* control = store.Scalar("sslCertFileCtrl");
        MibValue* status = store.Scalar("sslCertFileStatus");
        // A start leaves an RSA certificate and a delete leaves none. The control then returns to
        // inactive whatever was written.
        if (control->asInt() == kCertStart)
            *status = MibValue::Int(kCertRsa);
        else if (control->asInt() == kCertDelete)
            *status = MibValue::Int(kCertNone);
        *control = MibValue::Int(kCertInactive);
    }
    // Refreshing at once ends transfers already due, so with a transfer time of 0 a start finishes
    // within the same commit.
    Refresh(store, nowCs);
}

void FileTransferBehaviour::Refresh(MibStore& store, uint64_t nowCs) {
    for (auto it = m_running.begin(); it != m_running.end();) {
        if (nowCs < it->second) {
            ++it;
            continue;
        }
        TableData* files = store.Table("agentFileEntry");
        auto row = files->rows.find(it->first);
        // If the slot's row is gone, the transfer is dropped and the download status is left as it
        // was.
        if (row != files->rows.end()) {
            const bool ok = ServerHas(row->second[Position(store, "agentFileName")].bytes);
            row->second[Position(store, "agentFileControl")] = MibValue::Int(kInactive);
            SetScalarInt(store, "agentFirmwareDownloadStatus", ok ? kComplete : kInvalidFile);
        }
        // erase hands back the next entry, so the loop continues from there.
        it = m_running.erase(it);
    }
}

} // namespace qrxsim

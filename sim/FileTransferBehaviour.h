#pragma once
#include "Behaviour.h"

#include <map>
#include <string>

namespace qrxsim {

// Transfers between the switch and a file server: the file slots
// (agentFileEntry) and the SSL certificate file.
// - start(3) needs a server address and a file name (inconsistentValue
//   otherwise); the slot's control then reads start while the transfer runs
//   (agentFirmwareDownloadStatus in-process) and inactive once it has ended,
//   complete, or invalid-file for a file the server does not have (any name
//   whose last part begins with "bad");
// - delete(4) removes the slot's file (its name reads empty);
//   config-as-bootup-fw(5) of the "config file" slot makes its
//   configuration the boot configuration;
// - a certificate load (start) needs the address and both paths and ends
//   with an RSA certificate; delete removes it.
//
//   FileTransferBehaviour files(200);   // a transfer takes 2 s
class FileTransferBehaviour : public Behaviour {
public:
    explicit FileTransferBehaviour(uint64_t transferCs) : m_transferCs(transferCs) {}

    Verdict CheckRow(const MibStore& store, RowChange& change) override;
    Verdict CheckScalars(const MibStore& store, const std::vector<ScalarChange>& scalars) override;
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;
    void Refresh(MibStore& store, uint64_t nowCs) override;

    static bool ServerHas(const std::string& fileName);

private:
    uint64_t m_transferCs;
    std::map<Oid, uint64_t> m_running; // slot index -> end of its transfer
};

} // namespace qrxsim

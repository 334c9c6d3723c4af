#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>

// Debian's stock snmpd on a free loopback UDP port with a private
// configuration and persistent directory, for interoperability tests.
// Communities: read "fennel", write "harbour". v3 users (all read-write):
//   md5user  MD5 "md5authpass"                       (authNoPriv)
//   shauser  SHA "shaauthpass"                       (authNoPriv)
//   desuser  MD5 "desauthpass", DES "desprivpass"    (authPriv)
//   aesuser  SHA "aesauthpass", AES "aesprivpass"    (authPriv)
//   aes192user SHA "aes192authpass", AES-192 "aes192privpass"     (authPriv)
//   aes256user SHA-256 "aes256authpass", AES-256 "aes256privpass" (authPriv)
// sysContact.0 and sysLocation.0 are writable.
class Snmpd {
public:
    static constexpr char kPath[] = "/usr/sbin/snmpd";
    static bool Available();

    // Starts the agent and waits (bounded) until it answers a v1 get.
    Snmpd();
    ~Snmpd();
    Snmpd(const Snmpd&) = delete;
    Snmpd& operator=(const Snmpd&) = delete;

    bool Ok() const { return m_ok; }
    QString Error() const { return m_error; }
    uint16_t Port() const { return m_port; }
    // The agent's own log (for failure messages).
    QString Log() const;
    void Stop();
    // Stops and starts again on the same port. With `keepState` the agent
    // keeps its engine ID and counts one more boot (a rebooted switch);
    // without, it comes back as a new engine.
    bool Restart(bool keepState);

private:
    bool StartOn(uint16_t port);
    bool WaitUntilAnswering(int timeoutMs);

    QTemporaryDir m_dir;
    QProcess m_process;
    uint16_t m_port = 0;
    bool m_ok = false;
    QString m_error;
};

#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe where a test expects a file, for readers that must refuse it.
// A reader that opens it is fed `content` and end-of-file by a helper thread,
// so a faulty reader returns (with that content) instead of hanging the test,
// and `Taken()` tells that it read some of it. A careful reader may open the
// pipe without blocking to look at what it is (fstat) and close it unread:
// that is not taking.
//
//   TestFifo fifo(dir.filePath("snmp.err"), "text a faulty reader would take\n");
//   ASSERT_TRUE(fifo.Ok());
//   EXPECT_FALSE(LoadMessageFile(table, fifo.path()));
//   EXPECT_FALSE(fifo.Taken());
class TestFifo {
public:
    TestFifo(const QString& path, QByteArray content) : m_path(path), m_content(std::move(content)) {
        m_ok = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        if (m_ok)
            m_feeder = std::thread([this] { feed(); });
    }
    ~TestFifo() {
        m_stop = true;
        if (m_feeder.joinable())
            m_feeder.join();
    }
    TestFifo(const TestFifo&) = delete;
    TestFifo& operator=(const TestFifo&) = delete;

    bool Ok() const { return m_ok; }
    const QString& path() const { return m_path; }
    // True once a reader read some of the content (never, for no content).
    bool Taken() const { return m_taken; }

private:
    // Opening the write end without blocking succeeds only while a reader
    // has the pipe open; then it gets the content and end-of-file.
    void feed() {
        // A reader that closes before the write would raise SIGPIPE; here
        // the write fails with EPIPE instead.
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
        const QByteArray name = QFile::encodeName(m_path);
        while (!m_stop) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                const ssize_t written = ::write(fd, m_content.constData(), size_t(m_content.size()));
                if (written > 0)
                    watchReader(fd, int(written));
                ::close(fd); // end-of-file for a reader still there
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Waits (a second at most) until the reader took bytes out of the pipe
    // or closed it.
    void watchReader(int fd, int written) {
        for (int i = 0; i < 200 && !m_stop; ++i) {
            int left = 0;
            if (::ioctl(fd, FIONREAD, &left) == 0 && left < written) {
                m_taken = true;
                return;
            }
            pollfd p{fd, 0, 0};
            if (::poll(&p, 1, 5) > 0 && (p.revents & POLLERR)) // no reader any more
                return;
        }
    }

    QString m_path;
    QByteArray m_content;
    bool m_ok = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_taken{false};
    std::thread m_feeder;
};

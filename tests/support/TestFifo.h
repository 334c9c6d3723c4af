#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe where a test expects a file, for readers that must refuse it.
// A reader that opens it anyway is fed `content` and end-of-file by a helper
// thread, so a faulty reader returns (with that content) instead of hanging
// the test, and `Opened()` tells that it did.
//
//   TestFifo fifo(dir.filePath("snmp.err"), "text a faulty reader would take\n");
//   ASSERT_TRUE(fifo.Ok());
//   EXPECT_FALSE(LoadMessageFile(table, fifo.path()));
//   EXPECT_FALSE(fifo.Opened());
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
    // True once a reader had the pipe open.
    bool Opened() const { return m_opened; }

private:
    // Opening the write end without blocking succeeds only while a reader
    // has the pipe open; then it gets the content and end-of-file.
    void feed() {
        const QByteArray name = QFile::encodeName(m_path);
        while (!m_stop) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_opened = true;
                const ssize_t written = ::write(fd, m_content.constData(), size_t(m_content.size()));
                (void)written;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    QString m_path;
    QByteArray m_content;
    bool m_ok = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_feeder;
};

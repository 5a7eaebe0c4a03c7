#pragma once

// A named pipe with a thread at its far end: one that writes the given bytes
// (or writes for ever, until the reader goes), or one that reads all it gets.
// The far end gives up after a while when the program under test never opens
// the pipe, so that a fault fails the test instead of hanging it. POSIX only.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace skarvion::testing {

class NamedPipe {
  public:
    // How long the far end waits for the program to open the pipe, and then
    // for each chunk.
    static constexpr int PatienceMs = 10000;

    explicit NamedPipe(QString path) : path_(std::move(path)) {
        EXPECT_EQ(::mkfifo(name().constData(), 0600), 0);
    }
    ~NamedPipe() {
        if (far_.joinable()) far_.join();
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    const QString& path() const { return path_; }

    // Writes the bytes (again and again while `endless`) until the reader goes.
    void feed(QByteArray bytes, bool endless = false) {
        far_ = std::thread([this, bytes, endless] {
            const int fd = openForWriting();
            if (fd < 0) return;
            bool open = true;
            do {
                for (qsizetype at = 0; open && at < bytes.size();) {
                    const ssize_t n = ::write(fd, bytes.constData() + at,
                                              static_cast<std::size_t>(bytes.size() - at));
                    open = n > 0; // the reader has gone
                    at += n;
                }
            } while (open && endless);
            ::close(fd);
        });
    }

    // Reads whatever the program writes until it closes the pipe.
    void drain() {
        far_ = std::thread([this] {
            const int fd = ::open(name().constData(), O_RDONLY | O_NONBLOCK);
            if (fd < 0) return;
            bool writerSeen = false;
            for (;;) {
                pollfd ready{fd, POLLIN, 0};
                if (::poll(&ready, 1, PatienceMs) <= 0) break; // the program never wrote
                char chunk[4096];
                const ssize_t n = ::read(fd, chunk, sizeof chunk);
                if (n > 0) {
                    writerSeen = true;
                    received_.append(chunk, n);
                } else if (n == 0 && (writerSeen || (ready.revents & POLLHUP))) {
                    break;
                } else if (n < 0 && errno != EAGAIN) {
                    break;
                }
            }
            ::close(fd);
        });
    }

    // What drain() received, once the program has closed the pipe.
    QByteArray received() {
        far_.join();
        return received_;
    }

  private:
    QByteArray name() const { return QFile::encodeName(path_); }

    // Opening for writing blocks until a reader comes; this waits for one
    // only so long, then blocks on writes as usual.
    int openForWriting() const {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            const int fd = ::open(name().constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
                return fd;
            }
            if (errno != ENXIO || waited.elapsed() > PatienceMs) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QString path_;
    std::thread far_;
    QByteArray received_;
};

} // namespace skarvion::testing

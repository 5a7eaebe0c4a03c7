#pragma once

#ifdef _WIN32

namespace skarvion::testing {

// Windows has no per-process file size limit: the tests that need a full
// disk are skipped there.
class FileSizeLimit {
  public:
    static constexpr bool Supported = false;
    explicit FileSizeLimit(unsigned long) {}
    bool active() const { return false; }
};

} // namespace skarvion::testing

#else

#include <csignal>
#include <sys/resource.h>

namespace skarvion::testing {

// Lets this process, and the programs it starts, write files of at most
// `bytes` bytes, as a full disk would: a write past it fails with an error
// instead of a signal. Permissions cannot stand in for this, the tests run as
// root in CI.
class FileSizeLimit {
  public:
    static constexpr bool Supported = true;
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return active_; }

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};

} // namespace skarvion::testing

#endif

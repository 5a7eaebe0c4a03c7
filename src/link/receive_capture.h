#pragma once

// The receive side of the serial link: each received chunk goes to the
// installed receive handler; while capture is on, that is the appender that
// collects chunks into the receive buffer.

#include <cstddef>
#include <functional>
#include <limits>
#include <string>

namespace skarvion {

class ReceiveCapture {
  public:
    using Handler = std::function<void(const char* data, std::size_t count)>;

    // The buffer keeps at most `limit` bytes; what arrives beyond is dropped
    // and marks the buffer overflowed until it is cleared.
    explicit ReceiveCapture(std::size_t limit = std::numeric_limits<std::size_t>::max())
        : limit_(limit) {}

    // Installs the handler that gets chunks while capture is off (replacing
    // the one capture would put back).
    void setHandler(Handler handler);

    // Hands a received chunk to the current handler; empty chunks are ignored.
    void deliver(const char* data, std::size_t count);

    // Also sees every chunk as it arrives, captured or not (none: nothing does).
    void setObserver(Handler observer) { observer_ = std::move(observer); }

    // Remembers the current handler and installs the appender; no effect when on.
    void StartCapture();
    // Puts the remembered handler back; no effect when off.
    void StopCapture();
    void ClearReceived() {
        buffer_.clear();
        overflowed_ = false;
    }
    std::string GetReceived() const { return buffer_; }
    bool overflowed() const { return overflowed_; }
    bool capturing() const { return capturing_; }

  private:
    void append(const char* data, std::size_t count);

    std::size_t limit_;
    Handler handler_;
    Handler saved_;
    Handler observer_;
    std::string buffer_;
    bool overflowed_ = false;
    bool capturing_ = false;
};

} // namespace skarvion

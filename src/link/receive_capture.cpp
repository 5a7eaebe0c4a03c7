/*
 * Received chunks go first to an optional observer and then to the current handler. Capture works
 * by swapping the handler for an appender that fills a bounded buffer, and the saved handler is
 * put back when capture stops.
 */
#include "link/receive_capture.h"

#include <algorithm>

namespace skarvion {

void ReceiveCapture::append(const char* data, std::size_t count) {
    // Only append grows buffer_, and it never passes limit_, so room cannot go below zero.
    // Example: limit 10, 8 bytes held, a 5-byte chunk: 2 are kept and overflowed_ is set.
    const std::size_t room = limit_ - buffer_.size();
    buffer_.append(data, std::min(count, room));
    if (count > room) overflowed_ = true;
}

void ReceiveCapture::setHandler(Handler handler) {
    (capturing_ ? saved_ : handler_) = std::move(handler);
}

void ReceiveCapture::deliver(const char* data, std::size_t count) {
    if (count == 0) return;
    // The observer sees the chunk before the handler or appender does.
    if (observer_) observer_(data, count);
    if (handler_) handler_(data, count);
}

void ReceiveCapture::StartCapture() {
    if (capturing_) return;
    saved_ = std::move(handler_);
    handler_ = [this](const char* data, std::size_t count) { append(data, count); };
    capturing_ = true;
}

void ReceiveCapture::StopCapture() {
    if (!capturing_) return;
    handler_ = std::move(saved_);
    saved_ = nullptr;
    capturing_ = false;
}

} // namespace skarvion
